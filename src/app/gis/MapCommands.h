#pragma once
// The GIS map in the running program: the GIS and Selection menu commands and the GIS layer items'
// commands with their enabling, Select All and the select tools over the map, the map's drawing in
// the display pass, its extent among the data extents, identify for the GIS tool, and its clearing
// with the project's data.
#include "base/geom/Point3d.h"

enum : int {
  CMD_GIS_ENABLE_ARCOBJECTS = 40432, CMD_GIS_ADD_DATA = 37864, CMD_GIS_DELETE_LAYERS = 40350,
  CMD_GIS_LAYER_PROPERTIES = 40375, CMD_GIS_MAP_PROPERTIES = 40377, CMD_GIS_SELECT_BY_ATTRIBUTES = 40309,
  CMD_GIS_CLEAR_SELECTED_FEATURES = 40308, CMD_GIS_SELECTION_OPTIONS = 40311, CMD_GIS_VISIBLE_LAYERS = 40348,
  CMD_GIS_SELECTABLE_LAYERS = 40349, CMD_GIS_ZOOM_TO_LAYER = 38561, CMD_GIS_LAYER_TRANSPARENCY = 38559,
  CMD_GIS_SELECT_BY_LOCATION = 40307,
};

// The Select Features and Select Elements tools at a press in plan view: the GIS map's features when
// the map is ready, else the module's own shapefile layers.
void giSelectWithGisTool(IntPoint2d click, bool dragged);

// GIS > Add Data... and Delete Layer(s)...: the map's layers are saved with the project, so a change
// in their number marks it modified.
void giAddData();
void giDeleteLayers();

void giInstallMapCommands();
