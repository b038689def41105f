#pragma once
// Scatter sets from the grids: one point per cell of a cell-centred grid or per node of a
// mesh-centred grid, numbered as the grid numbers them, with copies of the grid's scalar datasets.

// The 2D grid to a new 2D set; false when the name question was cancelled or no set could be made.
bool scConvert2DGridToData();
// The 3D grid to a new 3D set: each point labelled with its number, with its cell's material (the
// default material past the cell count) and the activity of its cell or node.
bool scConvert3DGridToData();

// "Grid -> 2D Scatter Points": warns without a 2D grid; the project is marked modified either way.
void scGridTo2DScatterPoints();
// "Grid -> 3D Scatter Points": warns without a 3D grid; afterwards offers to delete the 3D grid.
void scGridTo3DScatterPoints();
