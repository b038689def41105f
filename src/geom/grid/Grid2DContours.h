#pragma once
// Line contours of the 2D grid, traced cell by cell into the grid's contour list and drawn from it.
// A cell-centred grid carries one value per cell: each cell gets a gradient from the cells around
// it, and its edge midpoints take values extrapolated from the cells on both sides.
struct gridcellrec;
struct Point3d;

// Makes (when missing), fills and draws the 2D grid's contour list; *abort is set when Escape stopped
// the tracing, and no list is left behind then.
void gdDisplay2DGridLinearContours(bool* abort);
// Traces every active, visible cell into the grid's contour list, showing progress past 2000 cells.
void gdiTrace2DGridContours(bool* abort);
// The gradient of every active cell of a cell-centred 2D grid from the given values (one per cell
// id), or from the active dataset's current step when null; sets the grid's layerContoursBuilt.
void gdiCompute2DCellGradients(const float* cellValues, int mode);
// Cuts the cell into triangles with values at their corners and contours them into the list.
void gdiContour2DGridCell(const gridcellrec* cell, const float* cellValues, int ni, int nj, float lower, float upper);
// The value at the midpoint of a cell edge: the cell's value and, when active, the neighbour's,
// each extrapolated with its gradient and weighted by the inverse squared distance; clamped.
double gdi2DMidsideValue(int cellId, const Point3d& midpoint, const Point3d& centroid, int neighbourId,
                         const float* cellValues, float lower, float upper);
