#include "models/modflow/simulation/ModflowCellStore.h"

#include <array>
#include <cstddef>
#include <functional>
#include <utility>

#include "geom/grid/GridModels.h"
#include "models/modflow/simulation/CellValueRuns.h"

namespace {

// By cell id - 1, with whether the cell has its record; as long as the highest id that was given one.
std::vector<mfcellrec> records;
std::vector<bool> held;

// The values kept apart, by cell id - 1.
constexpr std::size_t kApartCount = static_cast<std::size_t>(MfApartValue::Count);
std::array<CellValueRuns, kApartCount> apart{CellValueRuns(0.0), CellValueRuns(0.0), CellValueRuns(3.0),
                                             CellValueRuns(0.0), CellValueRuns(0.0), CellValueRuns(1.0),
                                             CellValueRuns(0.0)};
static_assert(kApartCount == 7, "each value kept apart has its initial value here");

// The slot of a record of the array, or -1 for one outside it.
long long slotOfRecord(const mfcellrec& record) {
  const std::less<const mfcellrec*> before;
  if (records.empty() || before(&record, records.data()) || !before(&record, records.data() + records.size()))
    return -1;
  return &record - records.data();
}

// The slot of a numbered 3D cell, or -1.
long long slotOf(const gridcellrec* cell) {
  if (!cell || (cell->gridFlags & GRID_CELL_2D) || cell->id() == 0xFFFFFFFFu || cell->id() == 0) return -1;
  return static_cast<long long>(cell->id()) - 1;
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
  for (CellValueRuns& values : apart) values.Set(at, values.Initial());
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
  for (CellValueRuns& values : apart) values.Clear();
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
  // A value left behind by a deleted record is carried along unread: a new record resets it.
  for (CellValueRuns& values : apart) values.Renumber(oldIds);
  records = std::move(renumbered);
  held = std::move(renumberedHeld);
}

void mfCopyCellRecord(const gridcellrec* source, const gridcellrec* cell) {
  const mfcellrec* from = mfCellRecord(source);
  if (!from) return;
  const mfcellrec copy = *from;
  mfcellrec* to = mfNewCellRecord(cell);
  if (!to) return;
  *to = copy;
  const auto fromSlot = static_cast<std::size_t>(slotOf(source)), toSlot = static_cast<std::size_t>(slotOf(cell));
  for (CellValueRuns& values : apart) values.Set(toSlot, values.Get(fromSlot));
}

double mfCellApartValue(const mfcellrec& record, MfApartValue value) {
  const std::size_t v = static_cast<std::size_t>(value);
  if (v >= kApartCount) return 0.0;
  const long long slot = slotOfRecord(record);
  return slot < 0 ? apart[v].Initial() : apart[v].Get(static_cast<std::size_t>(slot));
}

void mfSetCellApartValue(mfcellrec& record, MfApartValue value, double to) {
  const std::size_t v = static_cast<std::size_t>(value);
  const long long slot = slotOfRecord(record);
  if (v < kApartCount && slot >= 0) apart[v].Set(static_cast<std::size_t>(slot), to);
}
