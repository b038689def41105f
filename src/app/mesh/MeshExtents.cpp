#include "app/mesh/MeshExtents.h"

#include "core/view/DataExtents.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

constexpr int k2DMeshExtentsRank = 8, k3DMeshExtentsRank = 10;

void addNodes(maExtentsScan& scan, const meshrec& mesh) {
  if (scan.part() != kExtentsAllParts || (!scan.everyObject() && !mesh.visible)) return;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) scan.add({n->x, n->y, n->z});
}

}  // namespace

void meRegisterMeshExtents() {
  maRegisterExtentsProvider("2D mesh", k2DMeshExtentsRank, [](maExtentsScan& scan) { addNodes(scan, me2DMesh()); });
  maRegisterExtentsProvider("3D mesh", k3DMeshExtentsRank, [](maExtentsScan& scan) { addNodes(scan, me3DMesh()); });
}
