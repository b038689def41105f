/*
 * Counts how often each material id occurs and makes one row per id, in rising order because the
 * counts sit in an ordered map.
 */
#include "geom/grid/matsets/MaterialSetStatistics.h"

#include <charconv>
#include <map>

#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"

std::vector<MaterialSetRow> mlGetMaterialSetStatistics(const std::vector<int>& ids, int numCells) {
  std::map<int, int> counts;
  for (int id : ids) ++counts[id];
  std::vector<MaterialSetRow> rows;
  for (const auto& [id, count] : counts) {
    MaterialSetRow row;
    row.material = mlGetMaterialById(id)->name;
    row.id = id;
    row.count = count;
    char text[32];
    // 50 of 400 cells give the text 12.5; a cell count of zero gives 0.0 instead of dividing by
    // it.
    const double percent = numCells > 0 ? 100.0 * count / numCells : 0.0;
    const auto end = std::to_chars(text, text + sizeof text, percent, std::chars_format::fixed, 1).ptr;
    // to_chars writes no terminating zero, so the end pointer bounds the text.
    row.percentage.assign(text, end);
    rows.push_back(row);
  }
  return rows;
}
