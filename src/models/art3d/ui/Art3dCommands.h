#pragma once
// The ART3D menu of the 3D Grid module: the commands' handlers and when each is available.

// Command ids of the main frame.
enum Art3dCommand {
  ART_CMD_YIELD_COEFFICIENTS = 37262, ART_CMD_DEFINE_SPECIES = 37263, ART_CMD_DELETE_SIMULATION = 37264,
  ART_CMD_NEW_SIMULATION = 37265, ART_CMD_OUTPUT_CONTROL = 37266, ART_CMD_PARAMETERS = 37267,
  ART_CMD_GENERAL_OPTIONS = 37271
};

// Installs the simulation, the New Simulation dialog and the menu's handlers and enable rules.
void artInstallArt3dCommands();
