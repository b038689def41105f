/*
 * Lists the commands handled here and decides from the mesh and simulation state which are
 * enabled.
 */
#include "models/seep2d/Seep2dMenu.h"

#include "models/seep2d/Seep2dSimulation.h"

const std::vector<int>& spMenuCommands() {
  static const std::vector<int> commands{
      SP_CMD_NEW_SIMULATION, SP_CMD_DELETE_SIMULATION, SP_CMD_ANALYSIS_OPTIONS, SP_CMD_NODE_BC,
      SP_CMD_FLUX_BC,        SP_CMD_DELETE_BC,         SP_CMD_MATERIAL_PROPERTIES, SP_CMD_RUN,
      SP_CMD_READ_SOLUTION,  SP_CMD_DISPLAY_OPTIONS};
  return commands;
}

bool spIsMenuItemEnabled(int command) {
  // With a mesh but no simulation, this is the one command that gives true.
  if (command == SP_CMD_NEW_SIMULATION) return spMeshExists();
  return spMeshExists() && spSimulationExists();
}
