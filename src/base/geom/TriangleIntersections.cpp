/*
 * Intersects lines, segments and planes with triangles, and supplies the projection and plane
 * helpers for it. The triangle tests share one pattern: find where the line meets the triangle's
 * plane, then decide whether that point lies inside. They differ in how they decide and in how
 * much slack the border gets. Outputs are written before the inside test, so they mean a hit only
 * when the result says so.
 */
#include "base/geom/TriangleIntersections.h"

#include <cmath>

#include "base/geom/Distances.h"
#include "base/geom/Lines3D.h"
#include "base/geom/Planes.h"
#include "base/geom/Polygons.h"
#include "base/geom/Vectors.h"

namespace {

constexpr double kFloatEpsilon = 1.1920928955078125e-07;
constexpr double kParallelSlack = 1e-6;

// Single-precision relative comparisons: the tests were tuned against float-sized rounding.
bool relEq(double a, double b) { return std::fabs(a - b) <= std::fabs((a + b) * kFloatEpsilon); }
// The slack grows with the operands: 1.0000001 is not clearly above 1, as the gap of 1e-7 is below
// about 2.4e-7. Against zero there is no slack, so any negative value is clearly less than 0.
bool clearlyLess(double a, double b) { return a < b && !relEq(a, b); }

Point3d lerp(const Point3d& a, const Point3d& b, double f) {
  return {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z)};
}

}  // namespace

// The braces build a temporary before the assignment, so out may be the same object as p. An axis
// outside 0 to 2 gives a default point.
Point3d& gmDropAxis(Point3d& out, const Point3d& p, int axis) {
  switch (axis) {
    case 0: out = {p.y, p.z, 0.0}; break;
    case 1: out = {p.x, p.z, 0.0}; break;
    case 2: out = {p.x, p.y, 0.0}; break;
    default: out = {}; break;
  }
  return out;
}

int gmDominantAxis(const Point3d& a, const Point3d& b, const Point3d& c) {
  Point3d n;
  gmTriangleNormal(n, a, b, c);
  double mx = std::fabs(n.x), my = std::fabs(n.y), mz = std::fabs(n.z);
  // Ties prefer x, then y, so equal components still give a definite axis.
  if (mx >= my && mx >= mz) return 0;
  return my >= mz ? 1 : 2;
}

bool gmLineTriangleIntersection(const Point3d& p, const Point3d& q, const Point3d& a, const Point3d& b,
                                const Point3d& c, Point3d* out) {
  Point3d n, d;
  gmTriangleNormal(n, a, b, c);
  gmVectorBetween(d, p, q);
  double den = gmDotProduct(n, d);
  if (den == 0.0) return false;
  // t is not limited to 0 to 1: p and q only define an infinite line, and the hit may lie beyond
  // either of them.
  double t = -(gmDotProduct(n, p) - gmDotProduct(n, a)) / den;
  Point3d X{p.x + t * d.x, p.y + t * d.y, p.z + t * d.z};
  if (out) *out = X;
  double mx = std::fabs(n.x), my = std::fabs(n.y), mz = std::fabs(n.z);
  // Dropping the axis where the normal is largest keeps the projected triangle from collapsing to
  // a line. Components equal within the float slack count as ties, and the earlier axis wins.
  int axis = !clearlyLess(mx, my) && !clearlyLess(mx, mz) ? 0 : !clearlyLess(my, mz) ? 1 : 2;
  Point3d pa, pb, pc, px;
  gmDropAxis(pa, a, axis);
  gmDropAxis(pb, b, axis);
  gmDropAxis(pc, c, axis);
  gmDropAxis(px, X, axis);
  // (x, y) of the projections play the roles of (u, v).
  Point3d e1{pb.x - pa.x, pb.y - pa.y, 0}, e2{pc.x - pa.x, pc.y - pa.y, 0}, w{px.x - pa.x, px.y - pa.y, 0};
  // Solves w = u e1 + v e2; the point is inside when u and v are not negative and u + v is at most
  // 1. This form divides by e1.x, so an edge with no x extent needs the other one.
  if (!relEq(e1.x, 0.0)) {
    double v = (e1.x * w.y - e1.y * w.x) / (e2.y * e1.x - e1.y * e2.x);
    double u = (w.x - v * e2.x) / e1.x;
    return !(clearlyLess(v, 0.0) || clearlyLess(1.0, v) || clearlyLess(u, 0.0) || clearlyLess(1.0, u + v));
  }
  // With e1.x = 0 the x equation shrinks to w.x = v e2.x, which gives v alone; u then follows from
  // the y equation.
  double v = w.x / e2.x;
  if (clearlyLess(v, 0.0) || clearlyLess(1.0, v)) return false;
  double u = (w.y - v * e2.y) / e1.y;
  return u >= 0.0 && u + v <= 1.0;
}

bool gmSegmentTriangleIntersection(const Point3d& p, const Point3d& q, const Point3d& a, const Point3d& b,
                                   const Point3d& c, double& dist, Point3d& out) {
  double pa, pb, pc, pd;
  gmPlaneThroughPointsTol6(a, b, c, pa, pb, pc, pd);
  if (!gmSegmentPlaneIntersection(p, q, pa, pb, pc, pd, out)) return false;
  // dist is set once the segment meets the plane, so it can change even when the point turns out
  // to miss the triangle.
  dist = gmDistance3D(p, out);
  const Point3d vertices[3] = {a, b, c};
  const std::int32_t indices[3] = {0, 1, 2};
  int side = gmPointInPolygon3D(out, 3, vertices, indices, {pa, pb, pc}, kParallelSlack);
  return side == GM_ON_BORDER || side == GM_INSIDE;
}

int gmSegmentTriangleParametric(const Point3d& p, const Point3d& q, const Point3d triangle[3], Point3d& out) {
  Point3d u, v, n, dir, w0;
  gmVectorBetween(u, triangle[0], triangle[1]);
  gmVectorBetween(v, triangle[0], triangle[2]);
  gmCrossProduct(u, v, n);
  if (n.x == 0.0 && n.y == 0.0 && n.z == 0.0) return GM_DEGENERATE_TRIANGLE;
  gmVectorBetween(dir, p, q);
  gmVectorBetween(w0, triangle[0], p);
  double A = -gmDotProduct(n, w0), B = gmDotProduct(n, dir);
  // The segment runs parallel to the plane, so p alone decides whether it lies in it; A must then
  // be exactly 0.
  if (std::fabs(B) < kParallelSlack) return A == 0.0 ? GM_SEGMENT_IN_PLANE : GM_NO_INTERSECTION;
  double r = A / B;
  if (r < 0.0 || r > 1.0) return GM_NO_INTERSECTION;
  out = {p.x + r * dir.x, p.y + r * dir.y, p.z + r * dir.z};
  Point3d w;
  gmVectorBetween(w, triangle[0], out);
  double uu = gmDotProduct(u, u), uv = gmDotProduct(u, v), vv = gmDotProduct(v, v);
  double wu = gmDotProduct(w, u), wv = gmDotProduct(w, v);
  // D equals minus the squared length of u x v, so it is not zero once the degenerate case has
  // returned. For u = (1, 0, 0), v = (0, 1, 0), w = (0.25, 0.5, 0): D = -1, s = 0.25, t = 0.5, and
  // the sum 0.75 is inside.
  double D = uv * uv - uu * vv;
  double s = (uv * wv - vv * wu) / D, t = (uv * wu - uu * wv) / D;
  return s >= 0.0 && s <= 1.0 && t >= 0.0 && s + t <= 1.0 ? GM_INTERSECTION : GM_NO_INTERSECTION;
}

int gmTrianglePlaneIntersection(const double plane1[4], const Point3d triangle[3], const double plane2[4],
                                Point3d out[2], double tol) {
  // The same plane can be written with all four coefficients negated, so both forms are
  // recognised: 2 for equal, 3 for opposite. Neither case writes to out.
  bool same = true, opposite = true;
  for (int i = 0; i < 4; ++i) {
    same = same && std::fabs(plane2[i] - plane1[i]) <= tol;
    opposite = opposite && std::fabs(plane2[i] + plane1[i]) <= tol;
  }
  if (same) return 2;
  if (opposite) return 3;
  double dist[3];
  for (int i = 0; i < 3; ++i)
    dist[i] = plane1[0] * triangle[i].x + plane1[1] * triangle[i].y + plane1[2] * triangle[i].z + plane1[3];
  int found = 0;
  for (int i = 0; i < 3 && found < 2; ++i) {
    int j = (i + 1) % 3;
    double di = dist[i], dj = dist[j];
    if (std::fabs(di) <= tol) {
      // An edge lying in the plane is the whole answer and replaces a point already stored. With
      // only the third edge in the plane, vertex 0 is stored first and then overwritten.
      if (std::fabs(dj) <= tol) {
        out[0] = triangle[i];
        out[1] = triangle[j];
        found = 2;
        break;
      }
      // A vertex on the plane is taken only as the start of an edge; the branch below skips edges
      // that end on one, so it is not counted twice. Distances 0, 3, -1 give vertex 0 and the
      // point 3/4 of the way from vertex 1 to vertex 2.
      out[found++] = triangle[i];
    } else if (std::fabs(dj) > tol && (di < 0.0) != (dj < 0.0)) {
      out[found++] = lerp(triangle[i], triangle[j], std::fabs(di) / (std::fabs(di) + std::fabs(dj)));
    }
  }
  // Touching the plane at a single vertex counts as no intersection, though out[0] has been
  // written.
  if (found < 2) return 0;
  Point3d m{plane1[0], plane1[1], plane1[2]}, k{plane2[0], plane2[1], plane2[2]}, along, cross;
  gmVectorBetween(along, out[0], out[1]);
  gmCrossProduct(along, k, cross);
  // Orders the points so that (out[1] - out[0]) x k does not point against m. With m = (1, 0, 0)
  // and k = (0, 0, 1) the segment runs towards +y.
  if (gmDotProduct(m, cross) < 0.0) std::swap(out[0], out[1]);
  return 1;
}

void gmPlaneBasisPoints(Point3d& p0, Point3d& p1, Point3d& p2, double pa, double pb, double pc, double pd) {
  // Chosen by magnitude: solving for the largest coefficient never divides by zero, and the axis of the
  // smallest is never parallel to the normal.
  double ma = std::fabs(pa), mb = std::fabs(pb), mc = std::fabs(pc);
  if (ma >= mb && ma >= mc)
    p0 = {-(pd + pb + pc) / pa, 1.0, 1.0};
  else if (mb >= mc)
    p0 = {1.0, -(pd + pa + pc) / pb, 1.0};
  else
    p0 = {1.0, 1.0, -(pd + pb + pa) / pc};
  Point3d w{};
  if (ma <= mb && ma <= mc)
    w.x = 1.0;
  else if (mb <= mc)
    w.y = 1.0;
  else
    w.z = 1.0;
  // n x w and n x (n x w) both lie in the plane at right angles, so the three points are never
  // collinear for a nonzero normal, and they run counter-clockwise seen from its tip. Plane z = 5,
  // given as (0, 0, 1, -5), yields (1, 1, 5), (1, 2, 5) and (0, 1, 5).
  Point3d n{pa, pb, pc}, nw, nnw;
  gmCrossProduct(n, w, nw);
  gmCrossProduct(n, nw, nnw);
  p1 = {p0.x + nw.x, p0.y + nw.y, p0.z + nw.z};
  p2 = {p0.x + nnw.x, p0.y + nnw.y, p0.z + nnw.z};
}
