// trSubdivideTriangles with factor 4 on a TIN of about 2 x 10^4 triangles (about 1.5 x 10^5 new
// vertices) beside triTriangulate of the vertices the subdivision ends with, in the same run.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "base/geom/Point3d.h"
#include "counting_client.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinSubdivision.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/tri/Triangulate.h"

namespace {

// Compares subdividing a random TIN with triangulating, from scratch, the vertices that the
// subdivision leaves. randomTin seeds its generator with a constant, so every call gives the same
// points, and subdividedPoints therefore describes the TIN that BM_SubdivideTin ends with.
constexpr int kPoints = 10000;
constexpr int kFactor = 4;

tinrec* randomTin() {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> u(0.0, 1000.0);
  tinrec* tin = tnNewTin(false, nullptr, "bench");
  for (int i = 0; i < kPoints; ++i) {
    vertexrec* v = nullptr;
    vrAddVertex(tin->vertices, v, true);
    v->x = u(random), v->y = u(random), v->z = u(random) / 10.0;
  }
  trTriangulateTinVertices(tin->vertices, tin->triangles);
  return tin;
}

const std::vector<Point3d>& subdividedPoints() {
  // Made once and kept. The coordinates are copied out before the TIN is deleted, so the points do
  // not depend on its vertex records.
  static const std::vector<Point3d> points = [] {
    tinrec* tin = randomTin();
    trSubdivideTriangles(*tin, kFactor);
    std::vector<Point3d> result;
    for (const vertexrec* v = tin->vertices.head; v; v = v->next) result.push_back({v->x, v->y, v->z});
    tnDeleteTin(tin);
    return result;
  }();
  return points;
}

void BM_SubdivideTin(benchmark::State& state) {
  int triangles = 0;
  for (auto _ : state) {
    // Subdividing changes the TIN, so each iteration needs a new one. Building and deleting it
    // happen with the clock stopped, which leaves trSubdivideTriangles as the timed work.
    state.PauseTiming();
    tinrec* tin = randomTin();
    state.ResumeTiming();
    trSubdivideTriangles(*tin, kFactor);
    state.PauseTiming();
    // The count has to be read before the TIN is deleted below.
    triangles = tin->triangles.count;
    tnDeleteTin(tin);
    state.ResumeTiming();
  }
  state.counters["triangles"] = triangles;
}

void BM_TriangulateSubdividedPoints(benchmark::State& state) {
  const std::vector<Point3d>& points = subdividedPoints();
  for (auto _ : state) {
    CountingClient client(points);
    triTriangulate(client);
    benchmark::DoNotOptimize(client.checksum);
  }
  state.counters["points"] = static_cast<double>(points.size());
}

}  // namespace

BENCHMARK(BM_SubdivideTin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriangulateSubdividedPoints)->Unit(benchmark::kMillisecond);
