#include "models/modflow/bccache/BcIOCache.h"

#include <stdexcept>

EMfBcIOCache::EMfBcIOCache(int bcType, int numValues)
    : bcType(bcType), valueLists(static_cast<size_t>(numValues)) {}

EMfBcIOCache::~EMfBcIOCache() {
  // A derived cache flushed its own chunk already; this one is then empty.
  FlushAll();
  if (useLastSeen && mfModelData()) mfModelData()->ApplyBcUseLast(bcType);
}

void EMfBcIOCache::Flush() {
  EMfModelData* data = mfModelData().get();
  if (!cellIds.empty() && data) {
    const auto list = [&](size_t v) { return v < valueLists.size() ? &valueLists[v] : nullptr; };
    data->AddBcCellsFromCache(bcType, chunkStart, cellIds, names, mapIds, factors, ifaces, list(0), list(1), list(2));
  }
  KeepOneSlot();
}

void EMfBcIOCache::KeepOneSlot() {
  // The slot kept becomes the next period's, which holds 0.0 for a cell it does not list.
  for (BcCellSeries& list : valueLists)
    for (std::vector<double>& slots : list) slots.assign(1, 0.0);
}

void EMfBcIOCache::AddPeriodSlot() {
  for (BcCellSeries& list : valueLists)
    for (std::vector<double>& slots : list) slots.push_back(0.0);
}

void EMfBcIOCache::RepeatLastPeriod(int) {
  if (cellIds.empty() || valueLists.empty() || valueLists[0].empty() || valueLists[0][0].size() < 2) return;
  for (BcCellSeries& list : valueLists)
    for (std::vector<double>& slots : list) slots.back() = slots[slots.size() - 2];
  useLastSeen = true;
}

int EMfBcIOCache::NextStressPeriod() {
  try {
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
  if (currentSlot < 0) return;
  Flush();
  chunkStart += currentSlot + 1;
  currentSlot = -1;
}

int EMfBcIOCache::FindOrAddEntry(int cellId, double factor, const std::string& name, const std::string& mapId,
                                 int iface, std::vector<int>& occurrences) {
  int& seen = occurrences.at(static_cast<size_t>(cellId - 1));
  if (static_cast<int>(firstEntryOfCell.size()) < cellId) firstEntryOfCell.resize(static_cast<size_t>(cellId), -1);
  // The cell's (seen + 1)-th entry, or the link where a new one goes.
  int* link = &firstEntryOfCell[static_cast<size_t>(cellId - 1)];
  for (int k = 0; *link >= 0; ++k) {
    if (k == seen) {
      ++seen;
      return *link;
    }
    link = &nextEntryOfCell[static_cast<size_t>(*link)];
  }
  const int entry = NumEntries();
  *link = entry;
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
  return valueLists.at(static_cast<size_t>(value)).at(static_cast<size_t>(entry)).at(static_cast<size_t>(currentSlot));
}

void EMfBcIOCache::StoreRecord(int cellId, double factor, const std::string& name, const std::string& mapId,
                               int iface, const double* values, int count, std::vector<int>& occurrences) {
  try {
    const int entry = FindOrAddEntry(cellId, factor, name, mapId, iface, occurrences);
    if (entry == static_cast<int>(valueLists[0].size())) {
      // A new entry has as many slots as the others, 0.0 in the periods before it.
      const size_t slots = entry == 0 ? static_cast<size_t>(currentSlot + 1) : valueLists[0][0].size();
      for (BcCellSeries& list : valueLists) list.emplace_back(slots, 0.0);
    }
    for (int v = 0; v < count; ++v) Slot(v, entry) = values[v];
  } catch (const std::out_of_range&) {
    // A record outside the grid or before the first period is dropped; the import goes on.
  }
}

void EMfBcIOCacheRiv::AddRecord(int cellId, double factor, const std::string& name, int iface, double stage,
                                double conductance, double bottom, std::vector<int>& occurrences) {
  const double values[3] = {stage, conductance, bottom};
  StoreRecord(cellId, factor, name, "", iface, values, 3, occurrences);
}

void EMfBcIOCacheTwoValues::AddRecord(int cellId, double factor, const std::string& name, int iface, double value1,
                                      double value2, std::vector<int>& occurrences) {
  const double values[2] = {value1, value2};
  StoreRecord(cellId, factor, name, "", iface, values, 2, occurrences);
}

void EMfBcIOCacheWell::AddRecord(int cellId, const std::string& name, const std::string& mapId, int iface, double flow,
                                 std::vector<int>& occurrences) {
  StoreRecord(cellId, 1.0, name, mapId, iface, &flow, 1, occurrences);
}
