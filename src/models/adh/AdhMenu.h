#pragma once
// The commands of the ADH menu of the 3D mesh module and when each is enabled. A FEMWATER simulation
// and the ADH simulation exclude each other on the 3D mesh.
#include <vector>

enum adcommand : int {
  AD_CMD_NEW_SIMULATION = 38690, AD_CMD_DELETE_SIMULATION = 38691, AD_CMD_RUN = 38692,
  AD_CMD_READ_SOLUTION = 38693, AD_CMD_DISPLAY_OPTIONS = 38694, AD_CMD_ANALYSIS_OPTIONS = 38695,
  AD_CMD_CREATE_SET = 38696, AD_CMD_VIEW_SETS = 38697, AD_CMD_BOUNDARY_CONDITIONS = 38698,
  AD_CMD_NODE_PROPERTIES = 38699,
};

// Every command of the menu; Create Set and Node Properties also follow the current 3D mesh tool and
// what it has selected.
const std::vector<int>& adMenuCommands();
bool adIsMenuItemEnabled(int command);

// "Run ADH": with unsaved ADH changes asks whether to save first (Cancel stops, Yes saves), then runs.
void adRunCommand();
// Sets the enabling rules, the handlers of New, Delete, Run and Read Solution, and the ADH drawing.
void adInstallAdhCommands();
