// Looking for a recharge parameter's key value over 100 stress periods of a 500 x 500 grid, where it
// does not occur (every value is looked at), against scanning the same values in a plain vector.
#include <benchmark/benchmark.h>

#include <vector>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "models/modflow/bc/BcStore.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/Parameters.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "paired_timing.h"

namespace {

// 500 x 500 cells over 100 periods make 25,000,000 values for each side to look at.
constexpr int kSide = 500, kPeriods = 100;
// Every array below is filled with 0.001, so this key matches nothing and neither search can stop
// early at a hit.
constexpr double kKey = 3.0;

void BM_RechargeKeyValue(benchmark::State& state) {
  gridcreaterec p;
  p.lengthX = p.lengthY = 5000.0, p.lengthZ = 10.0;
  p.numCellsX = p.numCellsY = kSide, p.numCellsZ = 1;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  mfNewSimulation();
  mfSetNumStressPeriods(kPeriods);
  mfInitializeRecharge();
  EMfBcStore* store = mfModelData()->GetBcStore();
  const std::vector<std::vector<double>> rows(kSide, std::vector<double>(kSide, 0.001));
  // Each period gets its own full array. A period left without one would give the routine fewer
  // values than the plain vector holds.
  for (int period = 0; period < kPeriods; ++period) store->SetArealPeriodArray(period, 4, rows, 1.0);
  // The cast comes first so that the whole product is worked out in size_t rather than int.
  const std::vector<double> plain(static_cast<size_t>(kSide) * kSide * kPeriods, 0.001);
  bool found = false;
  auto nothing = [] {};
  timeAgainstReference(
      state, nothing, [&] { found = mfParamValueInArray(kParamRecharge, kKey); }, nothing,
      [&] {
        bool any = false;
        // Once a match is found the || skips the comparison; with the key absent,
        // mfMatchesKeyValue runs for all the values.
        for (double x : plain) any = any || mfMatchesKeyValue(x, kKey);
        benchmark::DoNotOptimize(any);
      });
  benchmark::DoNotOptimize(found);
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
}

// With manual time the library reports the times handed to it through the state, so building the
// grid and filling the arrays stay out of the result.
BENCHMARK(BM_RechargeKeyValue)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
