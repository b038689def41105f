/*
 * Fills table cells with starting values and looks up rows by feature id and the default material.
 */
#include "map/conmod/ColumnValues.h"

#include "data/materials/MaterialList.h"

// An empty list means the whole column, not "nothing to do". A caller whose search for rows found
// none must skip the call, or it overwrites every row. The other overloads act alike.
void attSetCells(EAttTable& table, int column, const std::vector<int>& rows, int value) {
  if (rows.empty()) table.SetAllIntValues(column, value);
  for (int row : rows) table.SetIntValue(row, column, value);
}

void attSetCells(EAttTable& table, int column, const std::vector<int>& rows, double value) {
  if (rows.empty()) table.SetAllDoubleValues(column, value);
  for (int row : rows) table.SetDoubleValue(row, column, value);
}

void attSetCells(EAttTable& table, int column, const std::vector<int>& rows, const std::string& value) {
  if (rows.empty()) table.SetAllStringValues(column, value);
  for (int row : rows) table.SetStringValue(row, column, value);
}

std::unordered_map<int, int> attRowsById(const EAttTable& table) {
  std::vector<int> ids;
  table.GetIntColumnValues(ATT_ID_COLUMN, ids);
  std::unordered_map<int, int> rows;
  // emplace ignores an id already present, so ids 4, 7, 4 map 4 to row 0 and 7 to row 1.
  for (int r = 0; r < static_cast<int>(ids.size()); ++r) rows.emplace(ids[static_cast<size_t>(r)], r);
  return rows;
}

int attFirstMaterialId() { return mlGetNumMaterials() > 0 ? mlGetMaterialId(0) : -1; }
