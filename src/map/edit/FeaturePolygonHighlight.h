#pragma once
// Feature polygons drawn filled with their holes left open: the selected look of a polygon of the
// active coverage.
struct fpolyrec;

// The outside loop filled minus every hole, in the current colour and raster operation. The flag is
// not used.
void dpDrawFilledPolygon(const fpolyrec* polygon, bool flag);
// The filled polygon in the highlight state (entered here with the flag, else the caller's).
void dpHighlightFeaturePolygon(const fpolyrec* polygon, bool xorFlag);
// The selection's polygon highlight finds the polygon by id in the active coverage, and the selected
// polygons of the active coverage join the drawing of the selections; start-up calls it.
void feInstallFeaturePolygonHighlight();
