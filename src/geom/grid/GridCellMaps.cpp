/*
 * Translates cell ids across a slice edit of the 3D grid, in both directions. The map builders run
 * once the grid has its new dimensions, recover the old ones from the change in count, and give
 * each new cell a 0-based old id. RenumberedCells inverts such a list, so that a holder of an old
 * record can find the one now standing for it.
 */
#include "geom/grid/GridCellMaps.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

// The map of a grid whose count along the kind's direction changed by delta: each position takes
// the old position that oldIndex gives along that direction.
template <typename OldIndex>
void buildCellMap(int kind, std::vector<int>& map, int delta, OldIndex oldIndex) {
  std::array<int, 3> changed{};
  geGet3DGridDimensions(&changed[0], &changed[1], &changed[2]);
  std::array<int, 3> n = changed;
  // Undoes the edit along the edited direction: a grid of 4 layers after merging 3 into one (delta
  // -2) had 6 before.
  n[kind - 1] -= delta;
  map.assign(static_cast<size_t>(changed[0]) * changed[1] * changed[2], 0);
  for (int k = 1; k <= changed[2]; ++k)
    for (int i = 1; i <= changed[0]; ++i)
      for (int j = 1; j <= changed[1]; ++j) {
        const int newId = geGet3DCellIdFromCounts(1, i, j, k, changed[0], changed[1]);
        std::array<int, 3> old = {i, j, k};
        old[kind - 1] = oldIndex(old[kind - 1]);
        // The old id must be computed with the old counts and the new one with the new counts,
        // since an id depends on the grid's extent.
        map[newId - 1] = geGet3DCellIdFromCounts(1, old[0], old[1], old[2], n[0], n[1]) - 1;
      }
}

}  // namespace

void geiBuildInsertCellMap(int kind, int index, std::vector<int>& map, int count) {
  buildCellMap(kind, map, count, [&](int at) { return at <= index ? at : at - count; });
}

// Merging slices 2 to 4 of 6 means first = 2 and u = 2: new slices 1 and 2 keep their place, 3
// reads old 5 and 4 reads old 6.
void geiBuildMergeCellMap(int kind, int first, std::vector<int>& map, int u) {
  buildCellMap(kind, map, -u, [&](int at) { return at <= first ? at : at + u; });
}

// The list 0, -1, 1 inverts to 1, 3: old cell 1 is now 1, old cell 2 is now 3, and the new cell in
// between is skipped. When several new cells name the same old one, the last of them wins.
RenumberedCells::RenumberedCells(const std::vector<int>& oldIds) {
  int oldCount = 0;
  for (const int old : oldIds) oldCount = std::max(oldCount, old + 1);
  newIds_.assign(static_cast<size_t>(oldCount), 0);
  for (size_t n = 0; n < oldIds.size(); ++n)
    if (oldIds[n] >= 0) newIds_[static_cast<size_t>(oldIds[n])] = static_cast<int>(n) + 1;
}

gridcellrec* RenumberedCells::now(const gridcellrec* old) const {
  // The table ends at the highest old id still in use, so an id beyond it belongs to a cell that
  // went.
  if (!old || old->id() < 1 || old->id() > newIds_.size()) return nullptr;
  const int id = newIds_[old->id() - 1];
  const GridCellArray& cells = ge3DGrid().cells;
  return id >= 1 && static_cast<size_t>(id) <= cells.size() ? cells[static_cast<size_t>(id) - 1] : nullptr;
}
