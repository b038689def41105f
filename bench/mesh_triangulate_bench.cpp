// The 2D mesh's incremental triangulator on 10^5 random nodes beside triTriangulate with a client that
// keeps only a count of the triangles, on the same points in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/geom/Point3d.h"
#include "counting_client.h"
#include "geom/mesh/record/MeshTriangulator.h"
#include "geom/tin/tri/Triangulate.h"

namespace {

constexpr int kPoints = 100000;

const std::vector<Point3d>& randomPoints() {
  static const std::vector<Point3d> points = benchRandomPoints(kPoints, -500.0, 500.0);
  return points;
}

void BM_TriangulateCounting(benchmark::State& state) { benchTriangulateCounting(state, randomPoints()); }

void BM_Triangulate2DMeshNodes(benchmark::State& state) {
  int elements = 0;
  for (auto _ : state) {
    state.PauseTiming();
    nodelistrec nodes;
    elementlisttype made;
    for (const Point3d& p : randomPoints()) {
      noderec* n = noNewNode(&nodes, true, false);
      n->x = p.x, n->y = p.y, n->z = p.z;
    }
    state.ResumeTiming();
    meiTriangulateInEnclosingTriangle(made, nodes);
    state.PauseTiming();
    elements = made.count;
    elDeleteAllElements(&made);
    state.ResumeTiming();
  }
  state.counters["elements"] = elements;
  state.SetItemsProcessed(state.iterations() * kPoints);
}

}  // namespace

BENCHMARK(BM_TriangulateCounting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Triangulate2DMeshNodes)->Unit(benchmark::kMillisecond);
