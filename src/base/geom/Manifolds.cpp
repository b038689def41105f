/*
 * Builds planes, lines and points in a normalised form, then compares and intersects them by their
 * coefficients. Directions are made unit length and lines are anchored at the point nearest the
 * origin, so a line has the same anchor whichever of its points it was made from. Comparison then
 * needs just coefficient tests that allow for reversed signs, and intersections come back in the
 * same form. No state is kept between calls.
 */
#include "base/geom/Manifolds.h"

#include <cmath>
#include <cstdio>

#include "base/geom/Tolerance.h"
#include "base/geom/Vectors.h"

namespace {

bool isZero(double v) { return std::fabs(v) <= gmTolerance; }

// The first n coefficients agree, or (opposite) all n sums vanish.
bool agree(const double* a, const double* b, int n) {
  for (int i = 0; i < n; ++i)
    if (!isZero(a[i] - b[i])) return false;
  return true;
}
// All sums must vanish together; a mix of equal and reversed coefficients is no match.
bool opposite(const double* a, const double* b, int n) {
  for (int i = 0; i < n; ++i)
    if (!isZero(a[i] + b[i])) return false;
  return true;
}
bool agreeEitherWay(const double* a, const double* b, int n) { return agree(a, b, n) || opposite(a, b, n); }

void printBogusClass(const char* routine) { std::printf("bogus manifold class in %s()\n", routine); }

Point3d normalOf(const Manifold& plane) { return {plane.coef[0], plane.coef[1], plane.coef[2]}; }
Point3d anchorOf(const Manifold& line) { return {line.coef[0], line.coef[1], line.coef[2]}; }
Point3d directionOf(const Manifold& line) { return {line.coef[3], line.coef[4], line.coef[5]}; }

// The line through p along the unit (or zero) direction dir, anchored at its point nearest the origin.
Manifold lineThrough(const Point3d& p, const Point3d& dir) {
  // Removes the part of p along dir: p = (3, 4, 0) and dir = (1, 0, 0) give (0, 4, 0). A zero dir
  // leaves p itself.
  Point3d anchor;
  gmPointAlongVector(-gmDotProduct(p, dir), p, dir, anchor);
  return {MN_LINE, {anchor.x, anchor.y, anchor.z, dir.x, dir.y, dir.z}};
}

std::optional<Manifold> intersectPlanes(const Manifold& p1, const Manifold& p2) {
  Point3d n1 = normalOf(p1), n2 = normalOf(p2), cross, dir;
  gmCrossProduct(n1, n2, cross);
  if (gmNormalizeVectorLength(cross, dir) < 0.0) return std::nullopt;  // parallel planes
  // The anchor solves n1.x = -d1, n2.x = -d2, dir.x = 0 by Cramer's rule, written with cross products.
  Point3d n2xDir, dirXn1;
  gmCrossProduct(n2, dir, n2xDir);
  gmCrossProduct(dir, n1, dirXn1);
  // Equals the length of n1 x n2, which is not zero once parallel planes are gone. Planes x = 2
  // and y = 3 give dir (0, 0, 1), det 1 and anchor (2, 3, 0).
  double det = gmDotProduct(n1, n2xDir);
  double r1 = -p1.coef[3], r2 = -p2.coef[3];
  Point3d anchor{(r1 * n2xDir.x + r2 * dirXn1.x) / det, (r1 * n2xDir.y + r2 * dirXn1.y) / det,
                 (r1 * n2xDir.z + r2 * dirXn1.z) / det};
  return Manifold{MN_LINE, {anchor.x, anchor.y, anchor.z, dir.x, dir.y, dir.z}};
}

std::optional<Manifold> intersectLines(const Manifold& l1, const Manifold& l2) {
  Point3d d1 = directionOf(l1), d2 = directionOf(l2), cross, unused;
  gmCrossProduct(d1, d2, cross);
  if (gmNormalizeVectorLength(cross, unused) < 0.0) return std::nullopt;  // parallel lines
  // Solve p1 + r d1 = p2 + s d2 in the coordinate plane (u, v) across the largest component k of the
  // cross product; ties with x go to the other axis, a tie of y and z to y.
  double c[3] = {cross.x, cross.y, cross.z};
  int k = 2;
  if (std::fabs(c[0]) > std::fabs(c[1]) && std::fabs(c[0]) > std::fabs(c[2])) k = 0;
  else if (std::fabs(c[1]) >= std::fabs(c[2])) k = 1;
  // The cyclic order makes c[k] equal d1[u] * d2[v] - d1[v] * d2[u], the sign the formula for s
  // relies on.
  int u = (k + 1) % 3, v = (k + 2) % 3;
  Point3d p1 = anchorOf(l1), p2 = anchorOf(l2), between;
  gmVectorBetween(between, p1, p2);
  const double dv1[3] = {d1.x, d1.y, d1.z}, b[3] = {between.x, between.y, between.z};
  // Only u and v are solved, so skew lines still give a point, on l2. With anchors (0, 3, 0) and
  // (2, 0, 5) and directions along x and y, s is 3 and the point is (2, 3, 5); swapping the lines
  // gives (2, 3, 0).
  double s = (dv1[v] * b[u] - dv1[u] * b[v]) / c[k];
  Point3d at;
  gmPointAlongVector(s, p2, d2, at);
  return mnMakePoint(at.x, at.y, at.z);
}

}  // namespace

Manifold mnMakePlane(double a, double b, double c, double x, double y, double z) {
  Point3d n;
  gmNormalizeVector({a, b, c}, n);
  return {MN_PLANE, {n.x, n.y, n.z, -gmDotProduct(n, {x, y, z}), 0, 0}};
}

Manifold mnMakeLine(const Point3d& p1, const Point3d& p2) {
  Point3d dir;
  gmVectorBetween(dir, p1, p2);
  gmNormalizeVector(dir, dir);
  return lineThrough(p1, dir);
}

// The normal points to the side from which p1, p2, p3 run counterclockwise.
Manifold mnLineAlongNormal(const Point3d& p1, const Point3d& p2, const Point3d& p3, const Point3d& q) {
  Point3d e1, e2, n;
  gmVectorBetween(e1, p2, p3);
  gmVectorBetween(e2, p2, p1);
  gmCrossProduct(e1, e2, n);
  gmNormalizeVector(n, n);
  return lineThrough(q, n);
}

Manifold mnMakePoint(double x, double y, double z) { return {MN_POINT, {x, y, z, 0, 0, 0}}; }

Point3d mnPointLocation(const Manifold& point) { return {point.coef[0], point.coef[1], point.coef[2]}; }

bool mnParallelManifolds(const Manifold& m1, const Manifold& m2) {
  if (m1.kind != m2.kind) return false;
  switch (m1.kind) {
    case MN_PLANE: return agreeEitherWay(m1.coef, m2.coef, 3);
    case MN_LINE: return agreeEitherWay(m1.coef + 3, m2.coef + 3, 3);
    case MN_POINT: return true;
    default: printBogusClass("mnParallelManifolds"); return false;
  }
}

bool mnEqualManifolds(const Manifold& m1, const Manifold& m2) {
  if (m1.kind != m2.kind) return false;
  switch (m1.kind) {
    // The offset is tested together with the normal: (0, 0, 1, -5) equals (0, 0, -1, 5) but not
    // (0, 0, -1, -5).
    case MN_PLANE: return agreeEitherWay(m1.coef, m2.coef, 4);
    // Reversing a line leaves its anchor unchanged, so the anchors must agree directly.
    case MN_LINE: return agreeEitherWay(m1.coef + 3, m2.coef + 3, 3) && agree(m1.coef, m2.coef, 3);
    case MN_POINT: return agree(m1.coef, m2.coef, 3);
    default: printBogusClass("mnEqualManifolds"); return false;
  }
}

std::optional<Manifold> mnIntersect(const Manifold& m1, const Manifold& m2) {
  if (m1.kind == MN_PLANE || m1.kind == MN_LINE) {
    if (m2.kind != m1.kind) return std::nullopt;
    return m1.kind == MN_PLANE ? intersectPlanes(m1, m2) : intersectLines(m1, m2);
  }
  printBogusClass("mnIntersect");
  return std::nullopt;
}

bool mnPointAbovePlane(const Manifold& point, const Manifold& plane) {
  // With a unit normal this is a signed distance: for plane z = 5 with normal (0, 0, 1), z = 5 -
  // 5e-9 still passes and z = 4.9 fails.
  return gmDotProduct(normalOf(plane), mnPointLocation(point)) + plane.coef[3] > -1e-8;
}
