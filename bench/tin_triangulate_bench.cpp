// trRetriangulateTin on 10^6 random vertices beside triTriangulate with a client that keeps only a count
// of the triangles, on the same points in the same run: the ratio of the two is the TIN's overhead.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/geom/Point3d.h"
#include "counting_client.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/tri/Triangulate.h"

namespace {

constexpr int kPoints = 1000000;

const std::vector<Point3d>& randomPoints() {
  static const std::vector<Point3d> points = benchRandomPoints(kPoints, 0.0, 1000.0);
  return points;
}

void BM_TriangulateCounting(benchmark::State& state) { benchTriangulateCounting(state, randomPoints()); }

void BM_RetriangulateTin(benchmark::State& state) {
  tinrec* tin = tnNewTin(false, nullptr, "bench");
  for (const Point3d& p : randomPoints()) {
    vertexrec* v = nullptr;
    vrAddVertex(tin->vertices, v, false);
    v->x = p.x, v->y = p.y, v->z = p.z;
  }
  vrReverseVertexList(tin->vertices);
  for (auto _ : state) trRetriangulateTin(tin);
  state.counters["triangles"] = tin->triangles.count;
  state.SetItemsProcessed(state.iterations() * kPoints);
  tnDeleteTin(tin);
}

}  // namespace

BENCHMARK(BM_TriangulateCounting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetriangulateTin)->Unit(benchmark::kMillisecond);
