#pragma once
// A point shapefile read by the program's own shapefile classes becomes a 2D scatter set.
class GisShapefile;

// One point per shape at the x, y of its first point and z 0, labelled from the label field, and
// one dataset per numeric field; the set is named after the shapefile and made active. Shapes
// without points are passed over. False (after "Shapefile has no records" when the file has no
// shape) when no complete set was made.
bool scConvertShapefilePointsToScatter(const GisShapefile& shapefile);
