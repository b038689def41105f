#pragma once
// The commands of the FEMWATER menu and when each is enabled.
#include <vector>

enum fwcommand : int {
  FW_CMD_ASSIGN_BC = 37409, FW_CMD_BC_DISPLAY_OPTIONS = 37410, FW_CMD_CHECK_SIMULATION = 37414,
  FW_CMD_DELETE_BC = 37415, FW_CMD_DELETE_SIMULATION = 37416, FW_CMD_FLUID_PROPERTIES = 37417,
  FW_CMD_GEOMETRY_FILE = 37418, FW_CMD_INITIAL_CONDITIONS = 37419, FW_CMD_ITERATION_PARAMETERS = 37420,
  FW_CMD_MATERIAL_PROPERTIES = 37421, FW_CMD_NEW_SIMULATION = 37422, FW_CMD_OUTPUT_CONTROL = 37424,
  FW_CMD_PARTICLE_TRACKING = 37425, FW_CMD_POINT_SOURCE_BC = 37426, FW_CMD_READ_SOLUTION = 37429,
  FW_CMD_RUN = 37431, FW_CMD_RUN_OPTIONS = 37432, FW_CMD_TIME_CONTROL = 37435, FW_CMD_TITLES = 37436,
  FW_CMD_VARIABLE_BC_OPTIONS = 37437,
  // Of the Particle Tracking menu of the 3D mesh module; enabled like the FEMWATER items, but at wells
  // always.
  FW_CMD_PARTICLE_DISPLAY_OPTIONS = 37747, FW_CMD_UPDATE_PATHLINES = 37749, FW_CMD_PARTICLES_AT_WELLS = 37750,
  FW_CMD_PARTICLES_AT_ELEMENTS = 37751, FW_CMD_PARTICLES_AT_FACES = 37752,
};

// The commands whose enabling follows fwIsMenuItemEnabled: every item of the menu but Run (always
// enabled), Point Source/Sink BC (which needs a selection) and Check Simulation (the model checker's,
// by the same rule).
const std::vector<int>& fwMenuCommands();
// "New Simulation..." needs a 3D mesh; the others a 3D mesh and a simulation, "Particle Tracking..."
// also a run with transport and "Time Control..." a transient run.
bool fwIsMenuItemEnabled(int command);
