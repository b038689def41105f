// Redistributing one arc of 10^4 against one of 10^5 vertices into as many segments, in the same run.
// The target: the large arc within 15 times the small one.
#include <benchmark/benchmark.h>

#include "map/edit/ArcRedistribution.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"

namespace {

// A bent arc of the given number of vertices in a coverage of its own.
farcrec* arcOf(int vertices) {
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, nullptr, false, nullptr);
  fpointrec* start = nullptr;
  fpointrec* end = nullptr;
  const Point3d a{0, 0, 0}, b{static_cast<double>(vertices + 1), 0, 0};
  feNewFeaturePoint(coverage, &start, 'n', &a);
  feNewFeaturePoint(coverage, &end, 'n', &b);
  farcrec* arc = nullptr;
  feNewFeatureArc(coverage, &arc);
  arc->startNode = start;
  arc->endNode = end;
  feLinkArcToNodes(arc);
  feRedistributeArcVertices(arc, vertices + 1, std::nullopt, 1.0, false);
  int i = 0;
  for (fvertexlink* v = arc->vertices; v; v = v->next) v->vertex->y = (i++ % 2) ? 0.5 : 0.0;
  return arc;
}

void BM_RedistributeArc(benchmark::State& state) {
  const int vertices = static_cast<int>(state.range(0));
  farcrec* arc = arcOf(vertices);
  for (auto _ : state) benchmark::DoNotOptimize(feRedistributeArcVertices(arc, vertices + 1, std::nullopt, 1.0, false));
  state.SetItemsProcessed(state.iterations() * vertices);
}
BENCHMARK(BM_RedistributeArc)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
