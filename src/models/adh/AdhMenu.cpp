/*
 * Decides when the ADH menu items are enabled and connects the menu to the simulation.
 * adIsMenuItemEnabled works from the mesh, the FEMWATER and ADH simulations and the current tool's
 * selection, and keeps no state of its own. adInstallAdhCommands registers it as the rule of each
 * listed command, then adds the handlers and the reasons shown for greyed items.
 */
#include "models/adh/AdhMenu.h"

#include <string>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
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

// Node strings count as soon as the mesh has one, selected or not, whereas faces and nodes must be
// selected. A tool of no listed kind ends in nodeToolWithNodes, which answers false for it.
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
    // A new simulation needs no mesh; the flag array then stays absent until there are nodes.
    case AD_CMD_NEW_SIMULATION: return !femwater;
    case AD_CMD_RUN:
    case AD_CMD_READ_SOLUTION: return false;
    case AD_CMD_VIEW_SETS:
    case AD_CMD_BOUNDARY_CONDITIONS: return mesh && !femwater && adAnySetExists();
    case AD_CMD_CREATE_SET: return mesh && !femwater && adSimulationExists() && toolHasSetMembers();
    case AD_CMD_NODE_PROPERTIES: return mesh && !femwater && adSimulationExists() && nodeToolWithNodes();
    // Delete and the two option dialogs land here, so they are greyed while the mesh has no nodes,
    // even if a simulation exists.
    default: return mesh && adSimulationExists();
  }
}

void adInstallAdhCommands() {
  adInstallAdhDrawing();
  adInstallProjectReset();
  // The command is captured by value because the rule outlives the loop variable.
  for (int command : adMenuCommands()) cmSetEnableRule(command, [command] { return adIsMenuItemEnabled(command); });
  cmSetCommandHandler(AD_CMD_NEW_SIMULATION, [] {
    adNewSimulation();
    drRequestRedraw(0);
  });
  cmSetCommandHandler(AD_CMD_DELETE_SIMULATION, [] {
    adDeleteSimulation();
    // adDeleteSimulation leaves the modified flag alone, since the project reset calls it too, so
    // the handler sets it. adNewSimulation sets the flag itself.
    setProjectModifiedFlags(PM_ADH, 1);
    drRequestRedraw(0);
  });
  cmSetGreyedReason(AD_CMD_RUN,
                    [] { return std::string("ADH is run outside the program, on the files File > Save writes."); });
  cmSetGreyedReason(AD_CMD_READ_SOLUTION, [] { return std::string("ADH solutions are not read by the program."); });
  cmSetGreyedReason(AD_CMD_NEW_SIMULATION, [] {
    return std::string(fwSimulationExists() ? "The 3D mesh has a FEMWATER simulation: an ADH one cannot join it."
                                            : "");
  });
}
