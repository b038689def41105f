/*
 * Turns the stored point sources into an editable copy, checks it and writes it back. The first
 * stress period decides which entries exist and, when storing, which type each has; later periods
 * add values. Storing clears the old sources before setting the new ones and puts the repeat flags
 * in last. The check changes nothing and is not called by the store, so a caller has to run it
 * first. A separate count tells how many flow boundary cells could carry a source.
 */
#include "models/mt3d/simulation/MixingPackageEdits.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/PointSources.h"

namespace {

// Boundary-condition list types of the shared stress-period data.
constexpr int kBcRiver = 0, kBcGeneralHead = 2, kBcWell = 3, kBcStream = 4, kBcSpecifiedHead = 5;

// A format with a single number ignores b. Text beyond 199 characters would be cut, not overrun
// the buffer.
std::string numbered(const char* format, int a, int b = 0) {
  char text[200];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace

// The five entry vectors run in parallel, so each gets one element here. numSpecies and numPeriods
// must be set beforehand, since they size the new tables.
void mtmixingcopy::AddEntry() {
  entryRows.push_back(1);
  entryCols.push_back(1);
  entryLayers.push_back(1);
  const auto periods = static_cast<std::size_t>(numPeriods);
  entryConc.emplace_back(static_cast<std::size_t>(numSpecies), std::vector<double>(periods, 0.0));
  entryTypes.emplace_back(periods, kPointSourceConstantHead);
}

void mtmixingcopy::RemoveEntry(int entry) {
  // An entry out of range is ignored; otherwise the same position is erased from all five vectors
  // to keep them aligned.
  if (entry < 0 || entry >= numEntries()) return;
  const auto at = static_cast<std::ptrdiff_t>(entry);
  entryRows.erase(entryRows.begin() + at);
  entryCols.erase(entryCols.begin() + at);
  entryLayers.erase(entryLayers.begin() + at);
  entryConc.erase(entryConc.begin() + at);
  entryTypes.erase(entryTypes.begin() + at);
}

void mtmixingcopy::CopyPreviousPeriod(int p) {
  // Period 0 has no predecessor to copy from.
  if (p < 1 || p >= numPeriods) return;
  const auto now = static_cast<std::size_t>(p), before = now - 1;
  for (int e = 0; e < numEntries(); ++e) {
    for (std::vector<double>& series : entryConc[static_cast<std::size_t>(e)]) series[now] = series[before];
    entryTypes[static_cast<std::size_t>(e)][now] = entryTypes[static_cast<std::size_t>(e)][before];
  }
  if (now < usePrevious.size()) usePrevious[now] = 1;
}

mtmixingcopy mtLoadMixingCopy() {
  mtmixingcopy copy;
  // Without mobile species there is still one concentration series, so the tables are not empty.
  copy.numSpecies = mtSpecies().empty() ? 1 : std::max(1, mtGetNumMobileSpecies());
  const EMfModelData* data = mfModelData().get();
  if (!data) return copy;
  copy.numPeriods = data->GetNumStressPeriods();
  const std::vector<mfpointsourcerec>* first = data->GetMt3dSources(0);
  const int entries = first ? static_cast<int>(first->size()) : 0;
  for (int e = 0; e < entries; ++e) {
    copy.AddEntry();
    const gridcellrec* cell = (*first)[static_cast<std::size_t>(e)].cell;
    // A record without a cell is shown at (1, 1, 1), so entry e still matches record e of the
    // lists read below.
    copy.entryRows.back() = cell ? cell->i() : 1;
    copy.entryCols.back() = cell ? cell->j() : 1;
    copy.entryLayers.back() = cell ? cell->k() : 1;
  }
  for (int p = 0; p < copy.numPeriods; ++p) copy.usePrevious.push_back(data->GetPointSourceFlag(p) ? 1 : 0);
  // Ascending order matters: when periods 1 and 2 both repeat, period 1 is filled from 0 before
  // period 2 copies it.
  for (int p = 0; p < copy.numPeriods; ++p) {
    const auto at = static_cast<std::size_t>(p);
    // The flag of period 0 is loaded but not followed, because no earlier values exist.
    if (p > 0 && copy.usePrevious[at]) {
      for (int e = 0; e < entries; ++e) {
        for (std::vector<double>& series : copy.entryConc[static_cast<std::size_t>(e)]) series[at] = series[at - 1];
        copy.entryTypes[static_cast<std::size_t>(e)][at] = copy.entryTypes[static_cast<std::size_t>(e)][at - 1];
      }
      continue;
    }
    const std::vector<mfpointsourcerec>& list = *data->GetMt3dSources(p);
    // Entries or species the period's list lacks keep the 0.0 and the constant-head type given by
    // AddEntry.
    for (int e = 0; e < entries && e < static_cast<int>(list.size()); ++e) {
      const mfpointsourcerec& record = list[static_cast<std::size_t>(e)];
      std::vector<std::vector<double>>& conc = copy.entryConc[static_cast<std::size_t>(e)];
      for (std::size_t s = 0; s < conc.size() && s < record.values.size(); ++s) conc[s][at] = record.values[s];
      copy.entryTypes[static_cast<std::size_t>(e)][at] = record.typeCode;
    }
  }
  return copy;
}

std::string mtCheckMixingCopy(const mtmixingcopy& copy) {
  // Cells are tested before duplicates, so the second pass compares only entries in active cells.
  // Messages count entries from 1, hence e + 1.
  for (int e = 0; e < copy.numEntries(); ++e) {
    const auto at = static_cast<std::size_t>(e);
    const gridcellrec* cell = geGet3DCell(copy.entryRows[at], copy.entryCols[at], copy.entryLayers[at]);
    if (!cell || !elIsGridCellActive(cell))
      return numbered("BC number %d refers to a cell which is inactive.  This is not allowed.", e + 1);
    if (mtCellRecord(cell) && mtCellRecord(cell)->icbund == -1)
      return numbered("BC number %d refers to a cell which is constant concentration.  This is not allowed.", e + 1);
  }
  // Only the first period's type is compared, because that is the one the store uses for the whole
  // entry.
  const auto firstType = [&](int e) {
    const std::vector<int>& types = copy.entryTypes[static_cast<std::size_t>(e)];
    return types.empty() ? kPointSourceUnset : types.front();
  };
  for (int a = 0; a < copy.numEntries(); ++a)
    for (int b = 0; b < copy.numEntries(); ++b) {
      const auto x = static_cast<std::size_t>(a), y = static_cast<std::size_t>(b);
      // Two sources in one cell are accepted when their types differ. With entries 2 and 5 alike,
      // the message names 2 and 5, since a runs in the outer loop.
      if (a != b && copy.entryRows[x] == copy.entryRows[y] && copy.entryCols[x] == copy.entryCols[y] &&
          copy.entryLayers[x] == copy.entryLayers[y] && firstType(a) == firstType(b))
        return numbered(
            "BC numbers %d and %d define two instances of the same type of point source sink BC for the same cell.  "
            "This is not allowed.",
            a + 1, b + 1);
    }
  return {};
}

void mtStoreMixingCopy(const mtmixingcopy& copy) {
  // Clearing first matters: entries removed or moved in the copy would otherwise remain in the
  // lists beside the new ones.
  mtClearPointSourceSinks();
  for (int e = 0; e < copy.numEntries(); ++e) {
    const auto at = static_cast<std::size_t>(e);
    const std::vector<int>& types = copy.entryTypes[at];
    // Period -1 writes the whole series, entry p into period p. Without periods there is no first
    // type, and constant head stands in.
    mtSetCellPointSource(-1, copy.entryRows[at], copy.entryCols[at], copy.entryLayers[at], copy.numSpecies,
                         copy.entryConc[at], types.empty() ? kPointSourceConstantHead : types.front());
  }
  EMfModelData* data = mfModelData().get();
  if (!data) return;
  // Has to follow the loop above, because setting a source also updates the periods' flags and
  // would overwrite the ones chosen in the copy.
  for (std::size_t p = 0; p < copy.usePrevious.size(); ++p)
    data->SetPointSourceFlag(static_cast<int>(p), copy.usePrevious[p] != 0);
}

int mtCountModflowPointSourceCells(bool* constantHeads) {
  std::vector<int32_t> ibound;
  mfGetIboundVector(ibound);
  const int heads = static_cast<int>(std::count_if(ibound.begin(), ibound.end(), [](int32_t v) { return v < 0; }));
  // The caller may pass null when only the count is wanted.
  if (constantHeads) *constantHeads = heads > 0;
  int count = heads;
  const EMfModelData* data = mfModelData().get();
  if (!data) return count;
  const mtsourcesinkrec* ssm = mtSourceSinkRecord().get();
  // Stream or river is counted, not both; without a mixing record it is river. The counts are
  // simply added, so a cell that occurs under two types counts twice.
  count += data->GetNumBcs(ssm && ssm->streamSourceSink != 0 ? kBcStream : kBcRiver);
  for (int type : {kBcWell, kBcGeneralHead, kBcSpecifiedHead}) count += data->GetNumBcs(type);
  return count;
}
