/*
 * Evaluates small power and interpolation formulas, and uses the bilinear one to read the height
 * of the 3D grid's top from the four top nodes of one column.
 */
#include "geom/grid/GridInterpolation.h"

#include <cmath>
#include <cstdlib>

#include "base/geom/Point3d.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

double geIntPower(double x, int n) {
  // Widening before the negation keeps the smallest int from overflowing. For n = 5 the bits 101
  // multiply x and x^4 into the result.
  unsigned long long e = n < 0 ? -static_cast<long long>(n) : n;
  double result = 1.0, base = x;
  while (e) {
    if (e & 1) result *= base;
    base *= base;
    e >>= 1;
  }
  return n < 0 ? 1.0 / result : result;
}

double geBilinearInterpolate(const double xs[4], const double ys[4], const double values[4]) {
  // Corners 0 and 2 must differ in x and in y, since both differences divide. A point outside the
  // quadrilateral is extrapolated.
  const double u = (xs[0] - xs[1]) / (xs[3] - xs[1]);
  const double v = (ys[0] - ys[1]) / (ys[3] - ys[1]);
  const double* f = values;
  // Equal y values mean that the edge from corner 0 to corner 1 runs along x; the comparison
  // includes equality so that two zeros pass. With u = 0.25, v = 0.5 and values 0, 4, 8, 4 the
  // result is 3.
  if (std::fabs(ys[1] - ys[2]) <= std::fabs((ys[1] + ys[2]) * 0x1p-52))
    return (1 - v) * ((1 - u) * f[0] + u * f[1]) + v * (u * f[2] + (1 - u) * f[3]);
  return (1 - u) * ((1 - v) * f[0] + v * f[1]) + u * (v * f[2] + (1 - v) * f[3]);
}

float geBilinearInterpolateFloat(const double xs[4], const double ys[4], const float values[4]) {
  const double v[4] = {values[0], values[1], values[2], values[3]};
  return static_cast<float>(geBilinearInterpolate(xs, ys, v));
}

// x = x0 gives a and x = x1 gives b, and x0 and x1 must differ. With a = 10, b = 20, x0 = 0, x = 3
// and x1 = 10 the result is 13.
float geLerpFloat(float a, float b, double x0, double x, double x1) {
  return static_cast<float>(a + (b - a) * (x0 - x) / (x0 - x1));
}

double geInterpolateGridTopElevation(double x, double y) {
  const gridrec& g = ge3DGrid();
  int px = 0, py = 0, pz = 0;
  geLocate3DPoint(x, y, g.originZ, &px, &py, &pz);
  if (px < 0 || py < 0) {
    // Column (1, 1): the position of index 1 along each axis.
    for (int code : {g.iAxis, g.jAxis}) {
      const int axis = std::abs(code);
      // A negative code numbers from the far end, so index 1 sits at the last position.
      const int position = code > 0 ? 0 : geAxisCellCount(g, axis) - 1;
      if (axis == 1) px = position;
      if (axis == 2) py = position;
    }
  }
  // The top node layer is the high end of z.
  const int top = g.countZ;
  const gridnoderec* corners[4] = {geGet3DNodeAtPositions(px, py, top), geGet3DNodeAtPositions(px + 1, py, top),
                                   geGet3DNodeAtPositions(px + 1, py + 1, top), geGet3DNodeAtPositions(px, py + 1, top)};
  double values[4];
  for (int c = 0; c < 4; ++c) {
    Point3d p;
    geGet3DNodeLocation(&p, corners[c]->id());
    values[c] = p.z;
  }
  const Point3d local = geWorldToGrid(g, x, y, 0.0);
  const double xs[4] = {local.x, g.edgesX[px], g.edgesX[px + 1], g.edgesX[px + 1]};
  const double ys[4] = {local.y, g.edgesY[py], g.edgesY[py], g.edgesY[py + 1]};
  return geBilinearInterpolate(xs, ys, values);
}
