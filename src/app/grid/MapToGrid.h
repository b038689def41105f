#pragma once
// Feature Objects > "Map -> 2D Grid" and "Map -> 3D Grid": a grid over the active coverage, whose
// cells follow the refine points of the coverages when there are any.
struct gridcreaterec;

// True when a grid was built; Cancel, a refused check or a failed build answer false and leave
// no half-built grid.
bool fdiMapToGrid(bool is2D);
// The map form of Create Grid's OK: warns about each refine point outside the grid along x or y
// and fills cellsI, cellsJ, cellsK from the counts of the axes they run along.
bool fdiCheckRefinePoints(gridcreaterec& params);
// The command handlers: ask before replacing, then fdiMapToGrid.
void fdiCmdMapTo2DGrid();
void fdiCmdMapTo3DGrid();
