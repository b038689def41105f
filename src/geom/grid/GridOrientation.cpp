/*
 * Converts between a grid's signed axis codes and the stored triple of handedness, corner and
 * direction. A negative code means that the index grows towards lower coordinates, which puts cell
 * 1 at the high end of that axis; the corner is derived from this and decoded by the same rule.
 * The getters read the present grids, while the setters write only to the creation record they are
 * given.
 */
#include "geom/grid/GridOrientation.h"

#include <cstdlib>

#include "geom/grid/GridCreate.h"
#include "geom/grid/GridRecord.h"

namespace {

int signOf(int code) { return code < 0 ? -1 : 1; }

bool isValidOrder(int i, int j, int k) {
  const int a = std::abs(i), b = std::abs(j), c = std::abs(k);
  return a >= 1 && a <= 3 && b >= 1 && b <= 3 && c >= 1 && c <= 3 && a != b && b != c && a != c;
}

// True when the unit vectors of i and j cross to that of k (codes form a valid order).
bool isRightHanded(int i, int j, int k) {
  // The pairs x-y, y-z and z-x cross to the positive third axis, the reverse pairs to the
  // negative, and each minus sign flips the result. Codes 1, -2, -3 give 1 * -1 * 1 = -1, the sign
  // of k, so they are right-handed.
  const int a = std::abs(i), b = std::abs(j);
  const bool cyclic = (a == 1 && b == 2) || (a == 2 && b == 3) || (a == 3 && b == 1);
  return signOf(i) * signOf(j) * (cyclic ? 1 : -1) == signOf(k);
}

// Whether cell (1, 1, 1) lies at the high end of the world axis (1 x, 2 y, 3 z).
bool highEndOf(int axis, int i, int j, int k) {
  for (int code : {i, j, k})
    if (std::abs(code) == axis) return code < 0;
  // Reached when no code names the axis, as for z with the 0 that 2D grids pass for k.
  return false;
}

int cornerOf(bool xHigh, bool yHigh) {
  if (!yHigh) return xHigh ? 2 : 1;
  return xHigh ? 3 : 4;
}

bool cornerIsHigh(int corner, int axis) {
  // Corners 5 to 8 repeat the x-y positions of 1 to 4 at high z, so 8 folds to 4: low x, high y.
  const int base = (corner - 1) % 4 + 1;
  if (axis == 1) return base == 2 || base == 3;
  if (axis == 2) return base == 3 || base == 4;
  return corner > 4;
}

void setCodes(gridcreaterec& p, int i, int j, int k) { p.iAxis = i, p.jAxis = j, p.kAxis = k; }

}  // namespace

// Codes 1, -2, -3 give orientation 0, corner 4 + 4 = 8 and direction 1.
GridOrientation geOrientationOf3DCodes(int i, int j, int k) {
  if (!isValidOrder(i, j, k)) return {1, 8, -2};
  GridOrientation o;
  o.orientation = isRightHanded(i, j, k) ? 0 : 1;
  o.corner = cornerOf(highEndOf(1, i, j, k), highEndOf(2, i, j, k)) + (highEndOf(3, i, j, k) ? 4 : 0);
  o.direction = i;
  return o;
}

GridOrientation geOrientationOf2DCodes(int i, int j) {
  GridOrientation o{1, 4, -2};
  const int a = std::abs(i), b = std::abs(j);
  // j is i turned a quarter counter-clockwise for these four pairs.
  if ((i == 1 && j == 2) || (i == -1 && j == -2) || (i == 2 && j == -1) || (i == -2 && j == 1)) o.orientation = 0;
  // The corner is worked out for x-y grids only; codes 1 and 3 keep corner 4 but still give
  // direction 1.
  if (a >= 1 && a <= 2 && b >= 1 && b <= 2 && a != b)
    o.corner = cornerOf(highEndOf(1, i, j, 0), highEndOf(2, i, j, 0));
  if (a == 1 || a == 2) o.direction = i;
  return o;
}

void geGet3DGridOrientation(int* orientation, int* corner, int* direction) {
  const gridrec& g = ge3DGrid();
  const GridOrientation o = geOrientationOf3DCodes(g.iAxis, g.jAxis, g.kAxis);
  *orientation = o.orientation, *corner = o.corner, *direction = o.direction;
}

void geGet2DGridOrientation(int* orientation, int* corner, int* direction) {
  const gridrec& g = ge2DGrid();
  const GridOrientation o = geOrientationOf2DCodes(g.iAxis, g.jAxis);
  *orientation = o.orientation, *corner = o.corner, *direction = o.direction;
}

void geSet3DGridCodesFromOrientation(int orientation, int corner, int direction, gridcreaterec& p) {
  const int a = std::abs(direction);
  if (a < 1 || a > 3 || corner < 1 || corner > 8) return setCodes(p, 1, 2, 3);
  // The sign of the direction fixes the end of the i axis where cell 1 lies, so a corner at the
  // other end contradicts it.
  if (cornerIsHigh(corner, a) != (direction < 0)) {
    if (isValidOrder(direction, p.jAxis, p.kAxis)) return setCodes(p, direction, p.jAxis, p.kAxis);
    return setCodes(p, 1, 2, 3);
  }
  // The corner gives the signs of the two remaining axes, and the handedness decides which of them
  // is j. Orientation 0, corner 8, direction 1 gives -2 and -3, already right-handed, so the codes
  // are 1, -2, -3.
  const int b = a == 1 ? 2 : 1, c = a == 3 ? 2 : 3;
  const int first = cornerIsHigh(corner, b) ? -b : b, second = cornerIsHigh(corner, c) ? -c : c;
  const bool wantRight = orientation == 0;
  if (isRightHanded(direction, first, second) == wantRight) return setCodes(p, direction, first, second);
  // Swapping j and k always reverses the handedness, so no second test is needed.
  setCodes(p, direction, second, first);
}

void geSet2DGridCodesFromOrientation(int orientation, int /*corner*/, int direction, gridcreaterec& p) {
  const bool turned = orientation == 0;
  switch (direction) {
    case 2: p.iAxis = 2, p.jAxis = turned ? -1 : 1; break;
    case -2: p.iAxis = -2, p.jAxis = turned ? 1 : -1; break;
    case -1: p.iAxis = -1, p.jAxis = turned ? -2 : 2; break;
    // Also takes directions other than 1, -1, 2 and -2, treating them as +x.
    default: p.iAxis = 1, p.jAxis = turned ? 2 : -2; break;
  }
}
