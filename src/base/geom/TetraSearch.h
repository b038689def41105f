#pragma once
// Point location and hull tests in a tetrahedralisation. Side tests use gmSideOfTrianglePlane: a face
// holds a point on its inner side (that of the opposite node) or within the tolerance of its plane.
#include <array>

#include "base/geom/TetraAccess.h"
#include "base/geom/TinAccess.h"

// (x, y, z) on the side of face abc where the opposite node lies, or within the tolerance of the plane.
bool taPointInsideFace(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& opposite, double x,
                       double y, double z);
bool taPointInsideFaceTol(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& opposite,
                          double x, double y, double z, double tol);
// q within tol of the plane through a, b and c (a degenerate triangle holds every point).
bool taPointOnPlaneTol(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& q, double tol);
// q within gmTolerance of the plane through a, b and c.
bool taPointOnFacePlane(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& q);
// The same for the face through three vertices of a TIN.
bool taVertexOnFacePlane(const trTinAccess& tin, int v0, int v1, int v2, const Point3d& q);
// q strictly on the reference point's side of the face through three TIN vertices, farther than
// gmTolerance from its plane.
bool taVertexStrictlyInsideFace(const trTinAccess& tin, int v0, int v1, int v2, const Point3d& reference,
                                const Point3d& q);
// The same for the face through three nodes of a tetrahedralisation, with the reference point given
// (a TIN vertex's location) and an explicit tolerance.
bool taNodeStrictlyInsideFace(const taTetraAccess& mesh, int n0, int n1, int n2, const Point3d& reference,
                              const Point3d& q, double tol);

// Walks from current (-1: the first tetrahedron) towards the point, leaving each tetrahedron by the
// first face (0 to 3) that does not hold it. Stops, found, in the tetrahedron holding the point, or
// where the walk would step back to the tetrahedron it left one step before (a point on or near their
// shared face); notFound when it steps off the hull or exceeds one step per tetrahedron. current is the
// last tetrahedron visited.
void taWalkToPoint(const taTetraAccess& mesh, int& current, double x, double y, double z, bool& notFound);
void taWalkToPointTol(const taTetraAccess& mesh, int& current, double x, double y, double z, bool& notFound,
                      double tol);

// The walk of taWalkToPointTol over tetrahedra of any kind: Tetra is a handle, `none` the handle of
// no tetrahedron, corners(t, p) fills p with the four corners' locations and neighbour(t, face) gives
// the handle across the face. At most maxSteps steps; returns notFound.
template <class Tetra, class Corners, class Neighbour>
bool taWalkTowards(Tetra& current, Tetra none, int maxSteps, const Point3d& q, double tol, Corners corners,
                   Neighbour neighbour) {
  Tetra previous = none;
  for (int step = 0; step < maxSteps; ++step) {
    Point3d p[4];
    corners(current, p);
    int face = -1;
    for (int f = 0; f < 4 && face < 0; ++f)
      if (!taPointInsideFaceTol(p[(f + 1) % 4], p[(f + 2) % 4], p[(f + 3) % 4], p[f], q.x, q.y, q.z, tol)) face = f;
    if (face < 0) return false;
    const Tetra next = neighbour(current, face);
    if (next == none) return true;  // off the hull (tested first: on the first step previous is none too)
    if (next == previous) return false;
    previous = current;
    current = next;
  }
  return true;
}

// Squared distance from the node to the tetrahedron's circumcentre < squared radius + tol.
bool taInCircumsphere(const taTetraAccess& mesh, int tetra, int node, double tol);
// Some tetrahedron using the node has a face through the node without a neighbour.
bool taNodeOnHull(const taTetraAccess& mesh, int node);
// The four nodes of the tetrahedron moved by offset (back from a centred frame).
std::array<Point3d, 4> gmNormalizeVertexPointAboutRangeAverage(const taTetraAccess& mesh, int tetra,
                                                               const Point3d& offset);
