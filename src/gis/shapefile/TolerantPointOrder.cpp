/*
 * Compares coordinate by coordinate, moving on to the next only when the current pair ties within
 * its tolerance; planLess decides x and y for all three orders.
 */
#include "gis/shapefile/TolerantPointOrder.h"

#include <cmath>

#include "base/geom/Tolerance.h"
#include "core/view/DataExtents.h"

namespace {

// Less in the plan coordinates; equal is told apart by the flag.
bool planLess(double px, double py, double qx, double qy, bool& equal) {
  const double tolerance = GetXYTolerance();
  equal = false;
  // With a tolerance of 0.01, x values 5.000 and 5.004 tie and y decides; 5.000 and 5.020 settle
  // it here.
  if (std::fabs(px - qx) > tolerance) return qx - px > tolerance;
  if (std::fabs(py - qy) > tolerance) return qy - py > tolerance;
  equal = true;
  return false;
}

}  // namespace

bool gmTolerantLess3D(Point3d p, Point3d q) {
  bool equal = false;
  const bool less = planLess(p.x, p.y, q.x, q.y, equal);
  // z counts only when x and y both tie.
  if (!equal) return less;
  if (std::fabs(p.z - q.z) <= gmToleranceZ) return false;
  return q.z - p.z > gmToleranceZ;
}

bool gmTolerantLess2DOf3D(Point3d p, Point3d q) {
  bool equal = false;
  return planLess(p.x, p.y, q.x, q.y, equal);
}

bool gmTolerantLess2D(Point2d p, Point2d q) {
  bool equal = false;
  return planLess(p.x, p.y, q.x, q.y, equal);
}
