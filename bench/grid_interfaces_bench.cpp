// Inserting one row into a 100 x 100 x 100 3D grid against building that grid anew: the insertion
// re-files the existing records and allocates only the new slice, so it should stay within twice
// the build.
#include <benchmark/benchmark.h>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridInterfaceInsert.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

constexpr int kCells = 100;

void buildCube() {
  gridcreaterec p;
  p.lengthX = p.lengthY = p.lengthZ = 1000.0;
  p.numCellsX = p.numCellsY = p.numCellsZ = kCells;
  p.iAxis = 1, p.jAxis = 2, p.kAxis = 3;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
}

void BM_Rebuild3DGrid(benchmark::State& state) {
  for (auto _ : state) {
    buildCube();
    state.PauseTiming();
    daDelete3DGridData(0);
    state.ResumeTiming();
  }
}

void BM_InsertRowInto3DGrid(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    buildCube();
    const gridcellrec* cell = geGet3DCell(kCells / 2, 1, 1);
    const double middle = geiSliceMiddle(false, kSplitI, *cell);
    state.ResumeTiming();
    benchmark::DoNotOptimize(geiInsertGridInterface(false, kSplitI, *cell, middle));
    state.PauseTiming();
    daDelete3DGridData(0);
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_Rebuild3DGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertRowInto3DGrid)->Unit(benchmark::kMillisecond);
