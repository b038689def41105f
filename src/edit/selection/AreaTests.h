#pragma once
// The tests every area selection shares: where a world point falls on the screen (truncated toward
// zero, as the drawing does), whether a box holds it, and where it lies against a selection polygon.
#include <vector>

#include "base/geom/Point3d.h"

struct ScreenRect;

IntPoint2d seiScreenPoint(const Point3d& world);
// The squared pixel distance from the world point's screen point to (x, y), in doubles: zoomed in,
// far points lie beyond the range whose squares an int holds.
double seiPixelDistance2(const Point3d& world, int x, int y);
bool seiInScreenRect(const ScreenRect& rect, const Point3d& world);
// 1 inside, 0 on the outline, -1 outside the polygon: the plan x and y against the world polygon
// when one is given, else the screen point against the screen polygon.
int seiPolygonTest(const Point3d& world, const Point3d* polygon, const IntPoint2d* screen, int count);
// Tracks a rubber line from the button-down point; its two ends come back in view coordinates.
void seiTrackLine(int x, int y, Point3d& start, Point3d& end);
// True when an edge of the closed outline of world points, projected to the view, crosses the line
// between the two view points.
bool seiOutlineCrossesLine(const std::vector<Point3d>& outline, const Point3d& start, const Point3d& end);
// Tracks a rubber box from the button-down point; false when the gesture was a click.
bool seiTrackBox(int x, int y, ScreenRect& rect);
