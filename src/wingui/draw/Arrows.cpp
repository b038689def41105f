#include "wingui/draw/Arrows.h"

#include <cmath>

#include "wingui/draw/Primitives2D.h"

drArrowShape drArrowShapeOf(const Point2d& from, const Point2d& to) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  if (length <= kArrowHeadLength) return {to, false, {}};
  const double ux = dx / length, uy = dy / length;
  const Point2d base{to.x - ux * kArrowHeadLength, to.y - uy * kArrowHeadLength};
  const double nx = -uy * kArrowHeadHalfWidth, ny = ux * kArrowHeadHalfWidth;
  return {base, true, {to, {base.x + nx, base.y + ny}, {base.x - nx, base.y - ny}}};
}

void drArrowLine(double x1, double y1, double x2, double y2) {
  const drArrowShape arrow = drArrowShapeOf({x1, y1}, {x2, y2});
  drMoveTo(x1, y1);
  drLineTo(arrow.shaftEnd.x, arrow.shaftEnd.y);
  if (arrow.hasHead) drPolygon(3, arrow.head);
}
