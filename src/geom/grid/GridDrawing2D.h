#pragma once
// Drawing the 2D grid's faces, cell edges, nodes and the outline of its active part into their
// display lists.
struct gridcellrec;

// Every visible node as a point marker: active ones with the "Node" attribute, inactive ones with
// the "Inactive Cell" attribute while inactive cells are shown.
void gdDrawAll2DNodes();
// The sides of the active cells that face no active cell, in the current attribute.
void gdDrawAll2DGridBoundary();
// Those sides of one cell.
void gdiDraw2DCellBoundaryEdges(const gridcellrec* cell);
void gdDrawPointMarker(double x, double y, double z);
// The visible cells filled, active ones in their material's colour and pattern, inactive ones in
// the "Inactive Cell" attribute while inactive cells are shown; each corner carries its node's
// value. While a colour fill is prepared, only the active faces go into it, to be shaded by its
// passes. Stops when *abort is set.
void gdDrawAll2DCellFaces(bool* abort);
// The visible cells' edges zone by zone, in the zones' order: the inactive zone with the "Inactive
// Cell" attribute, the others with the "Cell" attribute in the colour the edge colouring picks. A side
// two cells of a zone share is drawn once, by the first of them. True when stopped for Escape.
bool gdDisplay2DGridCells();
