/*
 * Asking, deleting and finishing are separate steps: a caller must itself stop when the
 * confirmation returns false, and call meFinishMeshEdit once its nodes and elements are final.
 */
#include "geom/mesh/edit/MeshEditFinish.h"

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/DataSetLifecycle.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/redraw/RedrawRequests.h"

bool meConfirmDataSetLoss(meshrec& mesh, const char* question) {
  // One scalar and no vector dataset pass without a question; one of each makes 2 and asks.
  if (mesh.nodes.scalarDataSets.count() + mesh.nodes.vectorDataSets.count() <= 1) return true;
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, question, &ok);
  return ok;
}

void meDeleteMeshDataSets(meshrec& mesh) {
  fnDeleteFunctionList(mesh.nodes.scalarDataSets);
  fnDeleteFunctionList(mesh.nodes.vectorDataSets);
}

void meFinishMeshEdit(meshrec& mesh) {
  // With 90 nodes and a highest id of 100 the ids have gaps. Closing them must precede the
  // elevation build below; a mesh with subdomains keeps its ids.
  if (!mesh.subdomains && mesh.nodes.maxNodeId != mesh.nodes.numNodes) noRenumberNodes(&mesh.nodes);
  mesh.UpdateIds();
  if (mesh.nodes.numNodes > 0) {
    mesh.GetTreeItem();
    noBuildNodeElevationFunction(&mesh);
  }
  if (mesh.moduleKind == 3) {
    // The edit may have freed the element the point search remembers.
    meForgetRememberedHandle();
    mdSet2DMeshDispAttsChanged(true);
  } else {
    mdSet3DMeshDispAttsChanged(true);
  }
  setProjectModifiedFlags(0x1, 1);
  drRequestRedraw(0);
}
