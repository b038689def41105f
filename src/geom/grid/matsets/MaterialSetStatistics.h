#pragma once
// The frequency table of a material set: each distinct id with its material name, cell count and
// share of the grid's cells.
#include <string>
#include <vector>

struct MaterialSetRow {
  std::string material;
  int id = 0;
  int count = 0;
  std::string percentage;  // count / cells * 100, "%.1lf"
};

// Rows in increasing id order; ids without a material get one. Empty for no ids.
std::vector<MaterialSetRow> mlGetMaterialSetStatistics(const std::vector<int>& ids, int numCells);
