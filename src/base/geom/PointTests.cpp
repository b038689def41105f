/*
 * Compares points and values against a tolerance and tests containment and overlap of boxes. The
 * equality tests on doubles all come down to gmPointsEqual2D, so its per-axis rule holds for
 * records, 3D points and the fixed gmTolerance alike; the integer tests are exact.
 */
#include "base/geom/PointTests.h"

#include <algorithm>
#include <cmath>

#include "base/geom/Tolerance.h"

bool gmPointsEqual2D(double x1, double y1, double x2, double y2, double tol) {
  return std::fabs(x1 - x2) <= tol && std::fabs(y1 - y2) <= tol;
}

bool gmPointRecordsEqual2D(const Point3d& p, const Point3d& q, double tol) {
  return gmPointsEqual2D(p.x, p.y, q.x, q.y, tol);
}

bool gmPointsEqual3D(double x1, double y1, double z1, double x2, double y2, double z2, double tol) {
  return gmPointsEqual2D(x1, y1, x2, y2, tol) && std::fabs(z1 - z2) <= tol;
}

bool gmPointRecordsEqual3D(const Point3d& p, const Point3d& q, double tol) {
  return gmPointsEqual3D(p.x, p.y, p.z, q.x, q.y, q.z, tol);
}

bool gmPointsCoincide2D(double x1, double y1, double x2, double y2) {
  return gmPointsEqual2D(x1, y1, x2, y2, gmTolerance);
}

bool gmPointsCoincide3D(double x1, double y1, double z1, double x2, double y2, double z2) {
  return gmPointsEqual3D(x1, y1, z1, x2, y2, z2, gmTolerance);
}

bool gmIntPointsEqual(const IntPoint2d& p, const IntPoint2d& q) { return p.x == q.x && p.y == q.y; }

bool gmIntPointInRect(const IntPoint2d& p, int xmin, int ymin, int xmax, int ymax) {
  return xmin <= p.x && p.x <= xmax && ymin <= p.y && p.y <= ymax;
}

// The y range comes before the x range in the parameters.
bool gmPointInRanges(const Point3d& p, double y1, double y2, double x1, double x2) {
  return std::min(x1, x2) <= p.x && p.x <= std::max(x1, x2) && std::min(y1, y2) <= p.y &&
         p.y <= std::max(y1, y2);
}

// A flat box at z = 5 can overlap one reaching from 0 to 10, but two flat boxes at the same z
// cannot, since 5 < 5 fails.
bool gmBoxesOverlap(const Point3d& aMin, const Point3d& aMax, const Point3d& bMin, const Point3d& bMax) {
  return aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y && aMin.z < bMax.z &&
         bMin.z < aMax.z;
}

// A tolerance of 0 gives false even for three equal values.
bool gmValuesClose3(double a, double b, double c, double tol) {
  return std::max({a, b, c}) - std::min({a, b, c}) < tol;
}
