// Setting a transient well source in each of 20,000 cells that have none, over 10 stress periods,
// against appending as many records to every period in the same run: looking a cell's record up
// must not scan the lists, so the routine should stay within 5x of the plain appends.
#include <benchmark/benchmark.h>

#include <vector>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/PointSources.h"
#include "paired_timing.h"

namespace {

constexpr int kRows = 200, kColumns = 100, kPeriods = 10;

void BM_SetCellPointSourcesAgainstAppendingRecords(benchmark::State& state) {
  gridcreaterec p;
  p.lengthX = 10.0 * kColumns, p.lengthY = 10.0 * kRows, p.lengthZ = 10.0;
  p.numCellsX = kColumns, p.numCellsY = kRows, p.numCellsZ = 1;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  mfInstallModflowModel();
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  mfNewSimulation();
  mfSetNumStressPeriods(kPeriods);
  mtSpecies() = {{"a", 1}};
  EMfModelData& data = *mfModelData();
  std::vector<std::vector<double>> series(1);
  for (int period = 0; period < kPeriods; ++period) series[0].push_back(period + 1.0);
  const GridCellArray& cells = ge3DGrid().cells;
  timeAgainstReference(
      state, [&] { data.FreeMt3dPointSources(); },
      [&] {
        for (int i = 1; i <= kRows; ++i)
          for (int j = 1; j <= kColumns; ++j) mtSetCellPointSource(-1, i, j, 1, 1, series, kPointSourceWell);
      },
      [&] { data.FreeMt3dPointSources(); },
      [&] {
        for (gridcellrec* cell : cells) data.AddMt3dPointSourceToAllPeriods({cell, kPointSourceWell, {0.0}});
      });
  data.FreeMt3dPointSources();
  for (int i = 1; i <= kRows; ++i)
    for (int j = 1; j <= kColumns; ++j) mtSetCellPointSource(-1, i, j, 1, 1, series, kPointSourceWell);
  if (data.GetNumMt3dSources() != kRows * kColumns) state.SkipWithError("a source was not added");
  mtSpecies().clear();
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
}

BENCHMARK(BM_SetCellPointSourcesAgainstAppendingRecords)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
