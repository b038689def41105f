/*
 * Collects boundary-condition values cell by cell and passes them to the model data in slices. The
 * parallel vectors of a cache share one index per entry, so AddCell comes first and AppendValues
 * then extends that last entry period by period before the next AddCell. EMfBcCacheSet::FlushAll
 * empties the caches through their virtual Flush, where the stream and specified-head kinds add
 * their own work, then hands over the stream segments, whose sorting needs the reaches in the
 * store.
 */
#include "models/modflow/maptomf/BcCellCaches.h"

#include <algorithm>

#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/packages/BcUseLastFlags.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/StressPeriods.h"

EMfBcCache::EMfBcCache(int bcType, int numValues, int iface)
    : bcType(bcType), numValues(numValues), iface(iface), series(numValues) {}

void EMfBcCache::AddCell(int cellId, double factor, const std::string& name, const std::string& mapId,
                         const double* values) {
  cellIds.push_back(cellId);
  factors.push_back(factor);
  names.push_back(name);
  mapIds.push_back(mapId);
  const std::size_t periods = static_cast<std::size_t>(std::max(1, mfGetNumStressPeriods()));
  for (int v = 0; v < numValues; ++v) {
    series[v].emplace_back();
    series[v].back().reserve(periods);
    // The first period goes in at once, so an entry is never without a value and FirstValue can
    // read front().
    series[v].back().push_back(values[v]);
  }
}

void EMfBcCache::AppendValues(const double* values) {
  if (cellIds.empty()) return;
  const int entry = NumEntries() - 1;
  for (int v = 0; v < numValues; ++v) series[v][entry].push_back(values[v]);
}

bool EMfBcCache::StoreBatch(EMfModelData& data, int, int, const Batch& b) {
  // The store takes three series pointers: a type with one value passes null for the second and
  // third, a type with two for the third.
  const BcCellSeries* second = numValues > 1 ? &b.values[1] : nullptr;
  const BcCellSeries* third = numValues > 2 ? &b.values[2] : nullptr;
  return data.AddBcCells(bcType, b.ids, b.mapIds, b.names, b.factors, b.iface, &b.values[0], second, third);
}

bool EMfBcCache::Flush() {
  EMfModelData* data = mfModelData().get();
  bool ok = true;
  for (int first = 0; data && first < NumEntries(); first += kBatchSize) {
    // With 12000 entries the slices are 0 to 4999, 5000 to 9999 and 10000 to 11999.
    const int last = std::min(NumEntries(), first + kBatchSize);
    auto slice = [&](const auto& all) { return std::vector(all.begin() + first, all.begin() + last); };
    Batch batch{slice(cellIds), std::vector<int>(last - first, iface), slice(mapIds), slice(names), slice(factors), {}};
    for (int v = 0; v < numValues; ++v) batch.values.push_back(slice(series[v]));
    // StoreBatch stands before && so that a refused batch does not keep the later ones from being
    // handed over.
    ok = StoreBatch(*data, first, last, batch) && ok;
  }
  cellIds.clear();
  factors.clear();
  names.clear();
  mapIds.clear();
  for (auto& s : series) s.clear();
  return ok;
}

void EMfBcCacheStr::AddReach(int cellId, double factor, const std::string& mapId, int segment, const double* values) {
  AddCell(cellId, factor, "", mapId, values);
  // Keeps reachSegments in step with the entries, since StoreBatch cuts both with the same first
  // and last.
  reachSegments.push_back(segment);
}

bool EMfBcCacheStr::HasSegment(int segment) const {
  return std::find(segments.begin(), segments.end(), segment) != segments.end();
}

void EMfBcCacheStr::AddSegment(int segment, double inflow, std::vector<int> upstreamArcs, int diversion) {
  segments.push_back(segment);
  inflows.push_back({inflow});
  tributaries.push_back(std::move(upstreamArcs));
  upstream.push_back(diversion);
}

void EMfBcCacheStr::AppendInflow(int segment, double inflow) {
  const auto at = std::find(segments.begin(), segments.end(), segment);
  if (at == segments.end()) return;
  inflows[static_cast<std::size_t>(at - segments.begin())].push_back(inflow);
}

bool EMfBcCacheStr::StoreBatch(EMfModelData& data, int first, int last, const Batch& b) {
  const std::vector<int> reaches(reachSegments.begin() + first, reachSegments.begin() + last);
  return data.AddStreamCells(b.ids, b.mapIds, b.names, b.factors, b.iface, reaches, b.values);
}

bool EMfBcCacheStr::Flush() {
  const bool ok = EMfBcCache::Flush();
  // The base Flush still reads these through StoreBatch, so they are cleared after it.
  reachSegments.clear();
  return ok;
}

bool EMfBcCacheStr::FlushSegments() {
  EMfModelData* data = mfModelData().get();
  if (!data || segments.empty()) return true;
  const bool ok = data->SetStreamSegments(segments, inflows, tributaries, upstream) && data->SortStreamSegments();
  segments.clear(), inflows.clear(), tributaries.clear(), upstream.clear();
  return ok;
}

bool EMfBcCacheChd::Flush() {
  const gridrec& grid = ge3DGrid();
  for (int n = 0; n < NumEntries(); ++n) {
    const int id = CellId(n);
    if (id < 1 || id > static_cast<int>(grid.cells.size())) continue;
    // Ids count from 1, so id 1 is grid.cells[0]. The loop runs before the base Flush because that
    // empties the entries; with several entries for one cell the last head stays.
    gridcellrec* cell = grid.cells[static_cast<std::size_t>(id - 1)];
    if (mfCellRecord(cell)) mfCellRecord(cell)->startingHead = FirstValue(0, n);
  }
  return EMfBcCache::Flush();
}

EMfBcCacheSet*& mfCurrentBcCacheSet() {
  // Handed out by reference so that callers can set the pointer; null until one does.
  static EMfBcCacheSet* current = nullptr;
  return current;
}

EMfBcCacheSet::EMfBcCacheSet() = default;

EMfBcCacheSet::~EMfBcCacheSet() {
  if (!flushed) FlushAll();
}

std::vector<EMfBcCache*> EMfBcCacheSet::Caches() { return {&specHead, &well, &generalHead, &drain, &river, &stream}; }

bool EMfBcCacheSet::FlushAll() {
  // Set first, so that the destructor does not flush a second time.
  flushed = true;
  bool ok = true;
  for (EMfBcCache* cache : Caches()) ok = cache->Flush() && ok;
  for (EMfArealCache* cache : {&recharge, &etRate, &etSurface, &etDepth}) ok = cache->Flush() && ok;
  ok = stream.FlushSegments() && ok;
  mfSetUseLastFlags();
  return ok;
}

void EMfArealCache::BeginSeries(std::vector<int> cells) {
  // The check comes before the push because Flush clears all series: with 5000 held, the next call
  // hands those over and starts afresh.
  if (NumSeries() >= kBatchSize) Flush();
  columns.push_back(std::move(cells));
  series.emplace_back();
}

void EMfArealCache::AppendValue(double value) {
  if (series.empty()) return;
  series.back().push_back(value);
}

bool EMfArealCache::Flush() {
  EMfModelData* data = mfModelData().get();
  const bool ok = series.empty() || !data || data->AddArealZoneSeries(kind, columns, series);
  columns.clear();
  series.clear();
  return ok;
}
