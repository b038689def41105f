#pragma once
// A triangulation client over a point array for the benchmarks: it keeps only a count and checksum of
// the triangles, so that the measurement is the triangulator's own work.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/tin/ETriangulateClient.h"
#include "geom/tin/tri/Triangulate.h"

class CountingClient : public ETriangulateClient {
 public:
  explicit CountingClient(const std::vector<Point3d>& points) : points_(points) {}
  int GetCurrentPointIndex() override { return cursor_ + 1; }
  void GetCurrentPoint(Point3d& point) override { point = points_[cursor_]; }
  int GetNumPoints() override { return static_cast<int>(points_.size()); }
  void NextPoint() override { ++cursor_; }
  void Finish() override {}
  void PrepareVertexArray() override {}
  void AddTriangle(int i, int j, int k) override {
    ++triangles;
    checksum += static_cast<std::uint64_t>(i) * 3 + static_cast<std::uint64_t>(j) * 5 + static_cast<std::uint64_t>(k);
  }
  std::size_t triangles = 0;
  std::uint64_t checksum = 0;

 private:
  const std::vector<Point3d>& points_;
  int cursor_ = 0;
};

// count points with x, y and z drawn uniformly from [low, high), the same on every run.
inline std::vector<Point3d> benchRandomPoints(int count, double low, double high) {
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> u(low, high);
  std::vector<Point3d> result(count);
  for (Point3d& p : result) p = {u(random), u(random), u(random)};
  return result;
}

// The reference run: triTriangulate over the points with a client that only counts.
inline void benchTriangulateCounting(benchmark::State& state, const std::vector<Point3d>& points) {
  for (auto _ : state) {
    CountingClient client(points);
    triTriangulate(client);
    benchmark::DoNotOptimize(client.checksum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
