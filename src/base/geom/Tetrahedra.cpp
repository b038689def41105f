#include "base/geom/Tetrahedra.h"

#include <algorithm>
#include <cmath>

#include "base/Messages.h"
#include "base/geom/Distances.h"
#include "base/geom/Planes.h"
#include "base/geom/Tolerance.h"
#include "base/geom/Vectors.h"
#include "base/numerics/SmallMatrices.h"

double gmTetrahedronVolume(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& p) {
  Point3d ab, ac, ap, n;
  gmVectorBetween(ab, a, b);
  gmVectorBetween(ac, a, c);
  gmVectorBetween(ap, a, p);
  gmCrossProduct(ab, ac, n);
  return gmDotProduct(n, ap) / 6.0;
}

bool gmTetrahedronIsDegenerate(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d,
                               double tol) {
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
  const Point3d* p[4] = {&a, &b, &c, &d};
  double m[16], rhs[4], s[4];
  for (int i = 0; i < 4; ++i) {
    m[i * 4 + 0] = p[i]->x;
    m[i * 4 + 1] = p[i]->y;
    m[i * 4 + 2] = p[i]->z;
    m[i * 4 + 3] = 1.0;
    rhs[i] = gmDotProduct(*p[i], *p[i]);
  }
  if (!mxSolve4x4(m, s, rhs)) {
    Point3d centroid{(a.x + b.x + c.x + d.x) / 4, (a.y + b.y + c.y + d.y) / 4, (a.z + b.z + c.z + d.z) / 4};
    cx = centroid.x;
    cy = centroid.y;
    cz = centroid.z;
    r2 = 0.0;
    for (const Point3d* q : p) r2 = std::max(r2, gmDistanceSquared3D(centroid, *q));
    return false;
  }
  cx = s[0] / 2;
  cy = s[1] / 2;
  cz = s[2] / 2;
  r2 = cx * cx + cy * cy + cz * cz + s[3];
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
