/*
 * Appends the stream, well and barrier checks' numbered records to the caller's error list. Each
 * check starts with its own negative header code, then adds warnings and errors; -1 stands for no
 * warnings and -2 for no errors. Stream and well data are read as values by row, entry and period,
 * while barriers are walked as a list of layers that each hold a list of barriers. Periods in the
 * records count from 1.
 */
#include <vector>

#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/checker/BcEntries.h"
#include "models/modflow/checker/ModflowChecks.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

// The stream's segments with one flow per stress period.
struct segments {
  std::vector<int> ids, upstream;
  std::vector<std::vector<double>> flows;
};

segments readSegments() {
  segments s;
  std::vector<std::vector<int>> tributaries;
  // Without model data the segments stay empty, and the flow check then finds no periods and
  // reports nothing.
  if (const EMfModelData* data = mfModelData().get())
    data->GetStreamSegments(&s.ids, &s.flows, &tributaries, &s.upstream);
  return s;
}

bool checkSegmentFlows(mcErrorList& list) {
  const segments s = readSegments();
  // The first segment sets the number of periods. A segment with fewer flows is read as 0.0 for
  // the rest: with 3 periods and 2 flows, period 3 is reported under code 65.
  const int periods = s.flows.empty() ? 0 : static_cast<int>(s.flows.front().size());
  bool found = false;
  for (int p = 0; p < periods; ++p)
    for (size_t n = 0; n < s.ids.size(); ++n) {
      if (n >= s.upstream.size() || s.upstream[n] <= 0 || n >= s.flows.size()) continue;
      const std::vector<double>& flows = s.flows[n];
      const double flow = p < static_cast<int>(flows.size()) ? flows[static_cast<size_t>(p)] : 0.0;
      if (mfiIsZero(flow)) mcAddError(list, 65, s.ids[n], p + 1), found = true;
      if (flow < 0.0) mcAddError(list, 66, s.ids[n], p + 1), found = true;
    }
  return found;
}

}  // namespace

void mfiCheckStream(mcErrorList& list, mcCheckOptions options) {
  enum { kStage, kConductance, kBottom, kTop, kWidth, kSlope, kRoughness };
  mcAddError(list, -13);
  const mfBcEntries e = mfiReadBcEntries(kBcStream);
  const mfCheckGrid g = mfiReadCheckGrid();
  if (!options.suppressWarnings) {
    // This test belongs to the warnings. With warnings suppressed, an empty stream set passes
    // through the loops below and gets -2 alone.
    if (e.Count() == 0) {
      mcAddError(list, 59);
      mcAddError(list, -2);
      return;
    }
    bool warned = mfiCheckInactiveEntries(list, e, g, 75);
    for (int p = 0; p < e.periods; ++p)
      for (int n = 0; n < e.Count(); ++n)
        for (const auto& [row, code] : {std::pair{kStage, 62}, {kConductance, 61}, {kBottom, 63}, {kTop, 64}})
          if (mfiIsZero(e.Value(row, n, p))) mcAddError(list, code, e.ids[n], p + 1), warned = true;
    // The |= always calls the flow check, so its records are added even when an earlier warning
    // was found; || would skip it.
    warned |= checkSegmentFlows(list);
    if (!warned) mcAddError(list, -1);
  }
  const mfstrrec* record = mfPackages().stream.get();
  const bool computesStage = record && record->computeStage;
  bool erred = false;
  for (int p = 0; p < e.periods; ++p)
    for (int n = 0; n < e.Count(); ++n) {
      const int id = e.ids[n];
      if (e.Value(kConductance, n, p) < 0.0) mcAddError(list, 67, id, p + 1), erred = true;
      // Roughness, width and slope are tested only when the stream package computes the stage;
      // conductance is tested in either case.
      if (!computesStage) continue;
      for (const auto& [row, code] : {std::pair{kRoughness, 68}, {kWidth, 69}, {kSlope, 70}})
        if (e.Value(row, n, p) < kMfZeroLimit) mcAddError(list, code, id, p + 1), erred = true;
    }
  if (!erred) mcAddError(list, -2);
}

void mfiCheckWell(mcErrorList& list, mcCheckOptions options) {
  // Without model data not even the header is added. The checks after it are all warnings, so -2
  // closes the section on every path.
  if (!mfModelData()) return;
  mcAddError(list, -12);
  if (options.suppressWarnings) {
    mcAddError(list, -2);
    return;
  }
  const mfBcEntries e = mfiReadBcEntries(kBcWell);
  if (e.Count() == 0) {
    mcAddError(list, 59);
    mcAddError(list, -2);
    return;
  }
  const mfCheckGrid g = mfiReadCheckGrid();
  bool warned = mfiCheckInactiveEntries(list, e, g, 73);
  const BcCellSeries& rates = e.values.front();
  for (int n = 0; n < e.Count() && n < static_cast<int>(rates.size()); ++n)
    for (size_t p = 0; p < rates[static_cast<size_t>(n)].size(); ++p)
      if (rates[static_cast<size_t>(n)][p] > 0.0)
        mcAddError(list, 53, e.ids[n], static_cast<int>(p) + 1), warned = true;
  // Exactly zero in every period: a tiny rate is still a well.
  for (int n = 0; n < e.Count() && n < static_cast<int>(rates.size()); ++n) {
    // One nonzero rate clears the flag: 0, 0, 1e-30 is not reported, while 0, 0, 0 gives code 54
    // once, without a period.
    bool allZero = true;
    for (double rate : rates[static_cast<size_t>(n)]) allZero = allZero && rate == 0.0;
    if (allZero) mcAddError(list, 54, e.ids[n]), warned = true;
  }
  if (!warned) mcAddError(list, -1);
  mcAddError(list, -2);
}

void mfiCheckBarrier(mcErrorList& list, mcCheckOptions options) {
  mcAddError(list, -14);
  if (!options.suppressWarnings) {
    const mfhfbrec* hfb = mfBarrierData().get();
    if (!hfb || hfb->numBarriers == 0) {
      mcAddError(list, 59);
      mcAddError(list, -2);
      return;
    }
    // A barrier side without a cell is recorded as -1.
    auto idOf = [](const gridcellrec* cell) {
      return cell ? geGet3DCellId(cell->i(), cell->j(), cell->k(), kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder)
                  : -1;
    };
    bool warned = false;
    for (const mfhfblayerrec* layer = hfb->layers.get(); layer; layer = layer->next.get())
      for (const mfbarrierrec* barrier = layer->first.get(); barrier; barrier = barrier->next.get())
        if (mfiIsZero(barrier->hydraulicCharacteristic))
          mcAddError(list, 71, idOf(barrier->cell1), idOf(barrier->cell2)), warned = true;
    if (!warned) mcAddError(list, -1);
  }
  mcAddError(list, -2);
}
