#include "base/geom/CoordinateCentring.h"

#include <cmath>

Point3d gmCentringOffset;

// A multiple of the spacing of the doubles at the smallest magnitude, every other point's spacing being a
// multiple of it, so that no difference needs more digits than its point. An axis whose points come nearer
// zero than their span gains little from a shift and gets none.
double gmExactCentringShift(double lo, double hi) {
  const double nearest = lo > 0.0 ? lo : hi < 0.0 ? -hi : 0.0;
  if (nearest == 0.0 || nearest < hi - lo) return 0.0;
  const double spacing = std::nextafter(nearest, HUGE_VAL) - nearest;
  return std::round((lo + hi) / 2.0 / spacing) * spacing;
}
