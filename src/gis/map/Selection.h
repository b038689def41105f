#pragma once
// Selecting features of the GIS map's layers: the interactive selection method, the selection
// environment's set-up and search distance, the options the "Selection Options" dialog edits,
// clearing the selection, and Select By Attributes.
#include <cstdint>

#include "gis/map/ComResult.h"

// The method of the command (0 new, 1 add, 2 remove, 3 select from).
HRESULT aoSetSelectionMethod(int method);
void aoInitSelectionEnvironment();
// The tolerance in pixels as a distance in map units, given to the environment and kept in the record.
void aoUpdateSearchDistance();
HRESULT aoClearSelectedFeatures();
// -1 does nothing; otherwise as aoClearSelectedFeatures, redrawing at once only when non-zero.
HRESULT aoClearSelection(int redraw);
HRESULT aoSelectByAttributes();

// What the options dialog shows and sets.
struct aoSelectionOptionValues {
  int relation = 1;
  int tolerance = 3;
  std::uint32_t colour = 0;
};
// The environment's current options (setting it up first when the record lacks it).
aoSelectionOptionValues aoReadSelectionOptions();
// The dialog's OK: the relation for areas, lines and points, the tolerance (when the record is set
// up) and the colour.
void aoApplySelectionOptions(const aoSelectionOptionValues& options);
