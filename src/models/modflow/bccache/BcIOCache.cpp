/*
 * Collects boundary records period by period and hands them to the model data's store in chunks of
 * periods. The AddCell methods pack a record's values for StoreRecord, which has FindOrAddEntry
 * pick the entry and then writes through Slot. NextStressPeriod has to come before the records of
 * a period, because it opens the slot they go to; it flushes first when the chunk has grown large.
 * Entries outlive a flush and only their slots are cut back, so entry numbers stay valid, and
 * chunkStart gives the period that slot 0 stands for.
 */
#include "models/modflow/bccache/BcIOCache.h"

#include <algorithm>
#include <stdexcept>

#include "models/modflow/bc/BcStore.h"

EMfBcIOCache::EMfBcIOCache(int bcType, int numValues)
    : bcType(bcType), valueSlots(static_cast<size_t>(numValues)) {}

EMfBcIOCache::~EMfBcIOCache() {
  // A derived cache flushed its own chunk already; this one is then empty.
  FlushAll();
  // Has to follow FlushAll, so that the last chunk is in the store before the repeated periods are
  // settled there.
  if (useLastSeen && mfModelData()) mfModelData()->ApplyBcUseLast(bcType);
}

bool EMfBcIOCache::ChunkBlock(EContinuousArray3D* block) const {
  const int values = static_cast<int>(valueSlots.size()), entries = NumEntries();
  if (!block->SetSize(values, entries, slotCount, 0.0)) return false;
  // Slots lie slotCapacity apart in the cache but slotCount apart in the block, so each entry is
  // copied alone. With 10 entries and 3 slots in use, value 1 of entry 2 starts at (1 x 10 + 2) x
  // 3 = 36.
  for (int v = 0; v < values; ++v)
    for (int e = 0; e < entries; ++e)
      std::copy_n(valueSlots[v].begin() + static_cast<std::ptrdiff_t>(e) * slotCapacity, slotCount,
                  block->Items() + (static_cast<int64_t>(v) * entries + e) * slotCount);
  return true;
}

void EMfBcIOCache::Flush() {
  EMfModelData* data = mfModelData().get();
  EMfBcStore* store = data ? data->GetBcStore() : nullptr;
  EContinuousArray3D block;
  if (!cellIds.empty() && store && ChunkBlock(&block))
    store->AddCellsFromCache(bcType, chunkStart, cellIds, names, mapIds, factors, ifaces, block);
  KeepOneSlot();
}

void EMfBcIOCache::KeepOneSlot() {
  // The slot kept becomes the next period's, which holds 0.0 for a cell it does not list.
  if (slotCount == 0) return;
  // The capacity stays, so slots past the first still hold values of the flushed chunk until
  // AddPeriodSlot clears them.
  slotCount = 1;
  for (std::vector<double>& slots : valueSlots)
    for (size_t e = 0; e < cellIds.size(); ++e) slots[e * static_cast<size_t>(slotCapacity)] = 0.0;
}

void EMfBcIOCache::AddPeriodSlot() {
  if (slotCount == slotCapacity) {
    // Capacity goes 0, 4, 8, 16 and so on. A wider stride moves the start of every entry but the
    // first, which is why the entries are copied one by one.
    const int capacity = std::max(2 * slotCapacity, 4);
    for (std::vector<double>& slots : valueSlots) {
      std::vector<double> wider(cellIds.size() * static_cast<size_t>(capacity), 0.0);
      for (size_t e = 0; e < cellIds.size(); ++e)
        std::copy_n(slots.begin() + static_cast<std::ptrdiff_t>(e * slotCapacity), slotCount,
                    wider.begin() + static_cast<std::ptrdiff_t>(e * capacity));
      slots = std::move(wider);
    }
    slotCapacity = capacity;
  }
  // The slot may hold values from before a flush, so it is cleared even when nothing was
  // allocated.
  for (std::vector<double>& slots : valueSlots)
    for (size_t e = 0; e < cellIds.size(); ++e) slots[e * static_cast<size_t>(slotCapacity) + slotCount] = 0.0;
  ++slotCount;
}

void EMfBcIOCache::RepeatLastPeriod(int) {
  // Also after a flush, when the period before is in the store only: the store's copy at the end
  // repairs the period.
  useLastSeen = true;
  // Works on the newest slot, so the period must have been begun already. With one slot in use
  // there is no earlier one to copy from.
  if (cellIds.empty() || slotCount < 2) return;
  for (std::vector<double>& slots : valueSlots)
    for (size_t e = 0; e < cellIds.size(); ++e) {
      double* entry = slots.data() + e * static_cast<size_t>(slotCapacity);
      entry[slotCount - 1] = entry[slotCount - 2];
    }
}

int EMfBcIOCache::NextStressPeriod() {
  try {
    // Counts the slots before the current one. With 100000 entries, currentSlot 5 gives 500000,
    // which is not above the threshold, so a slot is added; currentSlot 6 gives 600000, so seven
    // periods are flushed, chunkStart rises by 7 and the new period gets slot 0.
    const int64_t held = static_cast<int64_t>(cellIds.size()) * currentSlot;
    if (flushThreshold < held) {
      Flush();
      chunkStart += currentSlot + 1;
      currentSlot = -1;
    } else {
      AddPeriodSlot();
    }
  } catch (const std::out_of_range&) {
    // The period still begins; the slots it lacks drop its records.
  }
  return ++currentSlot;
}

void EMfBcIOCache::FlushAll() {
  // No period is open after a flush, so a second call, such as the one from the base destructor,
  // does nothing.
  if (currentSlot < 0) return;
  Flush();
  chunkStart += currentSlot + 1;
  currentSlot = -1;
}

int EMfBcIOCache::FindOrAddEntry(int cellId, double factor, const std::string& name, const std::string& mapId,
                                 int iface, std::vector<int>& occurrences) {
  // Throws for an id below 1, which wraps to a huge index, or past the grid, before any list has
  // changed.
  int& seen = occurrences.at(static_cast<size_t>(cellId - 1));
  if (static_cast<int>(firstEntryOfCell.size()) < cellId) firstEntryOfCell.resize(static_cast<size_t>(cellId), -1);
  // The cell's (seen + 1)-th entry, or the link where a new one goes.
  int* link = &firstEntryOfCell[static_cast<size_t>(cellId - 1)];
  // If a cell has entries 5 and 9, its second record of a period (seen = 1) passes 5 and returns
  // 9. A third record reaches the -1 after 9 and makes a new entry. A reused entry keeps the
  // factor, name, map id and iface of its first record.
  for (int k = 0; *link >= 0; ++k) {
    if (k == seen) {
      ++seen;
      return *link;
    }
    link = &nextEntryOfCell[static_cast<size_t>(*link)];
  }
  const int entry = NumEntries();
  *link = entry;
  // The link must be written before this line: it may point into nextEntryOfCell, which push_back
  // can reallocate. The lists from here to ifaces grow together, so that one index serves them
  // all.
  nextEntryOfCell.push_back(-1);
  cellIds.push_back(cellId);
  factors.push_back(factor);
  names.push_back(name);
  mapIds.push_back(mapId);
  ifaces.push_back(iface);
  ++seen;
  return entry;
}

double& EMfBcIOCache::Slot(int value, int entry) {
  if (value < 0 || value >= static_cast<int>(valueSlots.size()) || entry < 0 || entry >= NumEntries() ||
      currentSlot < 0 || currentSlot >= slotCount)
    throw std::out_of_range("invalid vector<T> subscript");
  return valueSlots[static_cast<size_t>(value)][static_cast<size_t>(entry) * slotCapacity + currentSlot];
}

int EMfBcIOCache::StoreRecord(int cellId, double factor, const std::string& name, const std::string& mapId,
                               int iface, const double* values, int count, std::vector<int>& occurrences) {
  try {
    const int entry = FindOrAddEntry(cellId, factor, name, mapId, iface, occurrences);
    // A new entry holds 0.0 in the periods before it.
    for (std::vector<double>& slots : valueSlots)
      if (slots.size() < cellIds.size() * static_cast<size_t>(slotCapacity))
        slots.resize(cellIds.size() * static_cast<size_t>(slotCapacity), 0.0);
    // A count below the number of values leaves the others at what the slot holds; the stream
    // cache passes 4 of its 7 and fills the rest later.
    for (int v = 0; v < count; ++v) Slot(v, entry) = values[v];
    return entry;
  } catch (const std::out_of_range&) {
    // A record outside the grid or before the first period is dropped; the import goes on.
    return -1;
  }
}

void EMfBcIOCacheRiv::AddCell(int cellId, double factor, const std::string& mapId, int iface, double stage,
                              double conductance, double bottom, std::vector<int>& occurrences) {
  const double values[3] = {stage, conductance, bottom};
  StoreRecord(cellId, factor, "", mapId, iface, values, 3, occurrences);
}

void EMfBcIOCacheDrn::AddCell(int cellId, double factor, const std::string& mapId, int iface, double conductance,
                              double elevation, std::vector<int>& occurrences) {
  const double values[2] = {conductance, elevation};
  StoreRecord(cellId, factor, "", mapId, iface, values, 2, occurrences);
}

void EMfBcIOCacheGhb::AddCell(int cellId, double factor, const std::string& mapId, int iface, double head,
                              double conductance, std::vector<int>& occurrences) {
  const double values[2] = {head, conductance};
  StoreRecord(cellId, factor, "", mapId, iface, values, 2, occurrences);
}

void EMfBcIOCacheWell::AddCell(int cellId, const std::string& mapId, const std::string& name, int iface, double rate,
                               std::vector<int>& occurrences) {
  StoreRecord(cellId, 1.0, name, mapId, iface, &rate, 1, occurrences);
}

void EMfBcIOCacheChd::AddCell(int cellId, double factor, const std::string& mapId, double startHead, double endHead,
                              std::vector<int>& occurrences) {
  const double values[2] = {startHead, endHead};
  StoreRecord(cellId, factor, "", mapId, 0, values, 2, occurrences);
}
