#pragma once
// The shapefile layers in the running program: the GIS tree's commands (Add Shapefile Data..., Clear
// All Data, Attribute Table..., Join Table To Layer...; the last two also for the GIS map's layer
// items), the select tool's work on their shapes, their drawing, extents and deletion with the
// project's data.
#include "base/geom/Point3d.h"

enum : int {
  CMD_GIS_ADD_SHAPEFILE = 38557, CMD_GIS_CLEAR_ALL_DATA = 38603, CMD_GIS_ATTRIBUTE_TABLE = 40374,
  CMD_GIS_JOIN_TABLE = 40413,
};

// The select tool at the press (window pixels): outside the plan view, and for a drag of 2 pixels
// or less, a beep and nothing else; a click toggles the shapes within 8 pixels, a drag selects in its
// rectangle (additive with Shift).
void giSelectShapes(IntPoint2d click, bool dragged);

void giInstallShapefileCommands();
