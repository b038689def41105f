// Line contours of a 1000 x 1000 mesh-centred 2D grid against contouring the same node values as a
// TIN would (two triangles per cell straight into a contour list): the grid's tracing, which cuts each
// cell at its centre, should stay within 3x of it.
#include <benchmark/benchmark.h>

#include <utility>

#include "display/contour/ContourLines.h"
#include "display/contour/ContourList.h"
#include "geom/grid/Grid2DContours.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "paraboloid_grid.h"

namespace {

constexpr int kCells = 1000, kLevels = 30;

void BM_Trace2DGridContours(benchmark::State& state) {
  buildParaboloidGrid(kCells, kLevels);
  gridrec& g = ge2DGrid();
  for (auto _ : state) {
    cnNewContourListRecord(g.contourList);
    bool abort = false;
    gdiTrace2DGridContours(&abort);
    benchmark::DoNotOptimize(g.contourList.get());
    cnFreeContourListRecord(g.contourList);
  }
  daDelete2DGridData();
}

void BM_ContourTwoTrianglesPerCell(benchmark::State& state) {
  buildParaboloidGrid(kCells, kLevels);
  const gridrec& g = ge2DGrid();
  const int n = kCells + 1;
  const auto corner = [&g, n](int i, int j) {
    Point3d q;
    const int id = j * n + i + 1;
    geGet2DNodeLocation(&q, id);
    return std::pair{q, static_cast<double>(g.nodes[id - 1]->scalar())};
  };
  for (auto _ : state) {
    ContourListPtr list;
    cnNewContourListRecord(list);
    for (int j = 0; j < kCells; ++j)
      for (int i = 0; i < kCells; ++i) {
        const auto [a, fa] = corner(i, j);
        const auto [b, fb] = corner(i + 1, j);
        const auto [c, fc] = corner(i + 1, j + 1);
        const auto [d, fd] = corner(i, j + 1);
        cnContourTriangle(list.get(), a, b, c, fa, fb, fc);
        cnContourTriangle(list.get(), a, c, d, fa, fc, fd);
      }
    benchmark::DoNotOptimize(list.get());
  }
  daDelete2DGridData();
}

}  // namespace

BENCHMARK(BM_Trace2DGridContours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContourTwoTrianglesPerCell)->Unit(benchmark::kMillisecond);
