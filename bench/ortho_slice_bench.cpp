// Cutting a 1000 x 1000 layer slice into runs of cell lines against a loop that only reads the
// slice's cells with the cell query, in the same run.
#include <benchmark/benchmark.h>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoEdgeList.h"
#include "geom/grid/OrthoView.h"

namespace {

constexpr int kCells = 1000;

void buildSlab() {
  gridcreaterec p;
  p.lengthX = p.lengthY = 1000.0, p.lengthZ = 1.0;
  p.numCellsX = p.numCellsY = kCells, p.numCellsZ = 1;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  orSetOrthoMode(1);
  orSetViewDirection(kOrthoLayer);
}

void BM_BuildEdgeList(benchmark::State& state) {
  buildSlab();
  for (auto _ : state) {
    orBuildEdgeList();
    benchmark::DoNotOptimize(ge3DGrid().edgeListCount);
  }
  daDelete3DGridData(0);
}

void BM_ReadSliceCells(benchmark::State& state) {
  buildSlab();
  for (auto _ : state) {
    long material = 0;
    for (int i = 1; i <= kCells; ++i)
      for (int j = 1; j <= kCells; ++j) material += geGet3DCell(i, j, 1)->material;
    benchmark::DoNotOptimize(material);
  }
  daDelete3DGridData(0);
}

BENCHMARK(BM_BuildEdgeList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSliceCells)->Unit(benchmark::kMillisecond);

}  // namespace
