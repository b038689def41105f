#pragma once
// Lines ending in an arrow head, in pixels of the current window.
#include "base/geom/Point3d.h"

constexpr double kArrowHeadLength = 15.0;
constexpr double kArrowHeadHalfWidth = 5.0;

// The shaft ends where the head's base is; a line not longer than the head has no head.
struct drArrowShape {
  Point2d shaftEnd;
  bool hasHead = false;
  Point2d head[3];  // tip, then the two corners of the base
};
drArrowShape drArrowShapeOf(const Point2d& from, const Point2d& to);
// The shaft with the current pen, the head filled in the current colour without an outline.
void drArrowLine(double x1, double y1, double x2, double y2);
