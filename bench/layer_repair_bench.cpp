// Counting the thin cells of every layer of a 200 x 200 x 50 simulation against a plain loop over
// the same cells computing the same thicknesses, in the same run. The target: the count within
// three times the plain loop.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/checks/LayerRepair.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/SimulationLifecycle.h"

namespace {

constexpr int kRows = 200, kColumns = 200, kLayers = 50;

void makeSimulation() {
  static const bool made = [] {
    gridcreaterec p;
    p.numCellsX = kColumns, p.numCellsY = kRows, p.numCellsZ = kLayers;
    p.lengthX = 2000.0, p.lengthY = 2000.0, p.lengthZ = 500.0;
    p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
    if (!fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false)) return false;
    mfLoadModflowSettings(2);
    mfSetServices({});
    mfInstallModflowModel();
    if (!mfNewSimulation()) return false;
    // Every hundredth cell thin.
    for (gridcellrec* cell : ge3DGrid().cells) {
      mfcellrec& m = *mfCellRecord(cell);
      m.top = 500.0 - 10.0 * (cell->k() - 1);
      m.bottom = m.top - (cell->id() % 100 == 0 ? 0.05 : 10.0);
    }
    return true;
  }();
  if (!made) std::abort();
}

void BM_CountThinCellsOfEveryLayer(benchmark::State& state) {
  makeSimulation();
  for (auto _ : state) {
    int total = 0;
    for (int k = 1; k <= kLayers; ++k) total += mfCountThinCells(k, 0.1);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_CountThinCellsOfEveryLayer)->Unit(benchmark::kMillisecond);

// The same thicknesses from the same records, walked in the grid's cell order.
void BM_PlainThicknessLoop(benchmark::State& state) {
  makeSimulation();
  const GridCellArray& cells = ge3DGrid().cells;
  for (auto _ : state) {
    int total = 0;
    for (const gridcellrec* cell : cells) {
      const mfcellrec& m = *mfCellRecord(cell);
      total += m.ibound != 0 && m.top - m.bottom < 0.1;
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_PlainThicknessLoop)->Unit(benchmark::kMillisecond);

}  // namespace
