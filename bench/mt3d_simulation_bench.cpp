// Transport New Simulation of a fresh project (no species yet) on a MODFLOW grid of 200 x 200 x 25
// cells against giving every cell a new MODFLOW cell record in the same run: building the transport
// cell records, the layers and the output control should stay within 3x of that.
#include <benchmark/benchmark.h>

#include <memory>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "flow_model_grid.h"
#include "paired_timing.h"

namespace {

constexpr int kSide = 200, kLayers = 25;

void BM_NewTransportSimulationAgainstModflowCellRecords(benchmark::State& state) {
  buildFlowModelGrid(kSide, kLayers);
  const GridCellArray& cells = ge3DGrid().cells;
  timeAgainstReference(
      state, mtDeleteSimulation, mtNewSimulation,
      [&] {
        for (gridcellrec* cell : cells) mfDeleteCellRecord(cell);
      },
      [&] {
        for (gridcellrec* cell : cells) mfNewCellRecord(cell);
      });
  if (!mtSimulation().exists || !mtCellRecord(cells.back()))
    state.SkipWithError("the transport simulation was not built");
  mtDeleteSimulation();
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
}

BENCHMARK(BM_NewTransportSimulationAgainstModflowCellRecords)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
