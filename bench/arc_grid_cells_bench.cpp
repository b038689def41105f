// The cells a diagonal arc crosses on a 1000 x 1000 grid against a 100 x 100 grid of the same
// extent: the walk looks only at the grid lines between the arc's ends, so ten times the cells
// crossed should cost about ten times as much (planned: within fifteen).
#include <benchmark/benchmark.h>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "map/features/gridcells/ArcGridCells.h"

namespace {

void BM_DiagonalArcCells(benchmark::State& state) {
  gridcreaterec p;
  p.lengthX = p.lengthY = 1000.0, p.lengthZ = 10.0;
  p.numCellsX = p.numCellsY = static_cast<int>(state.range(0)), p.numCellsZ = 1;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, nullptr, false, nullptr);
  fpointrec *a = nullptr, *b = nullptr;
  const Point3d from{0.5, 1.0, 0.0}, to{999.0, 999.5, 0.0};
  feNewFeaturePoint(coverage, &a, 'n', &from);
  feNewFeaturePoint(coverage, &b, 'n', &to);
  farcrec* arc = nullptr;
  feNewFeatureArc(coverage, &arc);
  arc->startNode = a, arc->endNode = b;
  feLinkArcToNodes(arc);
  fearcgridcells result;
  for (auto _ : state) benchmark::DoNotOptimize(feIntersectFarcWithGrid(arc, result));
  state.counters["cells"] = static_cast<double>(result.cells.size());
  feDeleteCoverage(coverage, nullptr);
  daDelete3DGridData(0);
}
BENCHMARK(BM_DiagonalArcCells)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
