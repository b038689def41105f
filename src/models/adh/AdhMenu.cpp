#include "models/adh/AdhMenu.h"

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/MeshNodeSelections.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/adh/AdhDrawing.h"
#include "models/adh/AdhSimulation.h"
#include "models/femwater/FemwaterSimulation.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

const std::vector<int>& adMenuCommands() {
  static const std::vector<int> commands{
      AD_CMD_NEW_SIMULATION, AD_CMD_DELETE_SIMULATION,  AD_CMD_RUN,       AD_CMD_READ_SOLUTION,
      AD_CMD_DISPLAY_OPTIONS, AD_CMD_ANALYSIS_OPTIONS, AD_CMD_CREATE_SET, AD_CMD_VIEW_SETS,
      AD_CMD_BOUNDARY_CONDITIONS, AD_CMD_NODE_PROPERTIES};
  return commands;
}

namespace {

bool nodeToolWithNodes() {
  const int tool = tnGetCurrentTool();
  return (tool == kToolSelect3DMeshNodes || tool == kToolSelect3DMeshBoundaryNodes) &&
         !seSelectedMeshNodes(me3DMesh()).empty();
}

bool toolHasSetMembers() {
  switch (tnGetCurrentTool()) {
    case kToolSelect3DMeshBoundaryFaces: return seCountSelectedBoundaryFaces() > 0;
    case kToolSelect3DMeshNodeStrings: return !meGet3DNodeStrings().empty();
    default: return nodeToolWithNodes();
  }
}

}  // namespace

bool adIsMenuItemEnabled(int command) {
  const bool mesh = me3DMesh().nodes.numNodes > 0;
  const bool femwater = fwSimulationExists();
  switch (command) {
    case AD_CMD_NEW_SIMULATION: return !femwater;
    case AD_CMD_RUN: return adSimulationExists() && !femwater;
    case AD_CMD_VIEW_SETS:
    case AD_CMD_BOUNDARY_CONDITIONS: return mesh && !femwater && adAnySetExists();
    case AD_CMD_CREATE_SET: return mesh && !femwater && adSimulationExists() && toolHasSetMembers();
    case AD_CMD_NODE_PROPERTIES: return mesh && !femwater && adSimulationExists() && nodeToolWithNodes();
    default: return mesh && adSimulationExists();
  }
}

void adRunCommand() {
  if (testProjectModifiedFlags(PM_ADH)) {
    ouBeep();
    const int answer = utMessageYesNoCancel(
        MSG_WARNING, "You have not saved your changes.  Do you want to save them before running ADH?");
    if (answer < 0) return;
    if (answer == 1) daSaveProject(false);
  }
  adRunADH();
}

void adInstallAdhCommands() {
  adInstallAdhDrawing();
  for (int command : adMenuCommands()) cmSetEnableRule(command, [command] { return adIsMenuItemEnabled(command); });
  cmSetCommandHandler(AD_CMD_NEW_SIMULATION, [] {
    adNewSimulation();
    drRequestRedraw(0);
  });
  cmSetCommandHandler(AD_CMD_DELETE_SIMULATION, [] {
    adDeleteSimulation();
    setProjectModifiedFlags(PM_ADH, 1);
    drRequestRedraw(0);
  });
  cmSetCommandHandler(AD_CMD_RUN, adRunCommand);
  cmSetCommandHandler(AD_CMD_READ_SOLUTION, adReadSolution);
}
