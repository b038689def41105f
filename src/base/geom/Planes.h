#pragma once
// Triangle normals, planes through three points, and distances and sides against a plane. A plane is
// four doubles (a, b, c, d) with a x + b y + c z + d = 0.
#include "base/geom/Point3d.h"

// out = (c - b) x (a - b): points up for a counter-clockwise triangle seen from above.
Point3d& gmTriangleNormal(Point3d& out, const Point3d& a, const Point3d& b, const Point3d& c);
// The same normalised with gmNormalizeVector (a degenerate triangle gives the zero vector).
Point3d& gmTriangleUnitNormal(Point3d& out, const Point3d& a, const Point3d& b, const Point3d& c);
FloatVector3d& gmTriangleNormalFloat(FloatVector3d& out, const FloatVector3d& a, const FloatVector3d& b,
                                     const FloatVector3d& c);
FloatVector3d& gmTriangleUnitNormalFloat(FloatVector3d& out, const FloatVector3d& a, const FloatVector3d& b,
                                         const FloatVector3d& c);

// Unnormalised plane: (pa, pb, pc) = (b - a) x (c - a).
void gmPlaneCoefficients(const Point3d& a, const Point3d& b, const Point3d& c, double& pa, double& pb,
                         double& pc, double& pd);
// The plane with a unit normal; collinear points give (0, 0, 0, 0).
void gmPlaneThroughPoints(const Point3d& a, const Point3d& b, const Point3d& c, double& pa, double& pb,
                          double& pc, double& pd);
// A clearly upward-facing triangle (pc >= tol) keeps its unnormalised plane; otherwise the normal is
// made unit, and a triangle whose normal is short against its size gives (0, 0, 0, 0).
void gmPlaneThroughPointsTol(const Point3d& a, const Point3d& b, const Point3d& c, double& pa, double& pb,
                             double& pc, double& pd, double tol);
void gmPlaneThroughPointsTol6(const Point3d& a, const Point3d& b, const Point3d& c, double& pa, double& pb,
                              double& pc, double& pd);

// Signed distance of p from the plane through a, b, c, positive on the side of (a - b) x (c - b);
// 0 for a degenerate triangle.
double gmDistanceToPlane(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& p);

// True when the fourth corner d lies within tol of the plane through a, b and c (a degenerate
// triangle has every point on its plane).
bool gmQuadIsPlanar(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d, double tol);

// Answers of the side tests.
enum gmPlaneSide { GM_ON_PLANE = 0, GM_SAME_SIDE = 1, GM_OTHER_SIDE = 2 };
// 0 when q lies within tol of the plane, 1 when p and q lie strictly on the same side, else 2.
int gmSideOfPlane(double pa, double pb, double pc, double pd, const Point3d& p, const Point3d& q, double tol);
// gmSideOfPlane for the plane through a, b, c (unit normal (a - b) x (c - b)); a degenerate triangle
// has every point on its plane.
int gmSideOfTrianglePlane(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& p, double qx,
                          double qy, double qz, double tol);
// The on-plane answer of gmSideOfTrianglePlane for q where rounding cannot change it, found without
// normalising the normal: 1 on the plane, 0 off it, -1 when q lies too near the tolerance to tell and
// only gmSideOfTrianglePlane itself can say.
int gmOnTrianglePlaneFiltered(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& q, double tol);
// gmOnTrianglePlaneFiltered of each face of the tetrahedron (abc, abd, acd, bcd) and the corner
// opposite it, the four points' shared rounding bound computed once.
void gmOnTetrahedronFacePlanesFiltered(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d,
                                       double tol, int on[4]);
