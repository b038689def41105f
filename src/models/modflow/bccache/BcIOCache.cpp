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
  const auto [first, last] = cellIndex.equal_range(cellId);
  int entry = -1;
  int k = 0;
  for (auto it = first; it != last; ++it, ++k)
    if (k == seen) {
      entry = it->second;
      break;
    }
  if (entry < 0) {
    entry = NumEntries();
    cellIds.push_back(cellId);
    factors.push_back(factor);
    names.push_back(name);
    mapIds.push_back(mapId);
    ifaces.push_back(iface);
    cellIndex.emplace(cellId, entry);
  }
  ++seen;
  return entry;
}

double& EMfBcIOCache::Slot(int value, int entry) {
  return valueLists.at(static_cast<size_t>(value)).at(static_cast<size_t>(entry)).at(static_cast<size_t>(currentSlot));
}

void EMfBcIOCache::StoreRecord(int cellId, double factor, const std::string& name, const std::string& mapId,
                               int iface, const std::vector<double>& values, std::vector<int>& occurrences) {
  try {
    const int entry = FindOrAddEntry(cellId, factor, name, mapId, iface, occurrences);
    if (entry == static_cast<int>(valueLists[0].size())) {
      // A new entry has as many slots as the others, 0.0 in the periods before it.
      const size_t slots = entry == 0 ? static_cast<size_t>(currentSlot + 1) : valueLists[0][0].size();
      for (BcCellSeries& list : valueLists) list.emplace_back(slots, 0.0);
    }
    for (size_t v = 0; v < values.size(); ++v) Slot(static_cast<int>(v), entry) = values[v];
  } catch (const std::out_of_range&) {
    // A record outside the grid or before the first period is dropped; the import goes on.
  }
}

void EMfBcIOCacheRiv::AddRecord(int cellId, double factor, const std::string& name, int iface, double stage,
                                double conductance, double bottom, std::vector<int>& occurrences) {
  StoreRecord(cellId, factor, name, "", iface, {stage, conductance, bottom}, occurrences);
}

void EMfBcIOCacheTwoValues::AddRecord(int cellId, double factor, const std::string& name, int iface, double value1,
                                      double value2, std::vector<int>& occurrences) {
  StoreRecord(cellId, factor, name, "", iface, {value1, value2}, occurrences);
}

void EMfBcIOCacheWell::AddRecord(int cellId, const std::string& name, const std::string& mapId, int iface, double flow,
                                 std::vector<int>& occurrences) {
  StoreRecord(cellId, 1.0, name, mapId, iface, {flow}, occurrences);
}
