/*
 * Connects the grid editing and grid frame commands to their handlers, enable rules and tool
 * editors. fdiInstallGridEditCommands does the registering; the small functions before it do the
 * work that needs more than one call. The callbacks look up the grid, frame or coverage each time
 * they run, so they hold no pointer that could outlive a deleted frame. Changes to the frame set
 * the project's modified flags here, after the call that made the change has reported success or
 * returned.
 */
#include "app/grid/ui/GridEditCommands.h"

#include <vector>

#include "app/grid/GridFrameProperties.h"
#include "app/grid/MapToGrid.h"
#include "app/grid/ui/CDlgCellProperties.h"
#include "app/grid/ui/CDlgGridFrame.h"
#include "app/grid/ui/CDlgRedistributeLays.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/tools/items/DataSetItemCommands.h"
#include "data/tree/ExplorerMenus.h"
#include "base/Messages.h"
#include "edit/tools/EditCommands.h"
#include "wingui/os/GuiThreadCall.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/GridSelections.h"
#include "edit/tools/GridContourLabels.h"
#include "edit/tools/GridFrameTool.h"
#include "edit/tools/GridInterfaceTools.h"
#include "geom/grid/GridFrame.h"
#include "geom/grid/GridFrameItem.h"
#include "geom/grid/GridRecord.h"
#include "map/features/CoverageList.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  CMD_NEW_GRID_FRAME = 37396,
  CMD_MAP_TO_2D_GRID = 37397,
  CMD_MAP_TO_3D_GRID = 37399,
  CMD_GRID_FRAME_PROPERTIES = 38309,
  CMD_FIT_TO_ACTIVE_COVERAGE = 38481,
  CMD_MERGE_2D_CELLS = 37150,
  CMD_MERGE_3D_CELLS = 37211,
  CMD_REDISTRIBUTE_LAYERS = 37733,
  CMD_MODFLOW_CELL_PROPERTIES = 37475,
  CMD_MODPATH_CELL_PROPERTIES = 37525,
  CMD_MT3D_CELL_PROPERTIES = 37556,
};
// The flags a change of the grid frame sets (bits 0x73F).
constexpr unsigned kFrameModified = 0x73F;

void fitFrameToActiveCoverage() {
  gridframerec* frame = gdGetGridFrame();
  // The enable rule of this command asks for an active coverage and not for a frame, so a missing
  // frame has to be caught here.
  if (!frame) return;
  gdFitGridFrameToActiveCoverage(*frame);
  // The frame's display is marked as changed before the redraw is requested, so that the redraw
  // shows the fitted frame.
  gdGridFrameDisp.SetDirty(1);
  setProjectModifiedFlags(kFrameModified, 1);
  drRequestRedraw(0);
}

bool mergeable(bool is2D) {
  const int tool = tnGetCurrentTool();
  if (is2D)
    return ge2DGrid().exists() && (tool == kToolSelect2DGridI || tool == kToolSelect2DGridJ) &&
           seCountSelected2DGridCells() > 0;
  // The range test counts on the ids of the I, J and K selection tools being consecutive; a tool
  // id added between them would enable merging too.
  return ge3DGrid().exists() && tool >= kToolSelect3DGridI && tool <= kToolSelect3DGridK &&
         seCountSelectedGridCells() > 0;
}

// Returns false with a message when nothing is selected or when the active material set belongs to
// a simulation. True means that the dialog was called for, not that anything was changed in it.
bool edit3DCellAttributes() {
  if (seCountSelectedGridCells() == 0) {
    utMessage(MSG_WARNING, kNoGridCellSelected);
    return false;
  }
  if (fdiActiveMaterialSetInSimulation()) {
    utMessage(MSG_INFO, "Simulation material sets cannot be altered");
    return false;
  }
  ouCallInGuiThread([] {
    fdiEditCellProperties(false);
    return 1;
  });
  return true;
}

// Properties... under Select grid frame, and under Select Objects while the frame is selected.
bool editGridFrame() {
  gridframerec* frame = gdGetGridFrame();
  if (!frame) return false;
  // The flags are set on OK alone, while the function returns true after Cancel as well, since a
  // frame was there to be edited.
  if (frame->EditProperties()) setProjectModifiedFlags(kFrameModified, 1);
  return true;
}

}  // namespace

void gdNewGridFrame() {
  if (gdCreateGridFrame()) setProjectModifiedFlags(kFrameModified, 1);
}

void fdiInstallGridEditCommands() {
  // The frame record's EditProperties reaches the dialog through this hook, so it has to be
  // installed before any of the Properties commands can open it.
  gdSetGridFrameDialog(gdRunGridFrameDialog);
  edInstallGridInterfaceTools();
  edInstallGridFrameTool();
  edInstallGridContourLabelTool();
  cmSetCommandHandler(CMD_NEW_GRID_FRAME, gdNewGridFrame);
  // The id is also Properties... of the explorer's dataset and array nodes: chosen from a node's menu,
  // the node answers it itself (the frame's node too).
  cmSetCommandHandler(CMD_GRID_FRAME_PROPERTIES, [] {
    if (ptRunningContextCommand()) {
      fnRunDataSetItemCommand(CMD_GRID_FRAME_PROPERTIES);
      return;
    }
    // No enable rule is set for this id here, so the handler itself copes with there being no
    // frame.
    if (gridframerec* frame = gdGetGridFrame(); frame && frame->EditProperties())
      setProjectModifiedFlags(kFrameModified, 1);
  });
  cmSetCommandHandler(CMD_FIT_TO_ACTIVE_COVERAGE, fitFrameToActiveCoverage);
  cmSetEnableRule(CMD_FIT_TO_ACTIVE_COVERAGE, [] { return feGetActiveCoverage() != nullptr; });
  // The explorer's context menu keeps its own command state, apart from the rule above. Both
  // conditions must stay the same, or the command would be offered in one menu and greyed in the
  // other.
  ptSetContextCommandState(CMD_FIT_TO_ACTIVE_COVERAGE, {[] { return feGetActiveCoverage() != nullptr; }, {}});
  cmSetCommandHandler(CMD_MAP_TO_2D_GRID, fdiCmdMapTo2DGrid);
  cmSetCommandHandler(CMD_MAP_TO_3D_GRID, fdiCmdMapTo3DGrid);
  // A grid comes from the active coverage's features or from the grid frame.
  for (int id : {CMD_MAP_TO_2D_GRID, CMD_MAP_TO_3D_GRID})
    cmSetEnableRule(id, [] { return feCoverageHasPointsOrArcs(feGetActiveCoverage()) || gdGetGridFrame() != nullptr; });
  cmSetCommandHandler(CMD_MERGE_2D_CELLS, geMergeCells);
  // Each merge command checks its own grid and its own selection tools, so selected 3D cells do
  // not enable the 2D merge.
  cmSetEnableRule(CMD_MERGE_2D_CELLS, [] { return mergeable(true); });
  cmSetCommandHandler(CMD_MERGE_3D_CELLS, geMergeCells3D);
  cmSetEnableRule(CMD_MERGE_3D_CELLS, [] { return mergeable(false); });
  cmSetCommandHandler(CMD_REDISTRIBUTE_LAYERS, geRedistributeLayers);
  // With a single layer the one fraction is 1 and there is nothing to share out, so at least two
  // layers are needed.
  cmSetEnableRule(CMD_REDISTRIBUTE_LAYERS, [] { return ge3DGrid().exists() && ge3DGrid().countZ > 1; });
  // The four 3D selection tools share one editor. The first function says whether the editor is
  // available at all; the check for selected cells comes later, in edit3DCellAttributes, so that
  // the user gets a message.
  for (const int tool : {kToolSelect3DGridCells, kToolSelect3DGridI, kToolSelect3DGridJ, kToolSelect3DGridK})
    seSetToolAttributesEditor(tool, [] { return ge3DGrid().exists(); }, edit3DCellAttributes);
  seSetToolAttributesEditor(kToolSelectGridFrame, [] { return gdGetGridFrame() != nullptr; }, editGridFrame);
  // Under Select Objects the map's features answer unless the frame is selected.
  seSetToolAttributesEditor(
      kToolSelectObjects, [] { return gdGetGridFrame() && gdGetGridFrame()->selected; }, editGridFrame);
  // MODFLOW and MODPATH open the cell dialog with the same argument as the selection tools do;
  // MT3D alone passes true.
  cmSetCommandHandler(CMD_MODFLOW_CELL_PROPERTIES, [] { fdiEditCellProperties(false); });
  cmSetCommandHandler(CMD_MODPATH_CELL_PROPERTIES, [] { fdiEditCellProperties(false); });
  cmSetCommandHandler(CMD_MT3D_CELL_PROPERTIES, [] { fdiEditCellProperties(true); });
  // The MT3D item's rule comes with the transport commands. The dialog edits the selected cells:
  // without a simulation it offers their material alone.
  for (int id : {CMD_MODFLOW_CELL_PROPERTIES, CMD_MODPATH_CELL_PROPERTIES})
    cmSetEnableRule(id, [] { return ge3DGrid().exists() && seCountSelectedGridCells() > 0; });
}
