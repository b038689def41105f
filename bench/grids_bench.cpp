// Building a 100 x 100 x 100 3D grid against a loop allocating the same cell and node records, and
// building its boundary lists against a loop counting the exposed faces with the neighbour query.
// One run on the shared machine: records one heap block each, build 126 ms and records 70.8 ms; from
// the record arenas, 70.8 ms and 24.9 ms. The nodes in one array by id, the cells from the grid's
// arena (another day, the machine loaded): 95.5 ms and 19.1 ms. The cells in one array by id too
// (two runs each, alternating with the old build, Release): 34.1-35.6 -> 28.9-29.3 ms and 7.3-7.7 ->
// 2.8-3.1 ms; the boundary lists 81-85 ms before and 84-87 ms after. Cells of 8 bytes, their id
// and indices from their place, the neighbour found from the place (three rounds each, alternating
// with the old build): build 31.1-34.9 -> 24.7-27.5 ms, records 3.1-4.1 -> 1.9-2.4 ms, boundary
// lists 92 [86-106] -> 93 [90-106] ms, the exposed faces counted 104 [98-137] -> 67 [64-76] ms.
// Nodes of 1 byte, their z and scalar in columns by id (seven rounds alternating with the old build,
// medians [ranges]): build 23.0 [22.5-23.3] -> 23.8 [23.5-24.9] ms (the z column and the scalars
// written apart; on ordinary pages, not offered as huge ones, 26.7), records 1.83 -> 1.17 ms,
// boundary lists 88 -> 86 ms, exposed faces 64 -> 62 ms.
#include <benchmark/benchmark.h>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"

namespace {

constexpr int kCells = 100;

gridcreaterec cube() {
  gridcreaterec p;
  p.lengthX = p.lengthY = p.lengthZ = 1000.0;
  p.numCellsX = p.numCellsY = p.numCellsZ = kCells;
  return p;
}

void BM_Build3DGrid(benchmark::State& state) {
  for (auto _ : state) {
    gridcreaterec p = cube();
    benchmark::DoNotOptimize(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    state.PauseTiming();
    daDelete3DGridData(0);
    state.ResumeTiming();
  }
}

void BM_AllocateCellAndNodeRecords(benchmark::State& state) {
  const int cells = kCells * kCells * kCells, nodes = (kCells + 1) * (kCells + 1) * (kCells + 1);
  for (auto _ : state) {
    GridNodeArray nodeArray;
    GridCellArray cellArray;
    if (!noNewGridNodes({}, nodeArray, nodes)) state.SkipWithError("no memory for the nodes");
    cellArray.assign(cells);
    for (gridcellrec* c : cellArray) c->material = 1;
    benchmark::DoNotOptimize(cellArray.front());
    state.PauseTiming();
    noFreeGridNodes(nodeArray);
    cellArray.clear();
    state.ResumeTiming();
  }
}

void BM_BuildBoundaryLists(benchmark::State& state) {
  gridcreaterec p = cube();
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  for (auto _ : state) benchmark::DoNotOptimize(gdBuildAllGridBoundaryTrilists());
  daDelete3DGridData(0);
}

void BM_CountExposedFaces(benchmark::State& state) {
  gridcreaterec p = cube();
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  gridrec& g = ge3DGrid();
  for (auto _ : state) {
    long exposed = 0;
    for (const gridcellrec* c : g.cells)
      for (int f = 0; f < 6; ++f) exposed += geGet3DCellNeighbor(c, f) == nullptr;
    benchmark::DoNotOptimize(exposed);
  }
  daDelete3DGridData(0);
}

// Several runs each: one run of either is dominated by first-touch page faults and the allocator's state.
BENCHMARK(BM_Build3DGrid)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_AllocateCellAndNodeRecords)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_BuildBoundaryLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountExposedFaces)->Unit(benchmark::kMillisecond);

}  // namespace
