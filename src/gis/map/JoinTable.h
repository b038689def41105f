#pragma once
// "Join Table To Layer..." of a GIS map layer: a table chosen in the data browser (a ".dbf", a ".csv",
// a GeoPackage table: anything OGR reads as a table) joins the layer's features in memory on one field
// of each, chosen in turn; the table stays among the map's stand-alone tables.
#include "gis/map/ComResult.h"

struct aoLayerRef;

// 0 joined, or cancelled before any change (a feature class chosen instead of a table among them);
// 1 cancelled at a field (the table is taken out of the map again); E_FAIL without a layer or a map
// (with a beep), or when the table does not open or a chosen field is not found (the layer unchanged).
HRESULT aoJoinTableToLayer(aoLayerRef* ref);
// The same for a layer first chosen in "Select a layer"; 0 when none is chosen.
HRESULT aoJoinTableToChosenLayer();
