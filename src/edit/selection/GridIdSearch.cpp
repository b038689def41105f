/*
 * Translates between grid indices and ids, lists the ids as text and selects them. The search
 * expands each zero index to its full range, looks up the id at every combination and sorts the
 * result. Indices and ids count from 1, so zero is free to mean all.
 */
#include "edit/selection/GridIdSearch.h"

#include <algorithm>

#include "edit/selection/GridCellPicking.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/SelectionState.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

int idAt(bool is2D, bool isCell, int i, int j, int k) {
  if (is2D) {
    if (isCell) return static_cast<int>(geGet2DCell(i, j)->id());
    return geGet2DNode(i, j)->id();
  }
  if (isCell) return static_cast<int>(geGet3DCell(i, j, k)->id());
  return geGet3DNode(i, j, k)->id();
}

// 1..count for index 0, else the index alone.
std::vector<int> range(int index, int count) {
  std::vector<int> values;
  if (index != 0) return {index};
  for (int n = 1; n <= count; ++n) values.push_back(n);
  return values;
}

}  // namespace

void seGridIndexCounts(bool is2D, bool isCell, int counts[3]) {
  counts[2] = 1;
  if (is2D)
    geGet2DGridDimensions(&counts[0], &counts[1]);
  else
    geGet3DGridDimensions(&counts[0], &counts[1], &counts[2]);
  if (isCell) return;
  // Nodes bound the cells, so there is one more along each direction: 10 by 20 cells have 11 by 21
  // nodes. The 2D grid keeps a single k.
  ++counts[0], ++counts[1];
  if (!is2D) ++counts[2];
}

// Comparing instead of subtracting cannot overflow; 3 and 7 give 0 - 1 = -1.
int seCompareInts(int a, int b) { return (a > b) - (a < b); }

std::vector<int> seGetGridIdsInRange(bool is2D, bool isCell, int i, int j, int k) {
  int counts[3];
  seGridIndexCounts(is2D, isCell, counts);
  // This must come before the lookups, since idAt uses the record it gets without a null check.
  if (i > counts[0] || j > counts[1] || k > counts[2] || i < 0 || j < 0 || k < 0) return {};
  std::vector<int> ids;
  // With i 0 and j 3 in a 2D grid of 4 by 5 cells, this visits (1,3), (2,3), (3,3) and (4,3). The
  // 2D grid ignores a k of 0 or 1.
  for (int a : range(i, counts[0]))
    for (int b : range(j, counts[1]))
      for (int c : range(is2D ? 1 : k, counts[2])) ids.push_back(idAt(is2D, isCell, a, b, c));
  std::sort(ids.begin(), ids.end(), [](int a, int b) { return seCompareInts(a, b) < 0; });
  return ids;
}

bool seGridIndicesOfId(bool is2D, bool isCell, int id, int ijk[3]) {
  const gridrec& grid = geGrid(is2D);
  if (isCell) {
    if (id < 1 || id > static_cast<int>(grid.cells.size())) return false;
    const gridcellrec& cell = *grid.cells[id - 1];
    ijk[0] = cell.i(), ijk[1] = cell.j(), ijk[2] = is2D ? 1 : cell.k();
    return true;
  }
  if (id < 1 || id > static_cast<int>(grid.nodes.size())) return false;
  const GridIndices at = geGetNodeIndices(grid, *grid.nodes[id - 1]);
  ijk[0] = at.i, ijk[1] = at.j, ijk[2] = at.k;
  return true;
}

std::string seGridIdListText(const std::vector<int>& ids, const std::function<bool(const std::string&)>& fits) {
  std::string text;
  for (std::size_t n = 0; n < ids.size(); ++n) text += std::to_string(ids[n]) + (n + 1 < ids.size() ? "," : "");
  if (fits(text)) return text;
  while (!text.empty() && !fits(text)) text.pop_back();
  // Cutting at the comma drops an id that may have lost digits. With room for 6 characters,
  // "12,345,6" shrinks to "12,345" and ends as "12,..."; without a comma only the dots remain.
  const std::size_t comma = text.rfind(',');
  text = comma == std::string::npos ? std::string() : text.substr(0, comma + 1);
  return text + "...";
}

void seSelectFoundGridIds(bool is2D, bool isCell, const std::vector<int>& ids) {
  const gridrec& grid = geGrid(is2D);
  for (int id : ids) {
    if (!isCell) {
      if (id >= 1 && id <= static_cast<int>(grid.nodes.size()))
        seInsertGridNodeIntoSelecteds(grid.nodes[id - 1], 0, is2D ? kGridModule2D : kGridModule3D);
    } else if (is2D) {
      seToggle2DGridCell(id, false);
    } else if (seIsGridCellEligible(id)) {
      seToggleGridCell(id, false, true);
    }
  }
  // Set once for the whole list, even when no id led to a change.
  seSetSelectionChanged(1);
}
