/*
 * Solves three line problems by writing each line as a base point plus a parameter times a
 * direction, then turning the parameter found into a point with one shared helper. Nothing is kept
 * between calls, and degenerate input leads to an early return before any division.
 */
#include "base/geom/Lines3D.h"

#include <cmath>
#include <limits>

#include "base/geom/Vectors.h"

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

bool relativelyEqual(double a, double b) { return std::fabs(a - b) <= std::fabs((a + b) * kEpsilon); }

Point3d along(const Point3d& base, const Point3d& dir, double t) {
  return {base.x + t * dir.x, base.y + t * dir.y, base.z + t * dir.z};
}

}  // namespace

bool gmSegmentPlaneIntersection(const Point3d& p, const Point3d& q, double a, double b, double c, double d,
                                Point3d& out) {
  // This vector runs from q to p, hence the minus sign on t below. With plane z = 0, p.z = 1 and
  // q.z = -3, den is 4, t is 0.25 and z becomes 1 - 0.25 * 4 = 0.
  Point3d pq{p.x - q.x, p.y - q.y, p.z - q.z};
  double den = pq.x * a + pq.y * b + pq.z * c;
  if (relativelyEqual(den, 0.0)) return false;
  double t = (a * p.x + b * p.y + c * p.z + d) / den;
  if (t - 1.0 > std::fabs((t + 1.0) * kEpsilon) || -t > std::fabs(t * kEpsilon)) return false;
  out = along(p, pq, -t);
  return true;
}

double gmClosestPointsOfLines(const Point3d& p0, const Point3d& p1, const Point3d& q0, const Point3d& q1,
                              Point3d& outP, Point3d& outQ, double& s, double& t, double tol) {
  Point3d d1, d2, w;
  gmVectorBetween(d1, p0, p1);
  gmVectorBetween(d2, q0, q1);
  gmVectorBetween(w, p0, q0);
  double d12 = gmDotProduct(d1, d2), d11 = gmDotProduct(d1, d1), d22 = gmDotProduct(d2, d2);
  double den = d12 * d12 - d11 * d22;
  // den is minus the squared length of d1 x d2, so it grows with the fourth power of the defining
  // lengths, and tol has to suit that. The exact zero test still stops the division when tol is 0.
  if (tol - std::fabs(den) > std::fabs((std::fabs(den) + tol) * kEpsilon) || den == 0.0) return -1.0;
  s = (d12 * gmDotProduct(w, d2) - d22 * gmDotProduct(w, d1)) / den;
  // Perpendicular lines leave the first normal equation without t; the second one has it.
  t = d12 != 0.0 ? (s * d11 - gmDotProduct(w, d1)) / d12 : (s * d12 - gmDotProduct(w, d2)) / d22;
  outP = along(p0, d1, s);
  outQ = along(q0, d2, t);
  Point3d gap;
  gmVectorBetween(gap, outP, outQ);
  return gmDotProduct(gap, gap);
}

void gmLineSphereIntersections(const Point3d& p0, const Point3d& p1, const Point3d& centre, double r,
                               std::vector<Point3d>& points) {
  points.clear();
  Point3d d, m;
  gmVectorBetween(d, p0, p1);
  gmVectorBetween(m, centre, p0);
  double A = gmDotProduct(d, d);
  if (A == 0.0) return;
  double B = 2.0 * gmDotProduct(m, d);
  double C = gmDotProduct(p0, p0) + gmDotProduct(centre, centre) - 2.0 * gmDotProduct(p0, centre) - r * r;
  // The discriminant is compared as B^2 against 4AC so that "tangent" has a relative meaning.
  double b2 = B * B, ac4 = 4.0 * A * C;
  if (relativelyEqual(b2, ac4)) {
    points.push_back(along(p0, d, -B / (2.0 * A)));
    return;
  }
  double disc = b2 - ac4;
  if (disc < 0.0) return;
  double root = std::sqrt(disc);
  // A is positive, so the larger parameter comes first. From (-2, 0, 0) towards (-1, 0, 0) with a
  // unit sphere at the origin, the parameters are 3 and 1, giving x = 1, then x = -1.
  points.push_back(along(p0, d, (root - B) / (2.0 * A)));
  points.push_back(along(p0, d, (-B - root) / (2.0 * A)));
}
