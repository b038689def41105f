/*
 * Turns a scatter set's point list into mesh nodes through one shared loop, then copies the
 * datasets through one shared call that differs only in source kind and label. The 2D build
 * appends to the mesh as it stands and leaves node elevation pending. The 3D build resets the node
 * list first, builds the elevation function at once and sorts the nodes last.
 */
#include "geom/meshgen/MeshFromScatter.h"

#include <string>

#include "data/tools/MeshNodeElevation.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/record/MeshIdSorts.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshgen/MeshDataSetCopy.h"
#include "geom/scatter/ScatterSet.h"

namespace {

constexpr int k2DScatterKind = 5;
constexpr int k3DScatterKind = 8;

// One node per point at the head of the mesh's node list (dropping the mesh's datasets).
bool nodesFromPoints(meshrec& mesh, const vertexlistrec& points) {
  for (const vertexrec* v = points.head; v; v = v->next) {
    noderec* node = noNewListNode(&mesh.nodes, false, true);
    if (!node) return false;
    node->flags &= static_cast<unsigned char>(~NODE_MIDSIDE);
    node->id = v->id;
    node->x = v->x, node->y = v->y, node->z = v->z;
    node->value = v->scalarValue;
  }
  // The ids were written straight from the points, so the list's highest id has to be worked out
  // again.
  noComputeMaxNodeId(&mesh.nodes);
  return true;
}

void copyDatasets(meshrec& mesh, vertexlistrec& points, int sourceKind, const std::string& what) {
  // The point count fills both count places, where the TIN build passes its vertex and triangle
  // counts.
  bmiCopyDataSetsToMesh(
      mesh,
      {&points.scalars, &points.vectors, points.count, points.count, sourceKind, ptGetModuleRoot(mesh.moduleKind)},
      what);
}

}  // namespace

bool bmBuild2DMeshNodesFromScatter() {
  scatterrec* set = scGetActiveScatterSet(scGet2DScatterList());
  meshrec& mesh = me2DMesh();
  // Having no active set is no failure: the mesh still gets its tree item and the result is true.
  if (set && !nodesFromPoints(mesh, set->points)) return false;
  if (!mesh.treeItem) mesh.GetTreeItem();
  if (set) copyDatasets(mesh, set->points, k2DScatterKind, "2D mesh");
  mesh.nodes.elevationPending = true;
  return true;
}

bool bmBuild3DMeshNodesFromScatter(scatterrec& set) {
  meshrec& mesh = me3DMesh();
  mesh.GetTreeItem();
  noResetNodeList(&mesh.nodes);
  if (!nodesFromPoints(mesh, set.points)) return false;
  copyDatasets(mesh, set.points, k3DScatterKind, "3D mesh nodes");
  noBuildNodeElevationFunction(&mesh);
  bool failed = false;
  daSortNodesById(mesh.nodes, &failed);
  mesh.SetVisible(true, true);
  return true;
}
