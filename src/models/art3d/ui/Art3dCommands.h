#pragma once
// The ART3D menu of the 3D Grid module: the commands' handlers and when each is available.

// Command ids of the main frame.
enum Art3dCommand {
  ART_CMD_YIELD_COEFFICIENTS = 37262, ART_CMD_DEFINE_SPECIES = 37263, ART_CMD_DELETE_SIMULATION = 37264,
  ART_CMD_NEW_SIMULATION = 37265, ART_CMD_OUTPUT_CONTROL = 37266, ART_CMD_PARAMETERS = 37267,
  ART_CMD_READ_SOLUTION = 37269, ART_CMD_RUN = 37270, ART_CMD_GENERAL_OPTIONS = 37271, ART_CMD_VIEW_TOP = 37734,
  ART_CMD_VIEW_PROFILE = 37735, ART_CMD_VIEW_ISO_SURFACES = 37736, ART_CMD_CENTERLINE_PLOT = 37737
};

// Installs the simulation, the New Simulation dialog, the run dialogs and the menu's handlers and
// enable rules.
void artInstallArt3dCommands();
