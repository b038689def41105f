#pragma once
// The attribute tables of the GIS map's layers: opening a layer item's table (a raster layer's own
// window, or the feature table window, brought forward when it is open), marking the map's selection
// in the open tables, the table of a layer chosen from a list, and the list of a layer's fields.
#include <string>
#include <vector>

#include "gis/map/ComResult.h"

struct aoLayerRef;

// Without a map: "No map has been initialized!  Add data first!".
void aoShowAttributeTable(aoLayerRef& ref);
// Marks the selected features' rows in the layer's open table: 0 without a window or when marked, 1
// when the layer is no feature layer.
HRESULT aoShowSelectionInTable(aoLayerRef& ref);
// aoShowSelectionInTable for every GIS map layer item under the GIS root.
void aoRefreshAttributeTables();
// The table of the layer chosen in "Select a layer"; the window has no record.
HRESULT aoShowAttributeTableOfChosenLayer();
// The display table's field names and their type names; false when there is none.
bool aoListLayerFields(const aoLayerRef& ref, std::vector<std::string>& names, std::vector<std::string>& typeNames);
// Whether any feature of the GIS map is selected.
bool giAnyFeaturesSelected();
// Opens (or brings forward) the table of every layer that has selected features, their rows marked.
void giEditSelectedFeatures();
