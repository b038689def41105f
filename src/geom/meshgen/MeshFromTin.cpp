#include "geom/meshgen/MeshFromTin.h"

#include <vector>

#include "base/progress/Progress.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshgen/MeshDataSetCopy.h"
#include "geom/tin/Tin.h"

namespace {

constexpr int kTinKind = 1;
constexpr int kMeshFromTin2DMeshKind = 3;

}  // namespace

bool bmBuild2DMeshFromTin(tinrec& tin, bool copyDatasets, bool makeTreeItem) {
  EWaitCursor busy;
  busy.Begin();
  meshrec& mesh = me2DMesh();
  noResetNodeList(&mesh.nodes);
  elInitElementList(&mesh.elements);
  const int n = tin.vertices.count;
  std::vector<noderec*> nodeOfVertex(static_cast<std::size_t>(n + 1), nullptr);
  for (const vertexrec* v = tin.vertices.head; v; v = v->next) {
    noderec* node = noNewListNode(&mesh.nodes, true, true);
    if (!node) return false;
    node->x = v->x, node->y = v->y, node->z = v->z;
    node->id = v->id;
    if (v->id >= 1 && v->id <= n) nodeOfVertex[static_cast<std::size_t>(v->id)] = node;
  }
  for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) {
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, tin.materialId, 3, -1);
    if (!e) return false;
    for (int k = 0; k < 3; ++k) {
      const int id = t->corner[k]->id;
      e->nodes[static_cast<std::size_t>(k)] = id >= 1 && id <= n ? nodeOfVertex[static_cast<std::size_t>(id)] : nullptr;
    }
    elComputeCentroid(e);
    noAddElementToNodes(e);
  }
  mesh.nodes.maxNodeId = n;
  mesh.elements.lastId = tin.triangles.count;
  if (makeTreeItem && !mesh.treeItem) mesh.GetTreeItem();
  if (copyDatasets) {
    bmiCopyDataSetsToMesh(
        mesh,
        {&tin.vertices.scalars, &tin.vertices.vectors, n, tin.triangles.count, kTinKind, ptGetModuleRoot(kMeshFromTin2DMeshKind)},
        "2D mesh");
    mesh.nodes.elevationPending = false;
  } else {
    noBuildNodeElevationFunction(&mesh);
  }
  mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, tin.materialId);
  return true;
}
