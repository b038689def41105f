#pragma once
// The commands of the SEEP2D menu of the 2D mesh module and when each is enabled.
#include <vector>

enum spcommand : int {
  SP_CMD_ANALYSIS_OPTIONS = 37611, SP_CMD_CHECK_SIMULATION = 37612, SP_CMD_DELETE_BC = 37613,
  SP_CMD_DELETE_SIMULATION = 37614, SP_CMD_DISPLAY_OPTIONS = 37615, SP_CMD_FLUX_BC = 37616,
  SP_CMD_MATERIAL_PROPERTIES = 37617, SP_CMD_NEW_SIMULATION = 37618, SP_CMD_NODE_BC = 37619,
  SP_CMD_READ_SOLUTION = 37621, SP_CMD_RUN = 37622,
};

// The commands that have their handlers here (Check Simulation has the model checker's, enabled by the
// same rule as Run).
const std::vector<int>& spMenuCommands();
// "New Simulation..." with a 2D mesh, every other command with a 2D mesh and a simulation.
bool spIsMenuItemEnabled(int command);
