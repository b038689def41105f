/*
 * Keeps the transport point sources in the shared stress-period lists and derives new ones from
 * the flow model's boundaries. Adding puts a source into every period at once, so a source's
 * position is looked up once per period and then used to reach that period's record. Each value
 * written is followed by an update of the period's reuse flag, which tells whether it equals the
 * one before. Gathering from the flow model fills a separate list first; a second call adds that
 * list to the periods.
 */
#include "models/mt3d/simulation/PointSources.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"

namespace {

// Boundary-condition list types of the shared stress-period data.
constexpr int kPointSourcesBcRiver = 0, kPointSourcesBcGeneralHead = 2, kPointSourcesBcWell = 3, kPointSourcesBcStream = 4;

// Gathered records carry one zero per mobile species, at least one.
std::vector<double> gatheredZeros() {
  return std::vector<double>(static_cast<std::size_t>(std::max(1, mtGetNumMobileSpecies())), 0.0);
}

// Cells that some record of the first period names, by id.
std::vector<unsigned char> cellsWithSources(const EMfModelData* data, std::size_t cellCount) {
  std::vector<unsigned char> used(cellCount, 0);
  const std::vector<mfpointsourcerec>* first = data ? data->GetMt3dSources(0) : nullptr;
  if (!first) return used;
  // Ids start at 1, so id 5 marks entry 4. Records without a cell or with an id outside the grid
  // are passed over.
  for (const mfpointsourcerec& s : *first)
    if (s.cell && s.cell->id() >= 1 && s.cell->id() <= cellCount) used[s.cell->id() - 1] = 1;
  return used;
}

int listTypeOf(int kind) {
  if (kind == kPointSourceWell) return kPointSourcesBcWell;
  if (kind == kPointSourceGeneralHead) return kPointSourcesBcGeneralHead;
  // The other kinds come down to stream or river, as the mixing record chooses; without that
  // record it is river.
  const mtsourcesinkrec* ssm = mtSourceSinkRecord().get();
  return ssm && ssm->streamSourceSink != 0 ? kPointSourcesBcStream : kPointSourcesBcRiver;
}

// True when record n differs between periods p - 1 and p: the reuse byte of p is then 0 whatever
// the rest of the lists holds, so the walk is not needed.
bool recordDiffersFromPrevious(const EMfModelData& data, int p, int n) {
  const std::vector<mfpointsourcerec>* before = data.GetMt3dSources(p - 1);
  const std::vector<mfpointsourcerec>* now = data.GetMt3dSources(p);
  const auto at = static_cast<std::size_t>(n);
  // Both lists must reach position n, else the answer is false and the caller compares the whole
  // lists instead.
  return before && now && at < before->size() && at < now->size() && !((*before)[at] == (*now)[at]);
}

}  // namespace

// Does not look whether the cell already has a source of this type; mtSetCellPointSource searches
// before it calls this. The record gets one zero for each species, not just the mobile ones. False
// means there is no model data.
bool mtAddCellPointSource(gridcellrec* cell, int type) {
  EMfModelData* data = mfModelData().get();
  if (!data) return false;
  mfpointsourcerec record;
  record.cell = cell;
  record.typeCode = type;
  record.values.assign(static_cast<std::size_t>(std::max(1, mtGetNumSpecies())), 0.0);
  data->AddMt3dPointSourceToAllPeriods(record);
  return true;
}

int mtRemoveCellPointSource(const gridcellrec* cell, int type) {
  EMfModelData* data = mfModelData().get();
  return data && data->RemoveMt3dPointSource(cell, type) ? 1 : 0;
}

void mtSetCellPointSource(int period, int i, int j, int k, int numSpecies,
                          std::vector<std::vector<double>> concentrations, int type) {
  if (concentrations.empty()) return;
  gridcellrec* cell = geGet3DCell(i, j, k);
  EMfModelData* data = mfModelData().get();
  // A record without its cell would be written as nothing and never found again.
  if (!data || !cell) return;
  // A negative period means the whole simulation: with 4 periods p runs from 0 to 3. Otherwise the
  // loop runs once.
  const int first = period < 0 ? 0 : period;
  const int last = period < 0 ? data->GetNumStressPeriods() - 1 : period;
  // Limits the write to the species that have a series, even when numSpecies is larger.
  const int species = std::min(numSpecies, static_cast<int>(concentrations.size()));
  for (int p = first; p <= last; ++p) {
    int n = data->FindMt3dPointSource(cell, type);
    if (n < 0) {
      if (!mtAddCellPointSource(cell, type)) return;
      // The new record is expected at the end of the lists. Since it was added to every period,
      // later rounds of the loop find it and do not add it again.
      n = data->GetNumMt3dSources() - 1;
    }
    mfpointsourcerec* record = data->Mt3dSource(p, n);
    if (!record) return;
    // Values are lengthened for further species but not cut, so those beyond numSpecies stay
    // stored.
    if (record->values.size() < static_cast<std::size_t>(std::max(0, numSpecies)))
      record->values.resize(static_cast<std::size_t>(numSpecies), 0.0);
    // For the whole simulation, period 2 takes entry 2 of each series; for a single period the
    // series holds its value at entry 0.
    const auto at = static_cast<std::size_t>(period < 0 ? p : 0);
    for (int s = 0; s < species; ++s) {
      const std::vector<double>& series = concentrations[static_cast<std::size_t>(s)];
      // A series too short for this period leaves the stored value as it was.
      if (at < series.size()) record->values[static_cast<std::size_t>(s)] = series[at];
    }
    // One differing record is enough to clear the flag. When this record is equal, others may
    // still differ, so the lists have to be compared.
    if (recordDiffersFromPrevious(*data, p, n))
      data->SetPointSourceFlag(p, false);
    else
      mtUpdatePointSourceReuse(p);
  }
}

void mtUpdatePointSourceReuse(int period) {
  EMfModelData* data = mfModelData().get();
  // Period 0 has nothing before it to repeat, so its flag is not touched. The range check also
  // comes before the two lists are dereferenced.
  if (!data || period < 1 || period >= data->GetNumStressPeriods()) return;
  const std::vector<mfpointsourcerec>& before = *data->GetMt3dSources(period - 1);
  const std::vector<mfpointsourcerec>& now = *data->GetMt3dSources(period);
  // The shorter length bounds the walk, so std::equal does not read past the end of either list.
  const std::size_t walked = std::min(before.size(), now.size());
  const bool same = std::equal(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(walked), now.begin());
  data->SetPointSourceFlag(period, same);
}

int mtiGetModflowSourceSinks(std::vector<mtpointsourcerec>& records, int kind) {
  const EMfModelData* data = mfModelData().get();
  const gridrec& grid = ge3DGrid();
  const std::vector<unsigned char> used = cellsWithSources(data, grid.cells.size());
  const std::size_t before = records.size();
  // Appends behind what the caller already gathered; the difference in size is what the function
  // returns.
  const auto append = [&](gridcellrec* cell) { records.push_back({cell, kind, gatheredZeros()}); };
  // Constant heads come from negative IBOUND values, not from a boundary list, so this branch also
  // works without model data.
  if (kind == kPointSourceConstantHead) {
    std::vector<int32_t> ibound;
    mfGetIboundVector(ibound);
    const std::size_t count = std::min(grid.cells.size(), ibound.size());
    // The IBOUND vector and the grid's cells share one index. Cells that already have a source of
    // whatever type are left out.
    for (std::size_t c = 0; c < count; ++c)
      if (ibound[c] < 0 && !used[c]) append(grid.cells[c]);
    return static_cast<int>(records.size() - before);
  }
  if (!data || kind < kPointSourceWell || kind > kPointSourceGeneralHead) return 0;
  const int listType = listTypeOf(kind);
  if (data->GetNumBcs(listType) == 0) return 0;
  std::vector<int> ids;
  if (!data->GetBcCellIds(listType, &ids)) return 0;
  const auto cellOf = [&](int id) {
    return id >= 1 && static_cast<std::size_t>(id) <= grid.cells.size() ? grid.cells[static_cast<std::size_t>(id - 1)]
                                                                        : nullptr;
  };
  // The cell flag is shared scratch space and may hold old marks, so the listed cells are cleared
  // in a pass of their own before it is used.
  for (int id : ids)
    if (gridcellrec* cell = cellOf(id)) cell->flag = 0;
  for (int id : ids) {
    gridcellrec* cell = cellOf(id);
    // Lets each cell through once: ids 7, 7, 9 give records for 7 and 9. A non-null cell also
    // proves that id - 1 is a valid index into used.
    if (!cell || cell->flag || used[static_cast<std::size_t>(id - 1)]) continue;
    append(cell);
    cell->flag = 1;
  }
  return static_cast<int>(records.size() - before);
}

void mtiAddSourceSinksToAllPeriods(int count, const std::vector<mtpointsourcerec>& records) {
  EMfModelData* data = mfModelData().get();
  if (!data) return;
  // A negative count adds nothing, and one beyond the list stops at its end.
  const std::size_t n = std::min(records.size(), static_cast<std::size_t>(std::max(0, count)));
  // Cell and type are taken over, but the values are fresh zeros sized for the mobile species at
  // this moment, not those in the records.
  for (std::size_t r = 0; r < n; ++r) data->AddMt3dPointSourceToAllPeriods({records[r].cell, records[r].typeCode, gatheredZeros()});
}

void mtClearPointSourceSinks() {
  if (EMfModelData* data = mfModelData().get()) data->FreeMt3dPointSources();
}
