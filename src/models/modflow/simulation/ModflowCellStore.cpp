#include "models/modflow/simulation/ModflowCellStore.h"

#include <cstddef>
#include <utility>

#include "geom/grid/GridModels.h"

namespace {

// By cell id - 1, with whether the cell has its record; as long as the highest id that was given one.
std::vector<mfcellrec> records;
std::vector<bool> held;

// The slot of a numbered 3D cell, or -1.
long long slotOf(const gridcellrec* cell) {
  if (!cell || (cell->gridFlags & GRID_CELL_2D) || cell->id == 0xFFFFFFFFu || cell->id == 0) return -1;
  return static_cast<long long>(cell->id) - 1;
}

}  // namespace

void mfInstallCellRecordAccess() { fdiSetModflowCellRecordAccess({mfCellRecord, mfNewCellRecord}); }

mfcellrec* mfCellRecord(const gridcellrec* cell) {
  const long long slot = slotOf(cell);
  if (slot < 0 || static_cast<std::size_t>(slot) >= records.size() || !held[static_cast<std::size_t>(slot)])
    return nullptr;
  return &records[static_cast<std::size_t>(slot)];
}

mfcellrec* mfNewCellRecord(const gridcellrec* cell) {
  const long long slot = slotOf(cell);
  if (slot < 0) return nullptr;
  // Whoever makes a record (a test may install nothing) makes sure the grid can read it.
  mfInstallCellRecordAccess();
  const std::size_t at = static_cast<std::size_t>(slot);
  if (at >= records.size()) {
    records.resize(at + 1);
    held.resize(at + 1, false);
  }
  records[at] = mfcellrec{};
  held[at] = true;
  return &records[at];
}

void mfReserveCellRecords(int count) {
  if (count <= 0) return;
  records.reserve(static_cast<std::size_t>(count));
  held.reserve(static_cast<std::size_t>(count));
}

void mfDeleteCellRecord(const gridcellrec* cell) {
  const long long slot = slotOf(cell);
  if (slot >= 0 && static_cast<std::size_t>(slot) < held.size()) held[static_cast<std::size_t>(slot)] = false;
}

void mfClearCellRecords() {
  std::vector<mfcellrec>().swap(records);
  std::vector<bool>().swap(held);
}

void mfRenumberCellRecords(const std::vector<int>& oldIds) {
  if (records.empty()) return;
  std::vector<mfcellrec> renumbered(oldIds.size());
  std::vector<bool> renumberedHeld(oldIds.size(), false);
  for (std::size_t n = 0; n < oldIds.size(); ++n) {
    const int old = oldIds[n];
    if (old < 0 || static_cast<std::size_t>(old) >= records.size() || !held[static_cast<std::size_t>(old)]) continue;
    renumbered[n] = records[static_cast<std::size_t>(old)];
    renumberedHeld[n] = true;
  }
  records = std::move(renumbered);
  held = std::move(renumberedHeld);
}
