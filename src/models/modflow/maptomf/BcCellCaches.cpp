#include "models/modflow/maptomf/BcCellCaches.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/StressPeriods.h"

bool mfValuesRepeat(double a, double b) {
  return std::fabs(a - b) <= std::numeric_limits<double>::epsilon() * std::max(std::fabs(a), std::fabs(b));
}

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
    series[v].back().push_back(values[v]);
  }
}

void EMfBcCache::AppendValues(const double* values) {
  if (cellIds.empty()) return;
  const int entry = NumEntries() - 1;
  for (int v = 0; v < numValues; ++v) series[v][entry].push_back(values[v]);
  NoteRepeat(entry, static_cast<int>(series[0][entry].size()) - 1);
}

void EMfBcCache::NoteRepeat(int entry, int period) {
  if (period >= static_cast<int>(periodDiffers.size())) periodDiffers.resize(period + 1, false);
  for (int v = 0; v < numValues; ++v)
    if (!mfValuesRepeat(series[v][entry][period], series[v][entry][period - 1])) periodDiffers[period] = true;
}

bool EMfBcCache::Flush() {
  EMfModelData* data = mfModelData().get();
  bool ok = true;
  for (int first = 0; data && first < NumEntries(); first += kBatchSize) {
    const int last = std::min(NumEntries(), first + kBatchSize);
    auto slice = [&](const auto& all) { return std::vector(all.begin() + first, all.begin() + last); };
    std::vector<BcCellSeries> values;
    for (int v = 0; v < numValues; ++v) values.push_back(slice(series[v]));
    ok = data->AddBcCells(bcType, slice(cellIds), slice(mapIds), slice(names), slice(factors),
                          std::vector<int>(last - first, iface), &values[0], numValues > 1 ? &values[1] : nullptr,
                          numValues > 2 ? &values[2] : nullptr) &&
         ok;
  }
  cellIds.clear();
  factors.clear();
  names.clear();
  mapIds.clear();
  for (auto& s : series) s.clear();
  return ok;
}

bool EMfBcCacheChd::Flush() {
  const gridrec& grid = ge3DGrid();
  for (int n = 0; n < NumEntries(); ++n) {
    const int id = CellId(n);
    if (id < 1 || id > static_cast<int>(grid.cells.size())) continue;
    gridcellrec* cell = grid.cells[static_cast<std::size_t>(id - 1)];
    if (cell->data && cell->data->modflow) cell->data->modflow->startingHead = FirstValue(0, n);
  }
  return EMfBcCache::Flush();
}

void EMfBcCache::SetUseLastFlags() const {
  EMfModelData* data = mfModelData().get();
  if (!data) return;
  for (int p = 1; p < static_cast<int>(periodDiffers.size()); ++p) data->SetBcUseLast(p, bcType, !periodDiffers[p]);
}

EMfBcCacheSet*& mfCurrentBcCacheSet() {
  static EMfBcCacheSet* current = nullptr;
  return current;
}

EMfBcCacheSet::EMfBcCacheSet() = default;

EMfBcCacheSet::~EMfBcCacheSet() {
  if (!flushed) FlushAll();
}

std::vector<EMfBcCache*> EMfBcCacheSet::Caches() { return {&specHead, &well, &generalHead, &drain, &river}; }

bool EMfBcCacheSet::FlushAll() {
  flushed = true;
  bool ok = true;
  for (EMfBcCache* cache : Caches()) ok = cache->Flush() && ok;
  for (EMfArealCache* cache : {&recharge, &etRate, &etSurface, &etDepth}) ok = cache->Flush() && ok;
  mfSetUseLastFlags(*this);
  return ok;
}

void mfSetUseLastFlags(EMfBcCacheSet& caches) {
  for (const EMfBcCache* cache : caches.Caches()) cache->SetUseLastFlags();
  const mfbasicrec* basic = mfPackages().basic.get();
  if (basic && basic->iunit[mfIunitSlots().rch1] != 0) caches.recharge.SetUseLastFlags();
  if (basic && basic->iunit[mfIunitSlots().evt1] != 0)
    for (const EMfArealCache* cache : {&caches.etSurface, &caches.etRate, &caches.etDepth}) cache->SetUseLastFlags();
}

void EMfArealCache::BeginSeries(std::vector<int> cells) {
  if (NumSeries() >= kBatchSize) Flush();
  columns.push_back(std::move(cells));
  series.emplace_back();
}

void EMfArealCache::AppendValue(double value) {
  if (series.empty()) return;
  std::vector<double>& values = series.back();
  values.push_back(value);
  const std::size_t period = values.size() - 1;
  if (period == 0) return;
  if (period >= periodDiffers.size()) periodDiffers.resize(period + 1, false);
  if (!mfValuesRepeat(values[period], values[period - 1])) periodDiffers[period] = true;
}

bool EMfArealCache::Flush() {
  EMfModelData* data = mfModelData().get();
  const bool ok = series.empty() || !data || data->AddArealZoneSeries(kind, columns, series);
  columns.clear();
  series.clear();
  return ok;
}

void EMfArealCache::SetUseLastFlags() const {
  EMfModelData* data = mfModelData().get();
  if (!data) return;
  for (int p = 1; p < static_cast<int>(periodDiffers.size()); ++p) data->SetArealUseLast(p, kind, !periodDiffers[p]);
}
