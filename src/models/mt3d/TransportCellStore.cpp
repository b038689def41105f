/*
 * Keeps the transport records, which it owns, in one vector indexed by 3D cell id. Lookups and
 * changes go through slotOf, which turns a cell into its index or refuses it. A slot holds no
 * trace of its cell, so the records must be renumbered whenever the cell ids change.
 */
#include "models/mt3d/TransportCellStore.h"

#include <cstddef>

#include "geom/mesh/ElementRecords.h"

namespace {

// By cell id - 1; as long as the highest id that was given a record.
std::vector<std::unique_ptr<mtcellrec>> records;

// The slot of a numbered 3D cell, or -1.
long long slotOf(const gridcellrec* cell) {
  if (!cell || (cell->gridFlags & GRID_CELL_2D) || cell->id() == 0xFFFFFFFFu || cell->id() == 0) return -1;
  return static_cast<long long>(cell->id()) - 1;
}

}  // namespace

mtcellrec* mtCellRecord(const gridcellrec* cell) {
  const long long slot = slotOf(cell);
  return slot >= 0 && static_cast<std::size_t>(slot) < records.size() ? records[static_cast<std::size_t>(slot)].get()
                                                                       : nullptr;
}

void mtSetCellRecord(const gridcellrec* cell, std::unique_ptr<mtcellrec> record) {
  const long long slot = slotOf(cell);
  if (slot < 0) return;
  const std::size_t at = static_cast<std::size_t>(slot);
  if (at >= records.size()) {
    // Taking away a record beyond the end needs no growth, as there is nothing there.
    if (!record) return;
    records.resize(at + 1);
  }
  records[at] = std::move(record);
}

// Swapping with an empty temporary also releases the vector's storage, which clear() would keep.
void mtClearCellRecords() { std::vector<std::unique_ptr<mtcellrec>>().swap(records); }

void mtRenumberCellRecords(const std::vector<int>& oldIds) {
  if (records.empty()) return;
  // Records are moved, so an old index may appear only once in oldIds; {1, -1, 0} swaps the outer
  // two and leaves the middle slot empty. Records not named are destroyed with the old vector.
  std::vector<std::unique_ptr<mtcellrec>> renumbered(oldIds.size());
  for (std::size_t n = 0; n < oldIds.size(); ++n)
    if (oldIds[n] >= 0 && static_cast<std::size_t>(oldIds[n]) < records.size())
      renumbered[n] = std::move(records[static_cast<std::size_t>(oldIds[n])]);
  records = std::move(renumbered);
}
