/*
 * Projects world points to whole pixels or view coordinates and tests them against boxes, polygons
 * and lines. The pixel tests share seiScreenPoint, so they agree on where a point falls; the line
 * test compares view coordinates on both sides.
 */
#include "edit/selection/AreaTests.h"

#include "base/geom/Lines.h"
#include "base/geom/Polygons.h"
#include "base/geom/Tolerance.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/MouseGestures.h"

// Truncation takes 10.9 to 10 and -0.5 to 0.
IntPoint2d seiScreenPoint(const Point3d& world) {
  double sx, sy;
  maWorldToScreen(world, &sx, &sy);
  return {static_cast<int>(sx), static_cast<int>(sy)};
}

double seiPixelDistance2(const Point3d& world, int x, int y) {
  const IntPoint2d s = seiScreenPoint(world);
  const double dx = static_cast<double>(s.x) - x, dy = static_cast<double>(s.y) - y;
  return dx * dx + dy * dy;
}

bool seiInScreenRect(const ScreenRect& rect, const Point3d& world) {
  const IntPoint2d p = seiScreenPoint(world);
  return rect.Contains(p.x, p.y);
}

// The world polygon wins when both are given; count must belong to the one used.
int seiPolygonTest(const Point3d& world, const Point3d* polygon, const IntPoint2d* screen, int count) {
  if (polygon) return gmPointInPolygon(polygon, count, world.x, world.y);
  const IntPoint2d p = seiScreenPoint(world);
  return gmIntPointInPolygon(screen, count, p.x, p.y, gmTolerance);
}

// The box is filled in even when the result is false.
bool seiTrackBox(int x, int y, ScreenRect& rect) {
  inDragRectangle(x, y, rect);
  return !inIsClickRectangle(rect);
}

void seiTrackLine(int x, int y, Point3d& start, Point3d& end) {
  IntPoint2d last;
  inDragLine(x, y, last);
  start = {maScreenToViewX(x), maScreenToViewY(y), 0};
  end = {maScreenToViewX(last.x), maScreenToViewY(last.y), 0};
}

bool seiOutlineCrossesLine(const std::vector<Point3d>& outline, const Point3d& start, const Point3d& end) {
  // The index wraps: four points give the edges 0-1, 1-2, 2-3 and 3-0.
  for (std::size_t n = 0; n < outline.size(); ++n) {
    Point3d a = maWorldToViewCopy(outline[n], true), b = maWorldToViewCopy(outline[(n + 1) % outline.size()], true);
    a.z = b.z = 0;
    double x, y, za, zb;
    if (gmSegmentsIntersect(a, b, start, end, x, y, za, zb, gmTolerance, nullptr)) return true;
  }
  return false;
}
