/*
 * Feeds the points of the 1D, 2D and 3D meshes to the scan that works out the data extents,
 * through one registered provider per mesh.
 */
#include "app/mesh/MeshExtents.h"

#include "core/view/DataExtents.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"

namespace {

constexpr int k1DMeshExtentsRank = 6, k2DMeshExtentsRank = 8, k3DMeshExtentsRank = 10;

void addNodes(maExtentsScan& scan, const meshrec& mesh) {
  // A hidden mesh adds nothing unless the scan asks for every object.
  if (!scan.everyObject() && !mesh.visible) return;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) scan.add({n->x, n->y, n->z});
}

void add1DMeshPoints(maExtentsScan& scan) {
  const E1DMesh* mesh = ptGet1DMesh();
  // The null test must stay first, since the visible flag is read through the pointer.
  if (!mesh || (!scan.everyObject() && !mesh->visible)) return;
  for (const Point3d& point : mesh->points) scan.add(point);
}

}  // namespace

void meRegisterMeshExtents() {
  maRegisterExtentsProvider("1D mesh", k1DMeshExtentsRank, add1DMeshPoints);
  // The mesh is fetched when the scan runs, not at registration, so a mesh replaced meanwhile is
  // the one measured.
  maRegisterExtentsProvider("2D mesh", k2DMeshExtentsRank, [](maExtentsScan& scan) { addNodes(scan, me2DMesh()); });
  maRegisterExtentsProvider("3D mesh", k3DMeshExtentsRank, [](maExtentsScan& scan) { addNodes(scan, me3DMesh()); });
}
