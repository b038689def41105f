/*
 * Assigns FEMWATER boundary conditions and point sources to the selected nodes, faces or wells.
 * Each assignment collects the selection, builds an attribute table from it, lets a dialog edit a
 * working table, and applies that table only after OK. Point sources belong to wells, so selected
 * nodes are first given wells, which are selected for the length of the dialog.
 */
#include "models/femwater/ui/FemwaterBcAssignment.h"

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/BoundaryNodeSelections.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterBcTables.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/ui/CDlgFPropFwFaceBc.h"
#include "models/femwater/ui/CDlgFPropFwNodeBc.h"
#include "models/femwater/ui/CDlgFPropFwPointSourceBc.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The display attributes are marked dirty before the redraw is requested, so that the new values
// are drawn.
void redrawValues() {
  fwSetDisplayAttsDirty(1);
  drRequestRedraw(0);
}

// The first well at each selected node, made when there is none, is selected. False on out of memory.
bool selectWellsAtSelectedNodes() {
  meshrec& mesh = me3DMesh();
  for (noderec* node : fwSelectedNodes()) {
    // The well list is searched from its head for each node; a null well after the loop means that
    // the node has none yet.
    fwwellrec* well = mesh.fwWells;
    while (well && well->node != node) well = well->next;
    if (!well) {
      fwNewWell(well);
      if (!well) return false;
      well->node = node;
    }
    well->selected = true;
  }
  return true;
}

}  // namespace

void fwiAssignNodeBC() {
  // The same vector serves to build the table and to apply it, so it must not be collected again
  // after the dialog, when the rows might no longer match the nodes.
  const std::vector<noderec*> nodes = fwSelectedNodes();
  const EAttTable table = fwBuildNodeBcTable(nodes, fwRecord().simulationType);
  CDlgFPropFwNodeBc dialog(&table);
  dialog.SetTitle("FEMWATER Node BC");
  if (dialog.DoModal() != 1) return;
  if (fwApplyNodeBcTable(*dialog.GetWorkingTable(), nodes)) redrawValues();
}

void fwiAssignFaceBC() {
  const std::vector<bdfacerec*> faces = fwSelectedBoundaryFaces();
  const EAttTable table = fwBuildFaceBcTable(faces, fwRecord().simulationType);
  CDlgFPropFwFaceBc dialog(&table);
  dialog.SetTitle("FEMWATER Face BC");
  if (dialog.DoModal() != 1) return;
  if (fwApplyFaceBcTable(*dialog.GetWorkingTable(), faces)) redrawValues();
}

int fwiAssignPointSourceBC() {
  const int tool = tnGetCurrentTool();
  meshrec& mesh = me3DMesh();
  const bool nodeTool = tool == kToolSelect3DMeshBoundaryNodes || tool == kToolSelect3DMeshNodes;
  if ((nodeTool && fwSelectedNodes().empty()) || (tool == kToolSelect3DMeshWells && !mesh.fwWells)) {
    utMessage(MSG_WARNING, std::string("You must first select a node or well to assign ") + "boundary conditions.");
    return 1;
  }
  // This has to come before fwSelectedWells, which would otherwise miss the wells of the selected
  // nodes.
  if (!selectWellsAtSelectedNodes()) return 1;
  const femwaterrec& r = fwRecord();
  const bool transient = r.steadyTransient == 1;
  const std::vector<fwwellrec*> wells = fwSelectedWells();
  const EAttTable table = fwBuildWellBcTable(wells, r.simulationType, transient);
  CDlgFPropFwPointSourceBc dialog(&table, transient);
  dialog.SetTitle("Point Source/Sink BC");
  if (dialog.DoModal() == 1 && fwApplyWellBcTable(*dialog.GetWorkingTable(), wells))
    setProjectModifiedFlags(PM_FEMWATER, 1);
  // Outside the well tool the wells were selected only for the dialog, so the selection is cleared
  // again, after Cancel too.
  if (tool != kToolSelect3DMeshWells)
    for (fwwellrec* well = mesh.fwWells; well; well = well->next) well->selected = false;
  // The display is refreshed whatever the dialog returned, since wells may have been made before
  // it opened.
  mdSet3DMeshDispAttsChanged(true);
  fwDispAtts().wells.SetDirty(1);
  drRequestRedraw(0);
  return 0;
}

void fwAssignBoundaryBC() {
  // Nodes take precedence: with both a boundary node and a boundary face selected, only the node
  // dialog opens.
  if (seGetFirstSelectedBoundaryNode()) {
    fwiAssignNodeBC();
  } else if (seGetFirstSelectedBoundaryFace()) {
    fwiAssignFaceBC();
  } else {
    utMessage(MSG_WARNING, "You must select some type of boundary.");
    return;
  }
  setProjectModifiedFlags(PM_FEMWATER, 1);
}
