/*
 * Turns point pairs of an image registration into maps from pixel to world positions, and back.
 * The registration functions copy their points into plain arrays and leave the arithmetic to
 * imFitPixelMap, which solves two points as a rotation with one scale and three or more by least
 * squares. The third-point function builds on the two-point map to place one more point that
 * agrees with it. Failure comes back as false, and the output map is then left unwritten.
 */
#include "gis/images/RegistrationMaps.h"

#include <cmath>

bool imFitPixelMap(const double (*pixel)[2], const double (*world)[2], int count, imPixelMap& map) {
  if (count == 2) {
    // Example: pixels (0, 0) and (10, 0) at world (100, 200) and (120, 200) give dc = 10, dX = 20
    // and the rest 0, so s = 2 and t = 0. One column is then 2 units in x, and one row is -2 units
    // in y.
    const double dc = pixel[1][0] - pixel[0][0], dr = pixel[1][1] - pixel[0][1];
    const double dX = world[1][0] - world[0][0], dY = world[1][1] - world[0][1];
    const double length2 = dc * dc + dr * dr;
    if (length2 == 0.0) return false;
    // world = W1 + (s c + t r, t c - s r) for offsets (c, r) from the first point: rows run down.
    const double s = (dX * dc - dY * dr) / length2, t = (dX * dr + dY * dc) / length2;
    map.perColumnX = s, map.perRowX = t;
    map.perColumnY = t, map.perRowY = -s;
    map.originX = world[0][0] - s * pixel[0][0] - t * pixel[0][1];
    map.originY = world[0][1] - t * pixel[0][0] + s * pixel[0][1];
    return true;
  }
  if (count < 3) return false;
  // Least squares about the points' mean, which keeps the normal equations well scaled.
  double mc = 0, mr = 0, mx = 0, my = 0;
  // Offsets from the means sum to zero, so the origin drops out of the equations and two unknowns
  // per axis remain.
  for (int i = 0; i < count; ++i) mc += pixel[i][0], mr += pixel[i][1], mx += world[i][0], my += world[i][1];
  mc /= count, mr /= count, mx /= count, my /= count;
  double cc = 0, cr = 0, rr = 0, cx = 0, rx = 0, cy = 0, ry = 0;
  for (int i = 0; i < count; ++i) {
    const double c = pixel[i][0] - mc, r = pixel[i][1] - mr, x = world[i][0] - mx, y = world[i][1] - my;
    cc += c * c, cr += c * r, rr += r * r, cx += c * x, rx += r * x, cy += c * y, ry += r * y;
  }
  const double det = cc * rr - cr * cr;
  // The limit grows with the spread of the points, so it does not depend on image size. Pixels (0,
  // 0), (1, 1), (2, 2) give cc = rr = cr = 2 and det = 0, which is refused. The negated test also
  // refuses NaN.
  if (!(std::fabs(det) > 1e-12 * (cc * rr))) return false;
  map.perColumnX = (cx * rr - rx * cr) / det, map.perRowX = (rx * cc - cx * cr) / det;
  map.perColumnY = (cy * rr - ry * cr) / det, map.perRowY = (ry * cc - cy * cr) / det;
  // The fitted map takes the mean pixel to the mean world position, which fixes the origin.
  map.originX = mx - map.perColumnX * mc - map.perRowX * mr;
  map.originY = my - map.perColumnY * mc - map.perRowY * mr;
  return true;
}

// map and inverse must be two different objects, as map is still read after the first fields of
// inverse are written.
bool imInvertPixelMap(const imPixelMap& map, imPixelMap& inverse) {
  const double det = map.perColumnX * map.perRowY - map.perRowX * map.perColumnY;
  if (det == 0.0 || !std::isfinite(det)) return false;
  inverse.perColumnX = map.perRowY / det, inverse.perRowX = -map.perRowX / det;
  inverse.perColumnY = -map.perColumnY / det, inverse.perRowY = map.perColumnX / det;
  inverse.originX = -(inverse.perColumnX * map.originX + inverse.perRowX * map.originY);
  inverse.originY = -(inverse.perColumnY * map.originX + inverse.perRowY * map.originY);
  return true;
}

namespace {

// count may be at most 3, the size of the local arrays.
bool fitPoints(const EImageRegistration& registration, int count, imPixelMap& map) {
  double pixel[3][2], world[3][2];
  for (int i = 0; i < count; ++i) {
    const imageregpoint& p = registration.points[i];
    pixel[i][0] = p.column, pixel[i][1] = p.row, world[i][0] = p.x, world[i][1] = p.y;
  }
  return imFitPixelMap(pixel, world, count, map);
}

}  // namespace

bool imTwoPointMap(const EImageRegistration& registration, imPixelMap& map) { return fitPoints(registration, 2, map); }

bool imThreePointMap(const EImageRegistration& registration, imPixelMap& map) {
  return fitPoints(registration, 3, map);
}

bool imThirdRegistrationPoint(const EImageRegistration& registration, int width, int height, imageregpoint& third) {
  imPixelMap map;
  if (!imTwoPointMap(registration, map)) return false;
  const imageregpoint& p1 = registration.points[0];
  const imageregpoint& p2 = registration.points[1];
  // The corner (column of point 2, row of point 1) makes a right-angled triangle with the two
  // points, so the three are not on one line.
  if (p2.column != p1.column && p2.row != p1.row) {
    third.column = p2.column, third.row = p1.row;
  } else if (p2.column == p1.column) {
    // Both in one column: the third goes to the far half of the image, at their mean row.
    third.column = 0.5 * width >= p1.column ? static_cast<int>(0.9 * width) : static_cast<int>(0.1 * width);
    // The sum is taken in long long because two large int rows could overflow.
    third.row = static_cast<int>((static_cast<long long>(p1.row) + p2.row) / 2);
  } else {
    third.column = static_cast<int>((static_cast<long long>(p1.column) + p2.column) / 2);
    // Points in one row: with height 1000 and row 300 the third goes to row 900, with row 700 to
    // row 100.
    third.row = 0.5 * height >= p1.row ? static_cast<int>(0.9 * height) : static_cast<int>(0.1 * height);
  }
  map.Apply(third.column, third.row, third.x, third.y);
  return true;
}
