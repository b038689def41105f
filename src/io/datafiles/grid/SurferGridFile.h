#pragma once
// Surfer ASCII grids (the text grid format that begins with the card "DSAA"): the nodes of the file
// become a new mesh-centred 2D grid with I along +y and J along +x, and their values the dataset "Z".
// The whole file is read and checked before the old 2D grid goes, so a bad file leaves it in place.
#include <string>
#include <vector>

class EProgress;

struct SurferGrid {
  int nCol = 0, nRow = 0;  // grid points along x and along y, each at least 2
  double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
  std::vector<float> values;  // nRow x nCol, row after row from ymin, each row from xmin
};

// Reads and checks the whole file; false after its message (a warning, or the error when it cannot
// be opened). The progress shows while a file above 30000 bytes is read. The value count is limited
// by what the file can hold before anything is allocated for it.
bool daReadSurferAsciiGrid(const std::string& path, SurferGrid& grid, EProgress& progress);

// File > Open of a Surfer grid: asks before replacing the 2D grid, then builds the file's grid and its
// active dataset "Z" (the header's zmin and zmax as its range). True when the grid was built; false
// on Cancel or after the file's message, with the old 2D grid kept.
bool daiImportSurferAsciiGridFile(const std::string& path);
