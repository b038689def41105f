// Giving every cell of a 100 x 100 x 100 3D grid its MODFLOW record against a loop allocating as
// many cell records; and filling a 3D array with the cells' IBOUND (array kind 10) against a plain
// loop over the cells.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "paired_timing.h"

namespace {

// Measures two bulk operations on a cube of 100 * 100 * 100 = 1,000,000 cells: making the cells'
// MODFLOW records, and filling an integer array from them. Separate allocation of as many records
// is a benchmark of its own, whereas the array filling is timed together with its plain loop.
// buildCube sets up the global grid that both operations work on, and each benchmark that builds
// it deletes it at the end.
constexpr int kCells = 100, kNumCells = kCells * kCells * kCells;

void buildCube() {
  gridcreaterec p;
  p.lengthX = p.lengthY = p.lengthZ = 1000.0;
  p.numCellsX = p.numCellsY = p.numCellsZ = kCells;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
}

void BM_InitializeCellData(benchmark::State& state) {
  buildCube();
  for (auto _ : state) {
    benchmark::DoNotOptimize(mfInitializeCellData(kNumCells));
    // Clearing is left out of the time, and gives the next iteration a grid without records to
    // start from.
    state.PauseTiming();
    mfClearCellRecords();
    state.ResumeTiming();
  }
  daDelete3DGridData(0);
}

void BM_AllocateCellRecords(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::unique_ptr<mfcellrec>> records(kNumCells);
    // One heap allocation per record, a million in all; they are freed below with the clock
    // paused.
    for (auto& r : records) r = std::make_unique<mfcellrec>();
    benchmark::DoNotOptimize(records.data());
    state.PauseTiming();
    records.clear();
    state.ResumeTiming();
  }
}

void BM_FillIboundArray(benchmark::State& state) {
  buildCube();
  mfSimulation() = std::make_unique<EMfSimulation>("");
  mfInitializeCellData(kNumCells);
  mfintarray3d array = mfNewIntArray3D(0);
  const GridCellArray& cells = ge3DGrid().cells;
  // Neither side needs preparing, since the array is simply written over in each round.
  auto nothing = [] {};
  timeAgainstReference(
      state, nothing, [&] { mfFillIntArray3DFromCells(kArrayIbound, array, false); }, nothing,
      [&] {
        // The cell indices count from 1 and the array's from 0, with k outermost: the cell k = 1,
        // j = 1, i = 1 goes to [0][0][0].
        for (const gridcellrec* c : cells) array[c->k() - 1][c->j() - 1][c->i() - 1] = mfCellRecord(c)->ibound;
        benchmark::DoNotOptimize(array.data());
      });
  mfSimulation().reset();
  daDelete3DGridData(0);
}

BENCHMARK(BM_InitializeCellData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllocateCellRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillIboundArray)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
