#pragma once
// The planes of a 2D grid cell under a window point, for reading heights and values off the grid
// where no node lies: the cell is cut into four triangles, each its centre and one side, and the
// triangle whose window projection holds the point gives the plane a x + b y + c z + d = 0 through
// its three corners.
struct gridcellrec;

// Through the corners' world locations; false when the point lies in none of the triangles.
bool geCellPlaneAtPoint(const gridcellrec& cell, double* a, double* b, double* c, double* d, int x, int y);
// The same triangle with the corners' values in place of the coordinate across the grid (z for a
// grid in the x-y plane): the nodes' current scalars, and at the centre the cell's value of the
// active dataset on a cell-centred grid, else the corners' mean.
bool geCellValuePlaneAtPoint(const gridcellrec& cell, double* a, double* b, double* c, double* d, int x, int y);
