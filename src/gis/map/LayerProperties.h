#pragma once
// "Properties..." of a GIS map layer item: the layer property sheet with the pages of its kind; when
// changes were applied the item takes the layer's name and its check box the layer's visibility.
#include <string>

#include "gis/map/MapWindows.h"

class aoLayer;
struct aoLayerRef;

// Feature layers all pages, raster layers the general page, TIN and drawing layers none.
aoPropertyPages aoPropertyPagesOf(const aoLayer& layer);
// Without a map "No map has been initialized!  Add data first!", without a layer "No layer data
// exists!".
void aoEditLayerProperties(aoLayerRef& ref);
// Empty without a layer.
std::string aoGetLayerName(const aoLayerRef& ref);
