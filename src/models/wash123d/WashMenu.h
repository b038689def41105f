#pragma once
// The commands of the WASH123D menu and when each is enabled.
#include <vector>

enum wscommand : int {
  WS_CMD_NEW_SIMULATION = 37781, WS_CMD_DELETE_SIMULATION = 37782, WS_CMD_CHECK_SIMULATION = 37783,
  WS_CMD_RUN = 37784, WS_CMD_READ_SOLUTION = 37785, WS_CMD_GLOBAL_OPTIONS = 37787, WS_CMD_CHEMICALS = 37788,
  WS_CMD_SOLVER_OPTIONS = 37789, WS_CMD_ITERATION_PARAMETERS = 37790, WS_CMD_INITIAL_CONDITIONS = 37791,
  WS_CMD_MASS_TRACKING = 37792, WS_CMD_TIME_CONTROL = 37793, WS_CMD_OUTPUT_CONTROL = 37794,
  WS_CMD_FLUID_PROPERTIES = 37795, WS_CMD_MATERIAL_PROPERTIES = 37796, WS_CMD_STITCH_MESHES = 38440,
  WS_CMD_SNAP_2DMESH = 38706, WS_CMD_OBSERVATIONS = 38703, WS_CMD_CONVEYANCE_PIPES = 38678,
};

// The commands whose enabling rests on the simulation.
const std::vector<int>& wsMenuCommands();
// New Simulation always; Chemicals with 3D transport, Time Control when transient; the others with
// a simulation.
bool wsIsMenuItemEnabled(int command);
