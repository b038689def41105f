/*
 * Builds a scatter set from the nodes of the 2D or 3D mesh and copies the node datasets onto it.
 * The menu commands update the elevation datasets, run the shared conversion, and only then ask
 * whether the mesh should go. Point order and dataset value order must agree, so leaving out
 * midside nodes affects both the point loop and the dataset copy.
 */
#include "app/scatter/MeshToScatter.h"

#include <string>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/DataSetCopy.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetOwner.h"
#include "data/tools/ElevationUpdates.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tree/Questions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterConversions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

bool hasMidsideNodes(const nodelistrec& nodes) {
  for (const noderec* n = nodes.first.get(); n; n = n->next.get())
    if (n->flags & NODE_MIDSIDE) return true;
  return false;
}

}  // namespace

bool scConvertNodeListToData(bool is2D) {
  std::string name = "scatter";
  // The name is asked before a set is started, so a Cancel leaves no empty set behind.
  if (!scAskConvertedSetName(name)) return false;
  const int kind = is2D ? SCATTER_KIND_2D : SCATTER_KIND_3D;
  scatterrec* set = scStartConvertedSet(kind, name);
  if (!set) return false;
  meshrec& mesh = is2D ? me2DMesh() : me3DMesh();
  const bool strip = is2D && hasMidsideNodes(mesh.nodes);
  int number = 0;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    if (strip && (n->flags & NODE_MIDSIDE)) continue;
    // With stripping, points get consecutive numbers: nodes 1, 2 (midside) and 3 become points 1
    // and 2. Otherwise each point keeps its node's id.
    if (!scPushConvertedPoint(*set, n->x, n->y, is2D ? 0.0 : n->z, strip ? ++number : n->id)) {
      utOutOfMemory("scConvertNodeListToData");
      return false;
    }
  }
  // Points are pushed at the head of the list, so they stand in reverse node order until this
  // call; the dataset values copied below follow node order.
  vrReverseVertexList(set->points);
  const int objectType = is2D ? OBJECT_MESH2D : OBJECT_MESH3D;
  if (strip) {
    // The midside nodes carry the node removal mark, which the reduction leaves out. The reduced
    // lists are scratch: they get no explorer nodes.
    functionlisttype scalars, vectors;
    fnStripFunctionList(mesh.nodes, objectType, scalars, vectors, noElevationStripServices(mesh));
    scCopyConvertedDataSets(*set, scalars, set->points.count, set->points.count, objectType);
    fnDeleteFunctionList(scalars);
    fnDeleteFunctionList(vectors);
  } else {
    scCopyConvertedDataSets(*set, mesh.nodes.scalarDataSets, set->points.count, set->points.count, objectType);
  }
  scFinishConvertedSet(*set, is2D ? set->points.scalars.GetActive(true) : nullptr);
  return true;
}

void meMeshToScatterCommand() {
  if (!me2DMesh().nodes.first) {
    utMessage(MSG_WARNING, "There must be 2D mesh data to perform this operation.");
    return;
  }
  // This has to precede the conversion, which copies the datasets as they stand at that moment.
  fnUpdateElevationFunctions();
  if (!scConvertNodeListToData(true)) return;
  bool remove = false;
  utAskYesNo(MSG_INFO, "Delete existing 2D mesh data?", &remove, nullptr);
  // Deletion comes last because the conversion reads the nodes and datasets of the mesh; remove
  // starts as false, so an unanswered question keeps the mesh.
  if (remove) daDelete2DMeshData();
  drRequestRedraw(0);
  setProjectModifiedFlags(0x1, 1);
}

void meMeshTo2DScatterPoints() { meMeshToScatterCommand(); }

void scMeshTo3DScatterPoints() {
  fnUpdateElevationFunctions();
  if (!scConvertNodeListToData(false)) return;
  bool remove = false;
  utAskYesNo(MSG_QUESTION, "Delete existing 3D mesh data?", &remove, nullptr);
  if (remove) {
    daDelete3DMeshData();
    setProjectModifiedFlags(0x1, 1);
  }
  drRequestRedraw(0);
}
