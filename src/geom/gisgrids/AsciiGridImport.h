#pragma once
// An ARC/INFO (format 1) or GRASS (format 0) ASCII grid read into the project's one 2D grid: a new
// grid (cell-centred, origin at the lower-left corner, row 1 the northern one) with one data set
// named after the file, or, when the file matches the existing grid and the user says so, a new
// data set of that grid. Every value is read before anything of the project changes, so a short
// or garbled file leaves the existing grid and its data sets as they were.
#include <string>

// True when the grid or data set was made; false after a message or the user's Cancel.
bool giReadGIS2DGrid(const std::string& path, int format);
