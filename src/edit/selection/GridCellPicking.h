#pragma once
// Finding, clicking, boxing and polygon selection of grid cells and 2D grid nodes for the grid
// modules' select tools: the 2D grid's "Select Cells" and "Select Node", the 3D grid's "Select
// Cells" and "Select i", "Select j", "Select k", which take whole rows, columns or layers. Cells are
// tested by their centres projected to the window (truncated to whole pixels); in the 3D grid's
// ortho mode only cells of the shown slice take part.
#include "base/geom/Point3d.h"

struct gridcellrec;
struct gridnoderec;
struct ScreenRect;

// A shown 3D cell that is active or whose grid shows inactive cells, and in ortho mode lies in the
// shown slice.
bool seIsGridCellEligible(int cellId);
// A shown 3D node that is active or whose grid shows inactive cells, in the shown slice in ortho mode.
bool seIsGridNodeEligible(int nodeId);

// True when an eligible 2D cell holds the window point.
bool seFind2DGridCellAtPoint(int x, int y, gridcellrec** cell);
// The cell of the id range whose window quadrilateral holds the point: the middle id first, then the
// lower half, then the upper half. Null when none does.
gridcellrec* seFind2DGridCellInRange(int x, int y, int firstId, int lastId);
// Toggles (may unselect) the 2D cell under the point; false when there is none.
bool sePick2DGridCell(int x, int y);
// The nearest 2D grid node less than about 12 pixels away (squared distance below 150); the first
// of equally near ones.
bool seFindClosest2DGridNode(int x, int y, gridnoderec** node);
// Tracks the box from the button-down point; true when it was a click (nothing selected), else adds
// the eligible cells whose centre lies in it (bounds included).
bool seDragSelect2DGridCells(int x, int y);
// The box's part: adds the eligible cells whose centre lies in the window rectangle.
void seSelectGridCellsInRect(const ScreenRect& rect, bool is2D);
bool seDragSelectGridCells(int x, int y);
// Adds the eligible cells whose centre lies strictly inside the polygon: a world polygon tests plan
// x and y, a screen polygon the window point.
void seSelect2DGridCellsInPoly(const Point3d* world, const IntPoint2d* screen, int count);
void seSelectGridCellsInPoly(const Point3d* world, const IntPoint2d* screen, int count);
void seSelectAll2DGridCells();
// Every 3D cell; the drawing is shown when asked.
void seSelectAllGridCells(bool flush);
// Every 3D cell a user can see (seIsGridCellEligible); the drawing is shown when asked.
void seSelectAllShownGridCells(bool flush);
// Marks every eligible cell on the row (axis 0 = i), column (1 = j) or layer (2 = k) through the cell.
void seSelectGridLine(int axis, const gridcellrec& cell);
// Takes the same cells off again.
void seUnselectGridLine(int axis, const gridcellrec& cell);
// The line of every eligible 3D cell whose centre lies in the box or the polygon.
bool seDragSelectGridLines(int x, int y, int axis);
void seSelectGridLinesInPoly(int axis, const Point3d* world, const IntPoint2d* screen, int count);
