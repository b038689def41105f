// OK of the barrier table over 100000 barriers (reading the rows, checking them, ordering the pairs
// and rebuilding the barrier data), beside sorting the same pairs with std::sort.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/packages/ui/CDlgHFBPackage.h"
#include "models/modflow/simulation/BarrierPairs.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "platform/RecordingUserInterface.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "offscreen_application.h"

namespace {

constexpr int kBarriers = 100000;

BarrierPairList& shuffledPairs() {
  static BarrierPairList pairs;
  return pairs;
}

// A 100 x 100 x 11 grid with barriers between row neighbours of every layer, added in random order.
void buildBarriers() {
  static bool built = false;
  if (built) return;
  built = true;
  benchStartOffscreenApplication();
  static RecordingUserInterface ui;
  gridcreaterec p;
  p.numCellsX = 100, p.numCellsY = 100, p.numCellsZ = 11;
  p.lengthX = p.lengthY = 1000.0, p.lengthZ = 110.0;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  mfSetServices({});
  mfInstallModflowModel();
  mfNewSimulation();
  mfInitializeBarrier();
  BarrierPairList& pairs = shuffledPairs();
  for (int k = 1; k <= 11 && static_cast<int>(pairs.size()) < kBarriers; ++k)
    for (int i = 1; i <= 100 && static_cast<int>(pairs.size()) < kBarriers; ++i)
      for (int j = 1; j < 100 && static_cast<int>(pairs.size()) < kBarriers; ++j)
        pairs.emplace_back(BarrierCellPair(geGet3DCell(i, j + 1, k), geGet3DCell(i, j, k)), 0.001 * j);
  std::shuffle(pairs.begin(), pairs.end(), std::mt19937(7));
  for (const auto& [pair, hc] : pairs) mfAddNewBarrier(pair.First(), pair.Second(), hc, nullptr);
}

void BM_StdSortOfThePairs(benchmark::State& state) {
  buildBarriers();
  for (auto _ : state) {
    state.PauseTiming();
    BarrierPairList pairs = shuffledPairs();
    state.ResumeTiming();
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    benchmark::DoNotOptimize(pairs.data());
  }
}
BENCHMARK(BM_StdSortOfThePairs)->Unit(benchmark::kMillisecond);

void BM_HfbDialogOk(benchmark::State& state) {
  buildBarriers();
  for (auto _ : state) {
    state.PauseTiming();
    CDlgHFBPackage dialog;
    dialog.show();
    // One edited cell, so that OK reads and stores the whole table.
    dialog.OnGridNotify(dialog.Sheet(), GRID_END_EDIT, 1, CDlgHFBPackage::COLUMN_HC);
    state.ResumeTiming();
    dialog.OnOK();
    benchmark::DoNotOptimize(mfBarrierData()->numBarriers);
  }
}
BENCHMARK(BM_HfbDialogOk)->Unit(benchmark::kMillisecond);

}  // namespace
