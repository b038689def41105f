#pragma once
// A point layer of the GIS map becomes a 2D scatter set.
class GisMapLayer;

// One point per feature whose coordinates can be read, at its x, y and, when the geometry is
// z-aware, its z; labelled from the label field, one dataset per numeric field, each value from its
// point's own feature. The set is named after the layer and made active. False when no complete set
// was made: a layer without features or a first search without a cursor makes nothing and says
// nothing; no feature gives "Shapefile has no records"; a read that fails is told of and ends the
// conversion, keeping what was made.
bool scConvertGisLayerPointsToScatter(GisMapLayer& layer);
