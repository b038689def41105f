// Rebuilding "mf_Wells" for 10^5 well cells against drawing 10^5 symbols at fixed points, in the same
// run, and a MODFLOW pass with nothing dirty. The targets: the rebuild within three times the fixed
// symbols; the clean pass compiles no list (counter "compiled" 0) and so walks no cell.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/modflow/display/ModflowCellSymbols.h"
#include "models/modflow/display/ModflowDrawing.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/SimulationLifecycle.h"

namespace {

// Times rebuilding the well symbols through the MODFLOW display pass against drawing as many
// symbols directly, and counts the display lists compiled by passes with nothing dirty. The
// drawing callbacks are replaced by ones that only add to two tallies, compiled and checksum.
// makeWells builds the model once for the benchmarks that need it. Each benchmark installs its own
// callback table and unsets it before returning.
constexpr int kCells = 100000;

// Kept at file level because the callbacks capture nothing. Only the pass with nothing dirty sets
// it back to 0.
int compiled = 0;
// Gives the symbol callback a result that depends on each point, so the calls cannot be dropped;
// its value has no other use.
double checksum = 0.0;

// Symbols are summed, lists counted, nothing drawn.
dpDrawingCallbacks countingCallbacks() {
  // Starts from the window layer's table, so callbacks not replaced below stay as they are there.
  dpDrawingCallbacks table = dpWindowLayerCallbacks();
  table.setColor = [](const drColor*) {};
  table.setLineAttributes = [](int, int) {};
  table.symbol = [](double x, double y, double z, int, int) { checksum += x + y + z; };
  table.beginDisplayList = [](const char*, unsigned char) {
    ++compiled;
    return 1;
  };
  table.endDisplayList = [] {};
  return table;
}

// A 100 x 100 x 10 simulation with a well in every cell.
void makeWells() {
  // The static runs the build on the first call only, and later calls reuse the model. A failed
  // build ends the program rather than timing an empty display.
  static const bool made = [] {
    gridcreaterec p;
    p.numCellsX = 100, p.numCellsY = 100, p.numCellsZ = 10;
    p.lengthX = 1000.0, p.lengthY = 1000.0, p.lengthZ = 100.0;
    p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
    if (!fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false)) return false;
    mfLoadModflowSettings(2);
    mfSetServices({});
    mfInstallModflowModel();
    if (!mfNewSimulation()) return false;
    mfPackages().basic->iunit[mfIunitSlots().wel1] = 1;
    std::vector<int> ids(kCells);
    for (int i = 0; i < kCells; ++i) ids[i] = i + 1;
    // One row per cell and one value per stress period. The period count comes from the model
    // data, so the simulation must be made first.
    BcCellSeries series(ids.size(), std::vector<double>(mfModelData()->GetNumStressPeriods(), -1.0));
    return mfModelData()->AddBcCells(kBcWell, ids, {}, {}, {}, {}, &series);
  }();
  if (!made) std::abort();
}

void BM_RebuildWells(benchmark::State& state) {
  makeWells();
  const dpDrawingCallbacks table = countingCallbacks();
  dpSetDrawingCallbacks(&table);
  // Compiles whatever is dirty at the outset, so that the timed passes rebuild the wells alone.
  dpDisplayModflow(0);
  for (auto _ : state) {
    // Needed in each iteration: a pass over clean lists would compile nothing.
    gdModflowDisp.wells.SetDirty(1);
    dpDisplayModflow(0);
    benchmark::DoNotOptimize(checksum);
  }
  // The table is a local passed by address, so it is unset before it goes out of scope.
  dpSetDrawingCallbacks(nullptr);
}
BENCHMARK(BM_RebuildWells)->Unit(benchmark::kMillisecond);

void BM_SymbolsAtFixedPoints(benchmark::State& state) {
  const dpDrawingCallbacks table = countingCallbacks();
  dpSetDrawingCallbacks(&table);
  // Uses the wells' own symbol attributes, so both benchmarks draw the same kind of symbol.
  const EDispAttSymbol& att = gdModflowDisp.wells;
  for (auto _ : state) {
    // Covers a 100 x 100 pattern ten times over: i = 12345 gives x = 455 and y = 235.
    for (int i = 0; i < kCells; ++i) dpDrawAttSymbol(i % 100 * 10.0 + 5.0, i / 100 % 100 * 10.0 + 5.0, 50.0, att);
    benchmark::DoNotOptimize(checksum);
  }
  dpSetDrawingCallbacks(nullptr);
}
BENCHMARK(BM_SymbolsAtFixedPoints)->Unit(benchmark::kMillisecond);

void BM_PassNothingDirty(benchmark::State& state) {
  makeWells();
  const dpDrawingCallbacks table = countingCallbacks();
  dpSetDrawingCallbacks(&table);
  dpDisplayModflow(0);
  // Reset after the first pass, which may still compile lists.
  compiled = 0;
  for (auto _ : state) dpDisplayModflow(0);
  // A total over all iterations, not an average, so a single list compiled in any pass shows up.
  state.counters["compiled"] = compiled;
  dpSetDrawingCallbacks(nullptr);
}
BENCHMARK(BM_PassNothingDirty);

}  // namespace
