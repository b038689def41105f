/*
 * Holds the two current tolerances and derives candidates from data extents; the Compute functions
 * return a value and leave the globals alone.
 */
#include "base/geom/Tolerance.h"

#include <algorithm>
#include <cmath>

inline constexpr double kDefaultZTolerance = 1e-6;

double gmTolerance = kDefaultGeometricTolerance;
double gmToleranceZ = kDefaultZTolerance;

void gmResetTolerance() {
  gmTolerance = kDefaultGeometricTolerance;
  gmToleranceZ = kDefaultZTolerance;
}

double ComputeXYTolerance(double x1, double x2, double y1, double y2) {
  // A box of 3000 by 4000 gives 5000 / 1e9 = 5e-6.
  return std::max(std::hypot(x2 - x1, y2 - y1) / 1e9, kDefaultGeometricTolerance);
}

double ComputeZTolerance(double z1, double z2) { return std::max((z2 - z1) / 1e9, kDefaultZTolerance); }
