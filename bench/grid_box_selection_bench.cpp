// Box selection over a 100 x 100 x 100 3D grid in plan view, against a bare loop that projects every
// cell centre and sets the selected bit of those in the box. The selection should stay within twice
// the bare loop.
#include <benchmark/benchmark.h>

#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/GridCellPicking.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MouseGestures.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"

namespace {

constexpr int kCells = 100;

// The grid spans 1000 x 1000 pixels in plan; the box holds the middle half of each side.
void buildGrid() {
  gridcreaterec p;
  p.lengthX = p.lengthY = p.lengthZ = 1000.0;
  p.numCellsX = p.numCellsY = p.numCellsZ = kCells;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  maResetViewRecord();
  maSetScreenTransform(1.0, -1.0, 0.0, 0.0);
  maSetViewAngles(0, 90);
}

ScreenRect box() {
  const IntPoint2d a = seiScreenPoint({250, 250, 0}), b = seiScreenPoint({750, 750, 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void BM_BoxSelectGridCells(benchmark::State& state) {
  buildGrid();
  const ScreenRect rect = box();
  for (auto _ : state) {
    seSelectGridCellsInRect(rect, false);
    state.PauseTiming();
    seClearSelectedGridCells(false);
    state.ResumeTiming();
  }
  daDelete3DGridData(0);
}

void BM_ProjectCentresAndSetBits(benchmark::State& state) {
  buildGrid();
  const ScreenRect rect = box();
  gridrec& grid = ge3DGrid();
  for (auto _ : state) {
    for (gridcellrec* cell : grid.cells) {
      Point3d centre;
      geGet3DCellCentroid(&centre, static_cast<int>(cell->id()));
      const IntPoint2d p = seiScreenPoint(centre);
      if (rect.Contains(p.x, p.y)) cell->gridFlags |= GRID_CELL_SELECTED;
    }
    benchmark::DoNotOptimize(grid.cells.front());
    state.PauseTiming();
    for (gridcellrec* cell : grid.cells) cell->gridFlags &= ~GRID_CELL_SELECTED;
    state.ResumeTiming();
  }
  daDelete3DGridData(0);
}

}  // namespace

BENCHMARK(BM_BoxSelectGridCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectCentresAndSetBits)->Unit(benchmark::kMillisecond);
