#pragma once
// Selecting features of the GIS map with the GIS tools: every feature in the view ("Select All"),
// and the features at a clicked point (within the search tolerance) or inside a dragged rectangle,
// added to the selection while Shift is held. Each selection is marked in the open attribute tables.
#include "gis/map/ComResult.h"

class aoGeometry;
class aoMap;
struct aoSelectionEnvironmentObject;

// Selects, in each selectable feature layer, the features that the shape has the environment's
// relation to (its own relation for areas, lines and points), combined by its method.
void aoSelectByShape(aoMap& map, const aoGeometry& shape, const aoSelectionEnvironmentObject& environment);
// E_FAIL without a map. The selection environment's record is left as it is.
HRESULT aoSelectAllFeatures();
// x, y: window pixels. Without a map nothing happens; a drag that stays a click only beeps.
void aoSelectFeaturesAt(int x, int y, bool dragged);
