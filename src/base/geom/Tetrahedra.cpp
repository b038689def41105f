#include "base/geom/Tetrahedra.h"

#include <algorithm>
#include <cmath>

#include "base/Messages.h"
#include "base/geom/Distances.h"
#include "base/geom/Planes.h"
#include "base/geom/Tolerance.h"
#include "base/geom/Vectors.h"

double gmTetrahedronVolume(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& p) {
  // Written out rather than through the vector routines: the tetrahedralizer orients every new
  // tetrahedron with it.
  const Point3d ab{b.x - a.x, b.y - a.y, b.z - a.z}, ac{c.x - a.x, c.y - a.y, c.z - a.z},
      ap{p.x - a.x, p.y - a.y, p.z - a.z};
  const Point3d n{ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x};
  return (n.x * ap.x + n.y * ap.y + n.z * ap.z) / 6.0;
}

bool gmTetrahedronIsDegenerate(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d,
                               double tol) {
  // Most tetrahedra are clearly sound or clearly flat on every face: only the unclear ones take the
  // normalised side tests.
  int on[4];
  gmOnTetrahedronFacePlanesFiltered(a, b, c, d, tol, on);
  if (on[0] == 1 || on[1] == 1 || on[2] == 1 || on[3] == 1) return true;
  if (on[0] == 0 && on[1] == 0 && on[2] == 0 && on[3] == 0) return false;
  const Point3d origin{};
  return gmSideOfTrianglePlane(a, b, c, origin, d.x, d.y, d.z, tol) == GM_ON_PLANE ||
         gmSideOfTrianglePlane(a, b, d, origin, c.x, c.y, c.z, tol) == GM_ON_PLANE ||
         gmSideOfTrianglePlane(a, c, d, origin, b.x, b.y, b.z, tol) == GM_ON_PLANE ||
         gmSideOfTrianglePlane(b, c, d, origin, a.x, a.y, a.z, tol) == GM_ON_PLANE;
}

bool gmComputeCircumsphere(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d,
                           double& cx, double& cy, double& cz, double& r2, double tol) {
  if (gmTetrahedronIsDegenerate(a, b, c, d, tol))
    utMessage(MSG_ERROR, "Badly formed tetrahedron in gmComputeCircumsphere");
  return gmSolveCircumsphere(a, b, c, d, cx, cy, cz, r2);
}

bool gmSolveCircumsphere(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d, double& cx,
                         double& cy, double& cz, double& r2, double* centreError) {
  // The centre relative to a, by Cramer's rule on the three bisector planes through a: a fraction of
  // the 4 x 4 elimination, and nearer, since the coordinates are differences.
  const Point3d u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z},
      w{d.x - a.x, d.y - a.y, d.z - a.z};
  const Point3d vw{v.y * w.z - v.z * w.y, v.z * w.x - v.x * w.z, v.x * w.y - v.y * w.x};
  const Point3d wu{w.y * u.z - w.z * u.y, w.z * u.x - w.x * u.z, w.x * u.y - w.y * u.x};
  const Point3d uv{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  const double det = 2.0 * (u.x * vw.x + u.y * vw.y + u.z * vw.z);
  if (det == 0.0 || !std::isfinite(det)) {
    const Point3d* p[4] = {&a, &b, &c, &d};
    Point3d centroid{(a.x + b.x + c.x + d.x) / 4, (a.y + b.y + c.y + d.y) / 4, (a.z + b.z + c.z + d.z) / 4};
    cx = centroid.x;
    cy = centroid.y;
    cz = centroid.z;
    r2 = 0.0;
    for (const Point3d* q : p) r2 = std::max(r2, gmDistanceSquared3D(centroid, *q));
    if (centreError) *centreError = HUGE_VAL;
    return false;
  }
  auto dot = [](const Point3d& p, const Point3d& q) { return p.x * q.x + p.y * q.y + p.z * q.z; };
  const double lu = dot(u, u), lv = dot(v, v), lw = dot(w, w);
  const Point3d o{(lu * vw.x + lv * wu.x + lw * uv.x) / det, (lu * vw.y + lv * wu.y + lw * uv.y) / det,
                  (lu * vw.z + lv * wu.z + lw * uv.z) / det};
  cx = a.x + o.x;
  cy = a.y + o.y;
  cz = a.z + o.z;
  r2 = dot(o, o);
  if (centreError) {
    // Every edge component is at most l, so the cross products are below 2 l^2, the lengths below
    // 3 l^2 and the numerators below 18 l^4; the constants bound the rounding of each step, those of
    // the edges included, with room to spare.
    constexpr double eps = 0x1p-53;
    const double l = std::max({std::fabs(u.x), std::fabs(u.y), std::fabs(u.z), std::fabs(v.x), std::fabs(v.y),
                               std::fabs(v.z), std::fabs(w.x), std::fabs(w.y), std::fabs(w.z)});
    const double l3 = l * l * l;
    const double detError = 128.0 * eps * l3, numeratorError = 320.0 * eps * l3 * l;
    const double oMax = std::max({std::fabs(o.x), std::fabs(o.y), std::fabs(o.z)});
    const double aMax = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)});
    *centreError = std::fabs(det) > 2.0 * detError
                       ? 3.0 * ((numeratorError + oMax * detError) / (std::fabs(det) - detError) + eps * (oMax + aMax)) +
                             3.0 * eps * oMax
                       : HUGE_VAL;
  }
  return true;
}

bool gmCircumcircle2D(const Point3d& a, const Point3d& b, const Point3d& c, double& cx, double& cy,
                      double& r2, double tol) {
  double d1x = a.x - b.x, d1y = a.y - b.y;
  double e1 = ((a.y + b.y) * d1y) / 2 + ((a.x + b.x) * d1x) / 2;
  double d2x = c.x - b.x, d2y = c.y - b.y;
  double e2 = ((b.x + c.x) * d2x) / 2 + ((b.y + c.y) * d2y) / 2;
  double det = d2y * d1x - d2x * d1y;
  bool regular = std::fabs(det) >= tol && det != 0.0;
  if (!regular) det = tol > 0.0 ? tol : kDefaultGeometricTolerance;
  cx = (d2y * e1 - e2 * d1y) / det;
  cy = (e2 * d1x - d2x * e1) / det;
  r2 = (a.x - cx) * (a.x - cx) + (a.y - cy) * (a.y - cy);
  return regular;
}

bool gmCircumcircle2DG(const Point3d& a, const Point3d& b, const Point3d& c, double& cx, double& cy,
                       double& r2) {
  return gmCircumcircle2D(a, b, c, cx, cy, r2, gmTolerance);
}
