#pragma once
// The GRID2D and GRID3D card files of the project's 2D and 3D grids. Lines are listed by world axis
// (x, then y, then z), relative to the origin; value sections list the cells in id order. A file is
// parsed whole before the grid is touched: a bad file is reported and leaves the old grid in place.
#include <cstdio>
#include <string>

struct GridCardDefinition;

// False when nothing was written (no grid, or the file could not be opened: reported).
bool daWrite2DGridFile(const std::string& path);
bool daWrite3DGridFile(const std::string& path);

// Replaces the 2D grid by the file's. True when the read failed (reported), false when the grid
// was built. The file is left open.
bool daiRead2DGridData(std::FILE* file, const std::string& path);
// Replaces the 3D grid by the file's; 0 when the grid was built, 1 when the read failed (reported).
int daRead3DGridData(std::FILE* file, const std::string& path);

// Deletes the grid of the definition's kind and builds the definition in its place; false when the
// build failed (reported).
bool daBuildGridFromCards(const GridCardDefinition& definition);
