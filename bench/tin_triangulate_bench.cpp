// trRetriangulateTin on 10^6 random vertices beside triTriangulate with a client that discards its
// triangles, on the same points in the same run: the ratio of the two is the TIN's overhead.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/tin/ETriangulateClient.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/tri/Triangulate.h"

namespace {

constexpr int kPoints = 1000000;

const std::vector<Point3d>& randomPoints() {
  static const std::vector<Point3d> points = [] {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> u(0.0, 1000.0);
    std::vector<Point3d> result(kPoints);
    for (Point3d& p : result) p = {u(random), u(random), u(random)};
    return result;
  }();
  return points;
}

// Reads the points and throws every triangle away.
class DiscardingClient : public ETriangulateClient {
 public:
  explicit DiscardingClient(const std::vector<Point3d>& points) : points_(points) {}
  int GetCurrentPointIndex() override { return cursor_ + 1; }
  void GetCurrentPoint(Point3d& point) override { point = points_[cursor_]; }
  int GetNumPoints() override { return static_cast<int>(points_.size()); }
  void NextPoint() override { ++cursor_; }
  void Finish() override {}
  void PrepareVertexArray() override {}
  void AddTriangle(int i, int j, int k) override { benchmark::DoNotOptimize(i + j + k); }

 private:
  const std::vector<Point3d>& points_;
  int cursor_ = 0;
};

void BM_TriangulateDiscarding(benchmark::State& state) {
  const std::vector<Point3d>& points = randomPoints();
  for (auto _ : state) {
    DiscardingClient client(points);
    triTriangulate(client);
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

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

BENCHMARK(BM_TriangulateDiscarding)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetriangulateTin)->Unit(benchmark::kMillisecond);
