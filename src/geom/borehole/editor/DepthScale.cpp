/*
 * Turns a depth range into major and minor tick steps, adjusting the minor one until it divides
 * the major one.
 */
#include "geom/borehole/editor/DepthScale.h"

#include <algorithm>

int bhNiceInterval(int v) {
  const int step = v < 5 ? 2 : v < 20 ? 5 : v < 50 ? 10 : v < 200 ? 50 : 100;
  const int nice = step * (v / step);
  return nice > 0 ? nice : 1;
}

void bhTickIntervals(int range, int more, int fewer, int& major, int& minor) {
  if (fewer == 0) fewer = 1;
  major = bhNiceInterval(range / fewer);
  minor = bhNiceInterval(range / std::max(more, 1));
  const double finest = major / (more / fewer * 1.5);
  for (int i = 0; i < 100 && major % minor != 0; ++i) {
    // Range 300 with 20 and 5 gives major 50, minor 15, finest 8.33; half of 15 is 7, too fine, so
    // minor becomes 10.
    minor = minor / 2 < finest ? major / 5 : minor / 2;
    // A step of 0 would divide by zero; 1 divides every major step.
    minor = std::max(minor, 1);
  }
}
