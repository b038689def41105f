/*
 * Lists the menu commands and decides from the current simulation's state which are enabled.
 */
#include "models/wash123d/WashMenu.h"

#include "models/wash123d/WashSimulation.h"

const std::vector<int>& wsMenuCommands() {
  static const std::vector<int> commands{
      WS_CMD_NEW_SIMULATION,   WS_CMD_DELETE_SIMULATION,      WS_CMD_CHECK_SIMULATION,  WS_CMD_RUN,
      WS_CMD_READ_SOLUTION,    WS_CMD_GLOBAL_OPTIONS,         WS_CMD_CHEMICALS,         WS_CMD_SOLVER_OPTIONS,
      WS_CMD_ITERATION_PARAMETERS, WS_CMD_INITIAL_CONDITIONS, WS_CMD_MASS_TRACKING,     WS_CMD_TIME_CONTROL,
      WS_CMD_OUTPUT_CONTROL,   WS_CMD_FLUID_PROPERTIES,       WS_CMD_MATERIAL_PROPERTIES, WS_CMD_OBSERVATIONS,
      WS_CMD_CONVEYANCE_PIPES,
  };
  return commands;
}

bool wsIsMenuItemEnabled(int command) {
  switch (command) {
    case WS_CMD_NEW_SIMULATION: return true;
    // The existence test comes first, so the transport setting is not asked for without a
    // simulation.
    case WS_CMD_CHEMICALS: return wsSimulationExists() && wsIs3DTransportOn();
    case WS_CMD_TIME_CONTROL: return wsSimulationExists() && wsIsTransient();
    // Stitch Meshes and Snap 2D Mesh, absent from wsMenuCommands, also land here if asked about.
    default: return wsSimulationExists();
  }
}
