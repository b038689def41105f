#pragma once
// What the main frame asks of the GIS module: whether the map is ready and why not, whether features
// are selected, which selection method is current, the extent of the visible layers, and the selection
// options dialog.
#include <string>

#include "base/geom/Point3d.h"
#include "gis/map/ComResult.h"

bool aoMapReady();
// Why a command of the GIS map is greyed: the switch is off, or the map holds no data; empty when
// the map is ready. The GIS map holds layers only once "Enable ArcObjects" is ticked, since that
// switch moves the module's own shapefile layers into it.
std::string aoMapCommandReason();
bool aoHasSelectedFeatures();
// For the commands 40312 to 40315: whether the command's method is the current one.
bool aoIsSelectionMethod(int commandId);
// Runs its work on the UI thread. E_FAIL without layers or without a visible extent (both points
// then 0, 0, 0 unless there was no map or layer, when they are left as they are).
HRESULT aoVisibleLayersExtent(Point3d& minimum, Point3d& maximum);
void aoSelectionOptions();

// The selection method commands.
enum : int {
  CMD_GIS_CREATE_NEW_SELECTION = 40312, CMD_GIS_ADD_TO_SELECTION = 40313, CMD_GIS_REMOVE_FROM_SELECTION = 40314,
  CMD_GIS_SELECT_FROM_SELECTION = 40315,
};
