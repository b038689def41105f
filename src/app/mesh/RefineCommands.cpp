/*
 * Runs Refine Elements for the 3D and the 2D mesh. Both ask their questions first, then delete the
 * mesh's datasets, refine, recompute the zone centroids and end in meFinishMeshEdit. The 3D
 * command also takes its options from an installed dialog, picks one of five passes by them, and
 * renews or discards what still refers to the old elements.
 */
#include "app/mesh/RefineCommands.h"

#include <utility>

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/geometry/TriList.h"
#include "core/project/ProjectState.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshEditFinish.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MaterialZoneCentroids.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/CoarseRefinement.h"
#include "geom/meshrefine/FineRefinement.h"
#include "geom/meshrefine/Refine2D.h"
#include "geom/meshrefine/RefinementOptions.h"
#include "geom/meshrefine/TransitionArray.h"
#include "geom/meshrefine/VerticalColumnRefinement.h"
#include "geom/meshrefine/VerticalColumns.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/observations/FlowObservationFiles.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { CMD_REFINE_3D = 37469, CMD_REFINE_2D = 37892 };

constexpr char kDataSetLoss[] = "Refining elements will delete all data sets.";

// The FEMWATER boundary conditions name nodes and faces of the mesh about to change.
bool confirmFemwaterLoss() {
  // With no simulation there is nothing to lose, so the user is not asked.
  if (!fwSimulationExists()) return true;
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, "Refining elements will delete all FEMWATER boundary conditions.", &ok);
  return ok;
}

std::function<bool()>& refineCommandsOptionsDialog() {
  static std::function<bool()> dialog;
  return dialog;
}

// The pass the options name; its failure has been reported already.
void runChosenPass() {
  // The order of the tests matters, since the first match wins. Type 1 with method 1 runs the pass
  // for selected elements when mrElementsToRefine is 1 and mriRefineAll3DElementsFine when it is
  // 0; type 2 with 0 falls through to the last.
  if (mrRefinementType == 0) {
    mriRefineVerticalColumn();
  } else if (mrRefinementType == 1 && mrRefinementMethod == 0) {
    mriRefineAll3DElementsToTetsCoarse(7, false);
  } else if (mrElementsToRefine == 1) {
    mriRefineSelected3DElementsFineAndRetainTypes();
  } else if (mrRefinementType == 1) {
    mriRefineAll3DElementsFine();
  } else {
    mriRefineAll3DElementsFineAndRetainTypes();
  }
}

}  // namespace

void mrRefine3DMesh() {
  meshrec& mesh = me3DMesh();
  if (!meConfirmDataSetLoss(mesh, kDataSetLoss) || !confirmFemwaterLoss()) return;
  // The first pair of parentheses fetches the stored dialog, the second runs it. Without a dialog
  // the command ends as on Cancel, before anything is deleted.
  if (!refineCommandsOptionsDialog() || !refineCommandsOptionsDialog()()) {
    drRequestRedraw(0);
    return;
  }
  // The zones' triangle lists describe the elements about to be replaced, so they are freed before
  // the pass runs.
  for (materialzone* zone = mesh.materialZones.get(); zone; zone = zone->next.get()) soFreeTriList(zone->trilist);
  meDeleteMeshDataSets(mesh);
  runChosenPass();
  // Both hold working data of a refinement. They are emptied whichever pass ran, so the next run
  // does not start with entries from this one.
  mriColumnElementList().clear();
  mriEmptyTransitionArray();
  // The boundary lists named replaced elements; the FEMWATER conditions on them go, as asked.
  bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
  mesh.boundaryListsCurrent = false;
  mesh.shellListCurrent = false;
  // Has to follow the pass, as the centroids are taken from the new elements.
  mlComputeMaterialzoneCentroids(mesh.elements, mesh.materialZones, mesh.numMaterialZones);
  // The observation points' cached weights in the old elements no longer hold.
  obDeleteFlowObsFiles();
  setProjectModifiedFlags(32, 1);
  meFinishMeshEdit(mesh);
}

void mrRefine2DMesh() {
  meshrec& mesh = me2DMesh();
  // The whole-mesh question comes first: its Cancel must leave the datasets as they were.
  if (!mriSelectAllWhenNoneSelected()) return;
  if (!meConfirmDataSetLoss(mesh, kDataSetLoss)) return;
  mdSet2DMeshDispAttsChanged(true);
  meDeleteMeshDataSets(mesh);
  mrRefine2DM();
  mlComputeMaterialzoneCentroids(mesh.elements, mesh.materialZones, mesh.numMaterialZones);
  meFinishMeshEdit(mesh);
}

void mrSetRefineOptionsDialog(std::function<bool()> dialog) { refineCommandsOptionsDialog() = std::move(dialog); }

void mrRefineElements() { mrRefine2DMesh(); }

void mrRefineElements3D() { mrRefine3DMesh(); }

void mrInstallRefineCommands() {
  cmSetCommandHandler(CMD_REFINE_3D, mrRefineElements3D);
  // Evaluated on each query, so the command follows the mesh as nodes are added or deleted.
  cmSetEnableRule(CMD_REFINE_3D, [] { return me3DMesh().nodes.numNodes > 0; });
  cmSetCommandHandler(CMD_REFINE_2D, mrRefineElements);
  cmSetEnableRule(CMD_REFINE_2D, [] { return me2DMesh().nodes.numNodes > 0; });
}
