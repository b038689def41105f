#pragma once
// A GRID2D or GRID3D card file as read, before anything of the project changes: the whole file is
// parsed and checked into this record first, so a bad file leaves the project's grid in place.
// Line lists and value arrays are by world axis (x, y, z); a 2D file fills the two axes of its plane.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct GridCardDefinition {
  bool is2D = false;
  int type = 0;
  int numbering = 0;
  int iAxis = -2, jAxis = 1, kAxis = -3;
  double origin[3] = {0.0, 0.0, 0.0};
  double rotation = 0.0;
  double elevation = 0.0;  // the 2D grid's z
  bool hasElevation = false;
  std::vector<double> lines[3];   // ascending, from 0; empty for an axis the grid does not use
  double offset[3] = {0.0, 0.0, 0.0};  // the first line of each axis as read
  std::map<int, std::vector<double>> layerElevations;  // by 0-based layer boundary, i-major
  int defaultMaterial = 1;
  std::vector<int> materials;              // one per cell id when the file had "MAT"
  std::vector<unsigned char> active;       // likewise for "ACTIVE"
  std::vector<unsigned char> visibility;   // likewise for "HIDDEN" (non-zero shown)

  long long CellCount() const;
};

// Parses the whole open file. False after telling the user what is wrong (file and line); the
// definition is then unusable. Value sections need "DIM" first; a file without "DIM", an empty axis
// token, counts beyond the grid limits (GridBuild.h), and a line list cut short are refused; values beyond the
// cell count are dropped.
bool daParseGridCardFile(std::FILE* file, const std::string& path, bool is2D, GridCardDefinition& definition);
