/*
 * Replaces the 2D mesh by nodes made from the active scatter set. The old mesh is cleared first,
 * with the user's consent if it has nodes, then the nodes are built, and last comes the offer to
 * delete the set.
 */
#include "app/mesh/ConvertScatterToMeshNodes.h"

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/tree/Questions.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshgen/MeshFromScatter.h"
#include "geom/scatter/ScatterSet.h"
#include "wingui/redraw/RedrawRequests.h"

void bmConvertScatterTo2DMeshNodes() {
  if (me2DMesh().nodes.numNodes > 0) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Only one two D mesh can be displayed; delete existing mesh?", &ok);
    if (!ok) return;
  }
  daDelete2DMeshData();
  // The set is the source of the nodes, so the offer to delete it follows the build; a failed
  // build ends here and keeps the set.
  if (!bmBuild2DMeshNodesFromScatter()) return;
  bool deleteSet = false;
  utAskYesNo(MSG_WARNING, "Delete existing 2D scattered data?", &deleteSet, nullptr);
  scatterlisttype& list = scGet2DScatterList();
  if (deleteSet)
    if (scatterrec* set = scGetActiveScatterSet(list)) scDeleteScatterSet(list, set);
  mdSet2DMeshDispAttsChanged(true);
  drRequestRedraw(0);
  setProjectModifiedFlags(1, 1);
}

void meScatterPointsToMeshNodes() { bmConvertScatterTo2DMeshNodes(); }
