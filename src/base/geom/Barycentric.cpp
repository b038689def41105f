/*
 * Reduces a triangle to six coefficients, so that a point's weights follow from two linear
 * expressions. gmBarycentricSetup fills origin, coef and axis; gmBarycentricWeights needs exactly
 * that set, since the coefficients hold only in that projection and relative to that origin. Its
 * weights then feed gmBarycentricCombine.
 */
#include "base/geom/Barycentric.h"

#include <algorithm>
#include <cmath>

namespace {

// The two coordinates that remain after dropping the axis: (y, z), (z, x) or (x, y).
void project(const Point3d& p, int axis, double& u, double& v) {
  switch (axis) {
    case 0: u = p.y; v = p.z; break;
    case 1: u = p.z; v = p.x; break;
    default: u = p.x; v = p.y; break;
  }
}

Point3d minus(const Point3d& p, const Point3d& o) { return {p.x - o.x, p.y - o.y, p.z - o.z}; }

}  // namespace

void gmBarycentricSetup(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& normal,
                        Point3d& origin, double coef[6], int& axis, bool computeOrigin) {
  double nx = std::fabs(normal.x), ny = std::fabs(normal.y), nz = std::fabs(normal.z);
  // Dropping the largest normal component keeps the largest projected area, so the divisor below
  // stays as far from zero as possible.
  axis = nx > ny && nx > nz ? 0 : ny > nz ? 1 : 2;
  if (computeOrigin)
    origin = {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::min({a.z, b.z, c.z})};
  double au, av, bu, bv, cu, cv;
  project(minus(a, origin), axis, au, av);
  project(minus(b, origin), axis, bu, bv);
  project(minus(c, origin), axis, cu, cv);
  // For projected a (0,0), b (1,0), c (0,1) the divisor is -1, giving w0 = 1 - u - v and w1 = u.
  double inv = 1.0 / ((av - cv) * (bu - cu) - (au - cu) * (bv - cv));
  coef[0] = (cv - bv) * inv;
  coef[1] = (bu - cu) * inv;
  coef[2] = (cu * bv - cv * bu) * inv;
  coef[3] = (av - cv) * inv;
  coef[4] = (cu - au) * inv;
  coef[5] = (cv * au - cu * av) * inv;
}

void gmBarycentricWeights(const Point3d& p, const Point3d& origin, const double coef[6], int axis,
                          Point3d& out) {
  if (axis < 0 || axis > 2) return;
  double u, v;
  project(minus(p, origin), axis, u, v);
  double w0 = coef[0] * u + coef[1] * v + coef[2];
  double w1 = coef[3] * u + coef[4] * v + coef[5];
  // The third weight is the remainder, so the three sum to 1.
  out = {w0, w1, 1.0 - w0 - w1};
}

void gmBarycentricCombine(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& w,
                          Point3d& out) {
  out = {w.x * a.x + w.y * b.x + w.z * c.x, w.x * a.y + w.y * b.y + w.z * c.y,
         w.x * a.z + w.y * b.z + w.z * c.z};
}
