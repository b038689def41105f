/*
 * Rebuilds the 2D mesh from a TIN in two walks: the vertices become nodes and fill a
 * vertex-to-node map, then the triangles become elements that find their corners in that map. Node
 * ids follow the vertex ids only when those are dense, so the highest node id equals the vertex
 * count either way. Datasets and the material zone come last, once nodes and elements exist.
 */
#include "geom/meshgen/MeshFromTin.h"

#include <unordered_map>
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

// Whether the vertex ids run 1..count, each once: deleting vertices leaves gaps until they are
// numbered again.
bool tinVertexIdsDense(const vertexlistrec& vertices) {
  // One slot more than the count lets an id index its slot directly; slot 0 stays unused.
  std::vector<bool> seen(static_cast<std::size_t>(vertices.count) + 1, false);
  for (const vertexrec* v = vertices.head; v; v = v->next) {
    // The range test comes before the lookup. With three vertices numbered 1, 2, 4 the 4 exceeds
    // the count, so the nodes are numbered 1, 2, 3 instead.
    if (v->id < 1 || v->id > vertices.count || seen[static_cast<std::size_t>(v->id)]) return false;
    seen[static_cast<std::size_t>(v->id)] = true;
  }
  return true;
}

}  // namespace

bool bmBuild2DMeshFromTin(tinrec& tin, bool copyDatasets, bool makeTreeItem) {
  EWaitCursor busy;
  busy.Begin();
  meshrec& mesh = me2DMesh();
  noResetNodeList(&mesh.nodes);
  elInitElementList(&mesh.elements);
  const int n = tin.vertices.count;
  // The nodes keep the vertex ids; ids with gaps give way to the list order.
  const bool keepIds = tinVertexIdsDense(tin.vertices);
  // Keyed by vertex address, because ids may repeat or have gaps.
  std::unordered_map<const vertexrec*, noderec*> nodeOfVertex;
  int position = 0;
  for (const vertexrec* v = tin.vertices.head; v; v = v->next) {
    noderec* node = noNewListNode(&mesh.nodes, true, true);
    if (!node) return false;
    node->x = v->x, node->y = v->y, node->z = v->z;
    node->id = keepIds ? v->id : ++position;
    nodeOfVertex[v] = node;
  }
  for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) {
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, tin.materialId, 3, -1);
    if (!e) return false;
    for (int k = 0; k < 3; ++k) {
      const auto found = nodeOfVertex.find(t->corner[k]);
      // A corner outside the vertex list: the element cannot be made.
      if (found == nodeOfVertex.end()) {
        // The element is not yet in its nodes' use lists, so it can be dropped without unlinking.
        elDeleteElement(&mesh.elements, &e);
        return false;
      }
      e->nodes[static_cast<std::size_t>(k)] = found->second;
    }
    elComputeCentroid(e);
    noAddElementToNodes(e);
  }
  // Holds for both numberings: kept ids are exactly 1 to n, and list positions also end at n.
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
