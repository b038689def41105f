#pragma once
// The grids' row, column and node tools and the 3D cell under the cursor: the 2D grid's "Select i"
// and "Select j" toggle whole rows and columns, the 3D grid's "Select Cells", "Select i/j/k" find the
// cell on the visible hull under the click, and both grids' "Select Node" tools pick the nearest node.
#include "base/geom/Point3d.h"

struct gridcellrec;
struct gridnoderec;

// Toggles every selectable cell of the 2D cell's row (all j of its i) or column (all i of its j), so a
// partly selected row ends with each cell reversed.
void seToggle2DGridRow(const gridcellrec& cell);
void seToggle2DGridColumn(const gridcellrec& cell);
bool sePick2DGridRow(int x, int y);
bool sePick2DGridColumn(int x, int y);
// Track a box; every row (column) with at least one cell centre inside toggles once. True for a click.
bool seDragSelect2DGridRows(int x, int y);
bool seDragSelect2DGridColumns(int x, int y);

// Every row (column) with a cell centre strictly inside the polygon toggles once.
void seSelect2DGridRowsInPoly(const IntPoint2d* screen, int count);
void seSelect2DGridColumnsInPoly(const IntPoint2d* screen, int count);
// Track a rubber line; every selectable cell whose outline it crosses toggles, or the row (column) of
// such cells toggles once.
void seLineSelect2DGridCells(int x, int y);
void seLineSelect2DGridRows(int x, int y);
void seLineSelect2DGridColumns(int x, int y);

// In ortho mode the ray search; otherwise the first cell in id order, active and shown, with a face
// on the visible hull (its neighbour across the face missing or not selectable) that faces the viewer
// and holds the click.
bool seFind3DGridCellUnderCursor(int x, int y, gridcellrec** cell);
// The nearest hit of the pick ray on the grid's interfaces whose far-side cell is selectable: the
// cell, the axis of the interface family (0 x, 1 y, 2 z of the grid's own frame), the interface's
// coordinate in that frame and the world point hit. Rows win ties over columns, columns over layers.
bool seFind3DGridCellByRay(int x, int y, gridcellrec** cell, int* axis, double* coordinate, Point3d* hit);
// Toggles the 3D cell under the click; false when there is none.
bool sePick3DGridCell(int x, int y);
// Selects the row (axis 0), column (1) or layer (2) through the 3D cell under the click.
bool sePick3DGridRow(int x, int y, int axis);

// The 2D grid's "Select Node": the click toggles the node under it, a box adds the shown nodes in it.
bool sePick2DGridNode(int x, int y);
bool seDragSelect2DGridNodes(int x, int y);
// The 3D grid's: the selectable node nearest to the click within about 12 pixels: in ortho mode any
// of the displayed slice, else a corner of the cell the pick ray hits (beside the grid, the cell whose
// centre is nearest on the screen) on the interface hit (every corner when no interface is hit).
bool seFind3DGridNode(int x, int y, gridnoderec** node);
bool sePick3DGridNode(int x, int y);
bool seDragSelect3DGridNodes(int x, int y);
void seSelect3DGridNodesInPoly(const IntPoint2d* screen, int count);
// Adds every selectable node; presents the window when asked.
void seSelectAll3DGridNodes(bool present);
