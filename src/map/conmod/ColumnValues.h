#pragma once
// Cell helpers of the table builders: one initial value into the listed rows of a column (every
// row for an empty list), rows by feature id, and the default material.
#include <string>
#include <unordered_map>
#include <vector>

#include "data/attributes/AttTable.h"

void attSetCells(EAttTable& table, int column, const std::vector<int>& rows, int value);
void attSetCells(EAttTable& table, int column, const std::vector<int>& rows, double value);
void attSetCells(EAttTable& table, int column, const std::vector<int>& rows, const std::string& value);
inline void attSetCells(EAttTable& table, int column, const std::vector<int>& rows, const char* value) {
  attSetCells(table, column, rows, std::string(value));
}
// The first row of every "ID" of the table, in one pass.
std::unordered_map<int, int> attRowsById(const EAttTable& table);
// The id of the first material of the global list, -1 when it is empty.
int attFirstMaterialId();
