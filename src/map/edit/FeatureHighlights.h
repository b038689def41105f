#pragma once
// The selected look of the feature objects of the active coverage: points, nodes and vertices
// marked, arcs and the arcs of groups drawn over, polygons filled with their holes left open.
struct fpolyrec;

// The outside loop filled minus every hole, in the current colour and raster operation. The flag is
// not used.
void dpDrawFilledPolygon(const fpolyrec* polygon, bool flag);
// The filled polygon in the highlight state (entered here with the flag, else the caller's).
void dpHighlightFeaturePolygon(const fpolyrec* polygon, bool xorFlag);
// The selection's feature highlights find their objects by id in the active coverage, and the
// selected objects of the active coverage join the drawing of the selections; start-up calls it.
void feInstallFeatureHighlights();
