#pragma once
// The polygons, arcs and points of the coverages that carry general heads, drains, rivers, specified flows,
// wells, streams and barriers, mapped to the cells they reach with their stress-period values.
#include <vector>

class ECovAtts;
class coveragerec;

// The 3D grid's number of layers.
int mfiGridLayers();
// The feature's first and last layer (from 1): the whole depth with "Auto assign layer" on, else
// "From layer" and "To layer" (the coverage's defaults when absent) kept inside the grid.
void mfiGetFeatureLayerRange(int& to, const ECovAtts& atts, int kind, int featureId, int layers, int& from);

// Polygons first, with their cell properties (zone codes into the IBOUND array), then per coverage
// its barriers, stream arcs, other arcs and points; wells whose screens do not fit the grid are named in the
// well-screen warnings after all coverages.
void mfiMapSourcesSinks(const std::vector<coveragerec*>& coverages, std::vector<int>& ibound);
