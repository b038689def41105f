#pragma once
// The orientation and in-sphere tests of the tetrahedralizer: exact for every double input, at the
// cost of a few floating-point operations for nearly every call.
//
// A tetrahedron keeps its circumcentre, squared radius and a band around that radius within which the
// comparison of squared distances cannot be trusted (TetraRecords.h); a point clearly inside or outside
// the band is decided by the comparison, and only a point within it takes the exact determinant of the
// lifted points, evaluated on floating-point expansions (TriExpansion.h): that of the differences
// from the point when they are exact, as they mostly are between neighbours, else that of the points
// themselves. Points on the sphere count
// as inside, so that a cavity always takes in every tetrahedron whose sphere passes through the point.
#include "base/geom/Point3d.h"
#include "geom/tin/tetra/TetraRecords.h"

// 1 when d lies on the side of the plane through a, b, c from which they run clockwise, -1 on the other
// side, 0 on the plane; the sign of det(a - d, b - d, c - d).
int taOrientation(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d);

// The point strictly beyond face f of the tetrahedron (on the side away from vertex f), decided
// exactly; the tetrahedron must have positive volume exactly (taTetraIsInverted false).
inline bool taPointBeyondFace(const tetrarec* tetra, int face, const Point3d& p) {
  vertexrec* nodes[3];
  taGetFaceVertices(tetra, face, nodes);
  return taOrientation(taVertexLocation(nodes[0]), taVertexLocation(nodes[1]), taVertexLocation(nodes[2]), p) > 0;
}
// The tetrahedron's corners in the order of negative volume or none, decided exactly.
inline bool taTetraIsInverted(const tetrarec* tetra) {
  return taOrientation(taVertexLocation(tetra->vertex[0]), taVertexLocation(tetra->vertex[1]),
                       taVertexLocation(tetra->vertex[2]), taVertexLocation(tetra->vertex[3])) >= 0;
}

// 1 when e lies inside the sphere through a, b, c, d, -1 outside, 0 on it (or when the four are
// coplanar), whatever their orientation.
int taInSphereExact(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d, const Point3d& e);
// The same answer from the determinants in doubles when their error bounds prove the signs, which they
// nearly always do, else from taInSphereExact: for checks that take no record's sphere on trust.
int taInSphere(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d, const Point3d& e);

// The band of a tetrahedron whose centre, solved from its corners, is off by at most centreError
// (summed over the axes): infinite, so that every test is exact, when that error is not small beside
// the radius.
float taSphereBand(double r2, double centreError);

// The point inside the tetrahedron's circumsphere or on it, decided exactly.
inline bool taPointInSphere(const tetrarec* tetra, const Point3d& p) {
  const double dx = p.x - tetra->cx, dy = p.y - tetra->cy, dz = p.z - tetra->cz;
  const double d2 = dx * dx + dy * dy + dz * dz;
  if (d2 < tetra->r2 - tetra->sphereBand) [[likely]] return true;
  if (d2 > tetra->r2 + tetra->sphereBand) [[likely]] return false;
  return taInSphereExact(taVertexLocation(tetra->vertex[0]), taVertexLocation(tetra->vertex[1]),
                         taVertexLocation(tetra->vertex[2]), taVertexLocation(tetra->vertex[3]), p) >= 0;
}
