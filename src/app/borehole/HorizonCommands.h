#pragma once
// Auto-Assign Horizons and the Horizons editor command: which boreholes they act on and the
// preferences the auto-assignment starts from. The windows come from the caller.
#include <vector>

#include "geom/borehole/horizons/AutoAssignHorizons.h"
#include "geom/borehole/horizons/HorizonsEditorModel.h"

enum HorizonCommandId { CMD_EDIT_HORIZONS = 38286, CMD_AUTO_ASSIGN_HORIZONS = 38513 };

// The auto-assign block of the borehole preferences.
EAutoHorSettings bhAutoHorPreferences();
// From the explorer's menu, or with no borehole selected: every borehole under the borehole root;
// else the selected boreholes.
std::vector<boreholerec*> bhAutoAssignBoreholes();
// From the explorer: its selected boreholes and those under its first selected borehole folder;
// else the selected boreholes.
std::vector<boreholerec*> bhEditHorizonsBoreholes();

using bhHorizonsEditorRunner = bool (*)(const EHorizonTable& table, EHorizonTable& accepted);
void bhInstallHorizonCommands(EAutoHorDialogs& dialogs, bhHorizonsEditorRunner editor);
