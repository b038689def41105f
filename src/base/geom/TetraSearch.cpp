/*
 * Locates points in a tetrahedralisation and answers side, circumsphere and hull questions about
 * its faces and nodes. The side tests differ only in where the corners come from and in whether a
 * point on the plane counts. The walk adapts the mesh to taWalkTowards, which applies
 * taPointInsideFaceTol to the faces of one tetrahedron after another.
 */
#include "base/geom/TetraSearch.h"

#include "base/geom/Distances.h"
#include "base/geom/Planes.h"
#include "base/geom/Tolerance.h"

bool taPointInsideFace(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& opposite, double x,
                       double y, double z) {
  return taPointInsideFaceTol(a, b, c, opposite, x, y, z, gmTolerance);
}

bool taPointInsideFaceTol(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& opposite,
                          double x, double y, double z, double tol) {
  // Comparing against the other side lets points on the plane pass, so a point on a shared face is
  // held by the tetrahedra on both sides.
  return gmSideOfTrianglePlane(a, b, c, opposite, x, y, z, tol) != GM_OTHER_SIDE;
}

bool taPointOnPlaneTol(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& q, double tol) {
  // a merely fills the reference argument: the result is compared with GM_ON_PLANE, so which side
  // is which does not matter.
  return gmSideOfTrianglePlane(a, b, c, a, q.x, q.y, q.z, tol) == GM_ON_PLANE;
}

bool taPointOnFacePlane(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& q) {
  return taPointOnPlaneTol(a, b, c, q, gmTolerance);
}

bool taVertexOnFacePlane(const trTinAccess& tin, int v0, int v1, int v2, const Point3d& q) {
  return taPointOnFacePlane(tin.vertexLocation(v0), tin.vertexLocation(v1), tin.vertexLocation(v2), q);
}

bool taVertexStrictlyInsideFace(const trTinAccess& tin, int v0, int v1, int v2, const Point3d& reference,
                                const Point3d& q) {
  return gmSideOfTrianglePlane(tin.vertexLocation(v0), tin.vertexLocation(v1), tin.vertexLocation(v2), reference,
                               q.x, q.y, q.z, gmTolerance) == GM_SAME_SIDE;
}

bool taNodeStrictlyInsideFace(const taTetraAccess& mesh, int n0, int n1, int n2, const Point3d& reference,
                              const Point3d& q, double tol) {
  // Unlike taPointInsideFaceTol, this rejects a point within tol of the plane.
  return gmSideOfTrianglePlane(mesh.nodeLocation(n0), mesh.nodeLocation(n1), mesh.nodeLocation(n2), reference, q.x,
                               q.y, q.z, tol) == GM_SAME_SIDE;
}

void taWalkToPoint(const taTetraAccess& mesh, int& current, double x, double y, double z, bool& notFound) {
  taWalkToPointTol(mesh, current, x, y, z, notFound, gmTolerance);
}

void taWalkToPointTol(const taTetraAccess& mesh, int& current, double x, double y, double z, bool& notFound,
                      double tol) {
  notFound = true;
  int count = mesh.tetraCount();
  // An empty mesh leaves current unchanged and reports notFound.
  if (count == 0) return;
  // An index outside the mesh restarts at tetrahedron 0. A valid one is the starting point, so
  // passing back the last result shortens the walk to a nearby point.
  if (current < 0 || current >= count) current = 0;
  // The -1 for no tetrahedron must match what tetraNeighbour returns on the hull; count limits the
  // steps, so the walk ends even if it circles.
  notFound = taWalkTowards(
      current, -1, count, {x, y, z}, tol,
      [&mesh](int tetra, Point3d* p) {
        for (int i = 0; i < 4; ++i) p[i] = mesh.nodeLocation(mesh.tetraNode(tetra, i));
      },
      [&mesh](int tetra, int face) { return mesh.tetraNeighbour(tetra, face); });
}

// The comparison is strict: with squared radius 4, a node at squared distance 4 is outside for tol
// 0 but inside for tol 0.01.
bool taInCircumsphere(const taTetraAccess& mesh, int tetra, int node, double tol) {
  return gmDistanceSquared3D(mesh.nodeLocation(node), mesh.circumcentre(tetra)) < mesh.circumradius2(tetra) + tol;
}

// A node that no tetrahedron uses gives false.
bool taNodeOnHull(const taTetraAccess& mesh, int node) {
  for (int k = 0; k < mesh.nodeTetraCount(node); ++k) {
    int tetra = mesh.nodeTetra(node, k);
    // The faces through the node are those opposite the other three nodes.
    for (int face = 0; face < 4; ++face)
      if (mesh.tetraNode(tetra, face) != node && mesh.tetraNeighbour(tetra, face) < 0) return true;
  }
  return false;
}

// Only adds offset to each corner; the result keeps the order of tetraNode, and the mesh is not
// changed.
std::array<Point3d, 4> gmNormalizeVertexPointAboutRangeAverage(const taTetraAccess& mesh, int tetra,
                                                               const Point3d& offset) {
  std::array<Point3d, 4> nodes;
  for (int i = 0; i < 4; ++i) {
    Point3d p = mesh.nodeLocation(mesh.tetraNode(tetra, i));
    nodes[i] = {p.x + offset.x, p.y + offset.y, p.z + offset.z};
  }
  return nodes;
}
