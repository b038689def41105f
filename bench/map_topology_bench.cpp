// Build Polygons on a lattice of arcs against the same on a lattice with a sixteenth of the arcs:
// near-linear building keeps the ratio well under 16 x 16.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "map/features/ArcGroups.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/PolygonBuilding.h"
#include "map/topology/PolygonLoops.h"
#include "paired_timing.h"

namespace {

void freeCoverage(coveragerec*& c) {
  if (!c) return;
  feDeleteAllFeaturePolys(c);
  feDeleteAllArcGroups(c);
  feFreeAllArcs(c);
  feFreePointList(&c->nodes, 'n');
  feFreePointList(&c->points, 'p');
  delete c;
  c = nullptr;
}

// n x n unit cells: (n + 1)^2 nodes and 2 n (n + 1) straight arcs.
void makeLattice(coveragerec*& c, int n) {
  freeCoverage(c);
  feNewFeatureCoverage(&c, nullptr, false, nullptr);
  std::vector<fpointrec*> nodes;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      fpointrec* p = nullptr;
      const Point3d at{static_cast<double>(i), static_cast<double>(j), 0.0};
      feNewFeaturePoint(c, &p, 'n', &at);
      nodes.push_back(p);
    }
  const auto join = [&](fpointrec* a, fpointrec* b) {
    farcrec* arc = nullptr;
    feNewFeatureArc(c, &arc);
    arc->startNode = a, arc->endNode = b;
    feLinkArcToNodes(arc);
  };
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      fpointrec* here = nodes[j * (n + 1) + i];
      if (i < n) join(here, nodes[j * (n + 1) + i + 1]);
      if (j < n) join(here, nodes[(j + 1) * (n + 1) + i]);
    }
}

void BM_BuildPolygonsLattice200Against50(benchmark::State& state) {
  coveragerec* large = nullptr;
  coveragerec* small = nullptr;
  timeAgainstReference(
      state, [&] { makeLattice(large, 200); }, [&] { benchmark::DoNotOptimize(feBuildPolygonsFromArcs(true, large)); },
      [&] { makeLattice(small, 50); }, [&] { benchmark::DoNotOptimize(feBuildPolygonsFromArcs(true, small)); });
  state.counters["polygons"] = large->polygons.count - 1;
  freeCoverage(large);
  freeCoverage(small);
}

}  // namespace

BENCHMARK(BM_BuildPolygonsLattice200Against50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
