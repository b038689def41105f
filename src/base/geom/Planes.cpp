/*
 * Builds triangle normals and plane equations from three points and tells where a point lies
 * against the plane. The normals and the side tests share one cross product taken at b, while the
 * coefficient functions expand the same vector themselves and take the offset from a. The filtered
 * tests compare squares and give -1 when rounding could tip the result; gmSideOfTrianglePlane then
 * normalises and falls back on gmSideOfPlane.
 */
#include "base/geom/Planes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/geom/Vectors.h"

namespace {

constexpr double kTol6 = 1e-6;

// With a = (0, 0, 0), b = (1, 0, 0) and c = (0, 1, 0), u is (-1, 1, 0), v is (-1, 0, 0) and the
// result (0, 0, 1). Its length is twice the triangle's area.
template <class V>
V triangleNormal(const V& a, const V& b, const V& c) {
  V u{c.x - b.x, c.y - b.y, c.z - b.z}, v{a.x - b.x, a.y - b.y, a.z - b.z};
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

// Largest absolute coordinate difference between two of the three points over the three axes.
double largestSpread(const Point3d& a, const Point3d& b, const Point3d& c) {
  return std::max({std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x}),
                   std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}),
                   std::max({a.z, b.z, c.z}) - std::min({a.z, b.z, c.z})});
}

// The side tests first decide with the plane's unnormalised normal n: the distance of q is
// n.(q - b) / |n| up to a few rounding errors of the coordinates' size, far below the slack here, so
// an answer clear of the tolerance by the slack is the normalised test's own answer. Only points that
// close to the tolerance (or to the plane, for the side of p) take the normalised test.
constexpr double kRoundingSlack = 1e-12;

// Rounding error grows with the coordinates, so the slack is scaled by them: near 1e6 it is 1e-6,
// and a tolerance no larger than that can no longer give a sure 1.
double largestMagnitude(std::initializer_list<const Point3d*> points) {
  double m = 0.0;
  for (const Point3d* p : points) m = std::max({m, std::fabs(p->x), std::fabs(p->y), std::fabs(p->z)});
  return m;
}

// 1 when q's distance n.(q - b) / |n| is clearly within tol, 0 clearly beyond it, -1 undecided.
int onPlaneFiltered(const Point3d& n, double len2, const Point3d& b, const Point3d& q, double tol, double slack) {
  // Squaring both sides saves the root of len2 but loses the sign of e. With n = (0, 0, 100) and q
  // 0.5 above b, e is 50; for tol 0.1, 2500 exceeds about 0.01 * 10000 = 100 and the answer is 0.
  const double e = n.x * (q.x - b.x) + n.y * (q.y - b.y) + n.z * (q.z - b.z);
  const double beyond = tol + slack;
  if (e * e > beyond * beyond * len2) return 0;
  const double within = tol - slack;
  if (within > 0.0 && e * e < within * within * len2) return 1;
  return -1;
}

// The caller supplies len, so gmPlaneThroughPointsTol can force the zero plane by passing 0. pd is
// worked out again from the unit normal to keep the plane through a.
void normaliseAndOffset(const Point3d& a, double& pa, double& pb, double& pc, double& pd, double len) {
  if (len == 0.0) {
    pa = pb = pc = pd = 0.0;
    return;
  }
  pa /= len;
  pb /= len;
  pc /= len;
  pd = -(pa * a.x + pb * a.y + pc * a.z);
}

}  // namespace

// The normal is complete before out is written, so out may be one of the corners.
Point3d& gmTriangleNormal(Point3d& out, const Point3d& a, const Point3d& b, const Point3d& c) {
  out = triangleNormal(a, b, c);
  return out;
}

Point3d& gmTriangleUnitNormal(Point3d& out, const Point3d& a, const Point3d& b, const Point3d& c) {
  Point3d n = triangleNormal(a, b, c);
  return gmNormalizeVector(n, out);
}

FloatVector3d& gmTriangleNormalFloat(FloatVector3d& out, const FloatVector3d& a, const FloatVector3d& b,
                                     const FloatVector3d& c) {
  out = triangleNormal(a, b, c);
  return out;
}

FloatVector3d& gmTriangleUnitNormalFloat(FloatVector3d& out, const FloatVector3d& a, const FloatVector3d& b,
                                         const FloatVector3d& c) {
  FloatVector3d n = triangleNormal(a, b, c);
  gmNormalizeFloatVector(n, out);
  return out;
}

void gmPlaneCoefficients(const Point3d& a, const Point3d& b, const Point3d& c, double& pa, double& pb,
                         double& pc, double& pd) {
  // The outputs are written while the corners are still being read, so none of them may refer to a
  // corner's coordinate.
  pa = (b.z - c.z) * a.y + (c.z - a.z) * b.y + (a.z - b.z) * c.y;
  pb = (b.x - c.x) * a.z + (c.x - a.x) * b.z + (a.x - b.x) * c.z;
  pc = (b.y - c.y) * a.x + (c.y - a.y) * b.x + (a.y - b.y) * c.x;
  pd = -(pa * a.x + pb * a.y + pc * a.z);
}

void gmPlaneThroughPoints(const Point3d& a, const Point3d& b, const Point3d& c, double& pa, double& pb,
                          double& pc, double& pd) {
  gmPlaneCoefficients(a, b, c, pa, pb, pc, pd);
  normaliseAndOffset(a, pa, pb, pc, pd, std::sqrt(pa * pa + pb * pb + pc * pc));
}

void gmPlaneThroughPointsTol(const Point3d& a, const Point3d& b, const Point3d& c, double& pa, double& pb,
                             double& pc, double& pd, double tol) {
  gmPlaneCoefficients(a, b, c, pa, pb, pc, pd);
  // The plane kept here is scaled by its normal's length: a horizontal counter-clockwise right
  // triangle with legs of 10 has pc = 100, and the equation then yields 100 times a point's
  // distance.
  if (pc >= tol) return;
  double len = std::sqrt(pa * pa + pb * pb + pc * pc);
  // Both limits must be undercut, so a small but well-shaped triangle survives. Facing down with
  // legs of 1e-4 and tol 1e-6, len is 1e-8, below tol but above the spread limit of 1e-10.
  if (len < tol && len < largestSpread(a, b, c) * tol) len = 0.0;
  normaliseAndOffset(a, pa, pb, pc, pd, len);
}

void gmPlaneThroughPointsTol6(const Point3d& a, const Point3d& b, const Point3d& c, double& pa, double& pb,
                              double& pc, double& pd) {
  gmPlaneThroughPointsTol(a, b, c, pa, pb, pc, pd, kTol6);
}

double gmDistanceToPlane(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& p) {
  // The triangle's normal (c - b) x (a - b) turned round: the side of (a - b) x (c - b) is positive.
  Point3d n;
  gmTriangleUnitNormal(n, a, b, c);
  // A point 2 above a triangle that runs counter-clockwise seen from above gives -2, because n
  // points up.
  return -(n.x * (p.x - b.x) + n.y * (p.y - b.y) + n.z * (p.z - b.z));
}

bool gmQuadIsPlanar(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d, double tol) {
  return std::fabs(gmDistanceToPlane(a, b, c, d)) <= tol;
}

int gmSideOfPlane(double pa, double pb, double pc, double pd, const Point3d& p, const Point3d& q,
                  double tol) {
  double e = pa * q.x + pb * q.y + pc * q.z + pd;
  if (std::fabs(e) <= tol) return GM_ON_PLANE;
  double ep = pa * p.x + pb * p.y + pc * p.z + pd;
  // p gets no tolerance: with ep exactly 0 neither pair matches and the answer is GM_OTHER_SIDE.
  return (e < 0.0 && ep < 0.0) || (e > 0.0 && ep > 0.0) ? GM_SAME_SIDE : GM_OTHER_SIDE;
}

int gmSideOfTrianglePlane(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& p, double qx,
                          double qy, double qz, double tol) {
  Point3d n = triangleNormal(a, b, c);
  const double len2 = n.x * n.x + n.y * n.y + n.z * n.z;
  if (len2 == 0.0) return GM_ON_PLANE;
  const Point3d q{qx, qy, qz};
  const double slack = kRoundingSlack * largestMagnitude({&a, &b, &c, &p, &q});
  const int on = onPlaneFiltered(n, len2, b, q, tol, slack);
  if (on == 1) return GM_ON_PLANE;
  if (on == 0) {
    // The filter does not return a side, so e is formed again for its sign. A reversed normal
    // would flip e and ep together and leave the answer the same.
    const double e = n.x * (q.x - b.x) + n.y * (q.y - b.y) + n.z * (q.z - b.z);
    const double ep = n.x * (p.x - b.x) + n.y * (p.y - b.y) + n.z * (p.z - b.z);
    if (ep * ep > slack * slack * len2) return (e < 0.0) == (ep < 0.0) ? GM_SAME_SIDE : GM_OTHER_SIDE;
  }
  double len = std::sqrt(len2);
  n = {n.x / len, n.y / len, n.z / len};
  return gmSideOfPlane(n.x, n.y, n.z, -gmDotProduct(n, b), p, {qx, qy, qz}, tol);
}

// On the plane is 1 here but GM_ON_PLANE, which is 0, in gmSideOfTrianglePlane, so the two results
// are not interchangeable.
int gmOnTrianglePlaneFiltered(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& q, double tol) {
  const Point3d n = triangleNormal(a, b, c);
  const double len2 = n.x * n.x + n.y * n.y + n.z * n.z;
  if (len2 == 0.0) return 1;
  return onPlaneFiltered(n, len2, b, q, tol, kRoundingSlack * largestMagnitude({&a, &b, &c, &q}));
}

void gmOnTetrahedronFacePlanesFiltered(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d,
                                       double tol, int on[4]) {
  const double slack = kRoundingSlack * largestMagnitude({&a, &b, &c, &d});
  const Point3d* faces[4][4] = {{&a, &b, &c, &d}, {&a, &b, &d, &c}, {&a, &c, &d, &b}, {&b, &c, &d, &a}};
  for (int k = 0; k < 4; ++k) {
    const Point3d* const* f = faces[k];
    const Point3d n = triangleNormal(*f[0], *f[1], *f[2]);
    const double len2 = n.x * n.x + n.y * n.y + n.z * n.z;
    on[k] = len2 == 0.0 ? 1 : onPlaneFiltered(n, len2, *f[1], *f[3], tol, slack);
  }
}
