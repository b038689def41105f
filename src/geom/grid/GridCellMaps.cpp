#include "geom/grid/GridCellMaps.h"

#include <array>

#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/ModflowGridData.h"

namespace {

// The map of a grid whose count along the kind's direction changes by delta: each new position
// takes the old position that oldIndex gives along that direction.
template <typename OldIndex>
void buildCellMap(int kind, std::vector<int>& map, int delta, OldIndex oldIndex) {
  std::array<int, 3> n{};
  geGet3DGridDimensions(&n[0], &n[1], &n[2]);
  std::array<int, 3> grown = n;
  grown[kind - 1] += delta;
  map.assign(static_cast<size_t>(grown[0]) * grown[1] * grown[2], 0);
  for (int k = 1; k <= grown[2]; ++k)
    for (int i = 1; i <= grown[0]; ++i)
      for (int j = 1; j <= grown[1]; ++j) {
        const int newId = geGet3DCellIdFromCounts(1, i, j, k, grown[0], grown[1]);
        std::array<int, 3> old = {i, j, k};
        old[kind - 1] = oldIndex(old[kind - 1]);
        map[newId - 1] = geGet3DCellIdFromCounts(1, old[0], old[1], old[2], n[0], n[1]) - 1;
      }
}

}  // namespace

void geiBuildInsertCellMap(int kind, int index, std::vector<int>& map, int count) {
  buildCellMap(kind, map, count, [&](int at) { return at <= index ? at : at - count; });
}

void geiBuildMergeCellMap(int kind, int first, std::vector<int>& map, int u) {
  buildCellMap(kind, map, -u, [&](int at) { return at <= first ? at : at + u; });
}

void geiCarryZoneBudgetIds(const std::vector<int>& map, int numCells) {
  std::vector<int> old;
  if (!mfGetZoneBudgetIds(old)) return;
  std::vector<int> carried(static_cast<size_t>(numCells), 0);
  for (int c = 0; c < numCells && c < static_cast<int>(map.size()); ++c)
    if (map[c] >= 0 && map[c] < static_cast<int>(old.size())) carried[c] = old[map[c]];
  mfRenewZoneBudgetIds();
  mfSetZoneBudgetIds(carried);
}
