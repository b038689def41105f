#pragma once
// The 2D grid's active data set (its first time step) written as an ARC/INFO (format 1) or GRASS
// (format 0) ASCII grid. Cells inactive in the grid or in the data set are written as the inactive
// value the user gives, truncated to an integer.
#include <string>

inline constexpr int GRID_FORMAT_GRASS = 0;
inline constexpr int GRID_FORMAT_ARC = 1;

// The 2D grid's cell size when every column and row is as wide as the first column (within
// 0.001): the first row's height; 0 otherwise or without a grid.
double giiUniformCellSize();
// False after a message: no grid, a grid that ARC/INFO cannot hold, no data set, a file that cannot
// be opened, or Cancel of the inactive value (asked before the file is touched).
bool giExport2DGrid(const std::string& path, int format);
