// The MODFLOW check run on a 200 x 200 x 10 simulation with rivers and wells in layer 1 and 12
// stress periods, against the same run on the same model at 100 x 100 x 10 (a quarter of the
// cells) in the same run. The target: the counter "ratio" within 5, the cell count times 4.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/checker/ModflowChecks.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "paired_timing.h"

namespace {

constexpr int kLayers = 10, kPeriods = 12;

void dropModel() {
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
}

// A new simulation of side x side x 10 cells: every cell sound, a river in every fourth cell of
// layer 1 and a well in every fourth other one.
void makeModel(int side) {
  dropModel();
  gridcreaterec p;
  p.numCellsX = side, p.numCellsY = side, p.numCellsZ = kLayers;
  p.lengthX = p.lengthY = 10.0 * side, p.lengthZ = 100.0;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  if (!fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false) || !mfNewSimulation()) std::abort();
  mfSimulation()->steadyState = 0;
  mfSetNumStressPeriods(kPeriods);
  std::vector<int> rivers, wells;
  for (gridcellrec* cell : ge3DGrid().cells) {
    mfcellrec& m = *mfCellRecord(cell);
    m.top = 110.0 - 10.0 * cell->k(), m.bottom = 100.0 - 10.0 * cell->k(), m.startingHead = 105.0;
    mfSetCellHorizontalConductivity(m, 1.0), mfSetCellPrimaryStorage(m, 1.0), mfSetCellSecondaryStorage(m, 1.0);
    if (cell->k() == 1 && cell->id() % 4 == 0) rivers.push_back(static_cast<int>(cell->id()));
    if (cell->k() == 1 && cell->id() % 4 == 2) wells.push_back(static_cast<int>(cell->id()));
  }
  auto none = [](const std::vector<int>& ids) { return std::vector<std::string>(ids.size()); };
  const BcCellSeries stage(rivers.size(), std::vector<double>(kPeriods, 99.0)),
      cond(rivers.size(), std::vector<double>(kPeriods, 5.0)), bed(rivers.size(), std::vector<double>(kPeriods, 95.0)),
      rates(wells.size(), std::vector<double>(kPeriods, -50.0));
  EMfModelData& data = *mfModelData();
  if (!data.AddBcCells(0, rivers, none(rivers), none(rivers), std::vector<double>(rivers.size(), 1.0),
                       std::vector<int>(rivers.size(), 0), &stage, &cond, &bed) ||
      !data.AddBcCells(3, wells, none(wells), none(wells), std::vector<double>(wells.size(), 1.0),
                       std::vector<int>(wells.size(), 0), &rates))
    std::abort();
  mfbasicrec& basic = *mfPackages().basic;
  basic.iunit[mfIunitSlots().riv1] = basic.iunit[mfIunitSlots().wel1] = 1;
}

void runCheck() {
  mcErrorList records;
  benchmark::DoNotOptimize(mfRunModflowCheck(records, {}));
}

void BM_CheckRunAgainstAQuarterOfTheCells(benchmark::State& state) {
  mfLoadModflowSettings(2);
  mfSetServices({});
  mfInstallModflowModel();
  timeAgainstReference(
      state, [] { makeModel(200); }, runCheck, [] { makeModel(100); }, runCheck);
  state.counters["cells"] = 200.0 * 200.0 * kLayers;
  dropModel();
}

}  // namespace

BENCHMARK(BM_CheckRunAgainstAQuarterOfTheCells)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
