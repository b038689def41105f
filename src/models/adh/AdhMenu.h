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
// what it has selected. Run ADH and Read Solution stay greyed: ADH runs outside the program on the
// files a save writes, and its solutions are not read back.
const std::vector<int>& adMenuCommands();
bool adIsMenuItemEnabled(int command);

// Sets the enabling rules with the reasons of the greyed items, the handlers of New and Delete, and
// the ADH drawing.
void adInstallAdhCommands();
