/*
 * Keeps the axis choices of i, j and k distinct by swapping, and converts them to and from signed
 * codes.
 */
#include "geom/grid/GridOrientationChoice.h"

#include <cstdlib>

// From {0, 1, 2}, picking axis 2 for direction 0 gives {2, 1, 0}.
void fdiPickOrientationAxis(int axisIndex[3], int direction, int axis) {
  const int previous = axisIndex[direction];
  axisIndex[direction] = axis;
  for (int step = 1; step <= 2; ++step) {
    const int other = (direction + step) % 3;
    if (axisIndex[other] == axis) {
      axisIndex[other] = previous;
      return;
    }
  }
}

void fdiCodeToOrientation(int code, int* axisIndex, int* decrease) {
  *axisIndex = std::abs(code) - 1;
  *decrease = code < 1 ? 1 : 0;
}

int fdiOrientationToCode(int axisIndex, int decrease) { return decrease ? -(axisIndex + 1) : axisIndex + 1; }
