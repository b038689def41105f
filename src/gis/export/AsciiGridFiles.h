#pragma once
// The ARC/INFO and GRASS ASCII grid formats as plain values: the two header readers, the array
// reader both share, and the two header writers. Values are single precision, row 1 first, column
// 1 first within a row (index (row - 1) * ncols + column - 1).
#include <cstdio>
#include <vector>

struct asciigridheader {
  double west = 0.0, south = 0.0, east = 0.0, north = 0.0;  // xll, yll, xmax, ymax
  double cellSize = 0.0;
  double nodata = 0.0;  // ARC/INFO only: GRASS files do not store it
  int nrows = 0, ncols = 0;
};

inline constexpr const char* ARC_GRID_READ_ERROR = "Error Reading Arc ASCII Grid file";
inline constexpr const char* GRASS_GRID_READ_ERROR = "Error Reading GRASS ASCII Grid file";

// Keyword code of a header line: 0 ncols, 1 nrows, 2 xllcorner/xllcenter, 4 yllcorner/yllcenter,
// 6 cellsize, 7 nodata_value/nodata (any case), 8 anything else or no token.
int giiClassifyArcHeaderKeyword(const char* line);
// Reads header lines up to and including the nodata line; the centre keywords are taken as the
// corner. Reports ARC_GRID_READ_ERROR and gives false for another first word, a value that is no
// number, a missing nodata line, or fewer than one row or column.
bool giiReadArcHeader(std::FILE* file, asciigridheader& header);
// Reads the six lines north, south, east, west, rows, cols (labels not checked); cell size
// |east - west| / cols. Reports GRASS_GRID_READ_ERROR and gives false for a missing number or
// fewer than one row or column.
bool giiReadGRASSHeader(std::FILE* file, asciigridheader& header);
// Reads rows * cols values from where the stream stands. False, with the outputs untouched, when
// the count cannot be in a file of the stream's size or fewer values follow; the caller reports.
// activity is left empty when every value is 0 (all cells active), else 0 where the value widened
// to double equals inactive exactly, 1 elsewhere.
bool giiReadArray(std::FILE* file, int rows, int cols, double inactive, std::vector<float>& values,
                  std::vector<unsigned char>& activity);

bool giiWriteArcHeader(std::FILE* file, const asciigridheader& header);
bool giiWriteGRASSHeader(std::FILE* file, const asciigridheader& header);
