// Smoothed normals on a closed surface (a torus) of 10^5 and 10^6 triangles: the larger should take
// about ten times as long, and within 15 times, since the work is linear apart from the map lookups.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/geometry/TriList.h"

namespace {

// A torus of rings x segments quads, each split into two triangles.
void makeTorus(int rings, int segments, std::vector<trianglerec>& triangles, std::vector<Point3d>& points) {
  constexpr double kPi = 3.14159265358979323846;
  points.clear();
  triangles.clear();
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segments; ++j) {
      const double u = 2 * kPi * i / rings, v = 2 * kPi * j / segments;
      points.push_back({(3 + std::cos(v)) * std::cos(u), (3 + std::cos(v)) * std::sin(u), std::sin(v)});
    }
  const auto index = [&](int i, int j) { return (i % rings) * segments + (j % segments); };
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segments; ++j) {
      trianglerec a, b;
      a.corner[0] = index(i, j), a.corner[1] = index(i + 1, j), a.corner[2] = index(i + 1, j + 1);
      b.corner[0] = index(i, j), b.corner[1] = index(i + 1, j + 1), b.corner[2] = index(i, j + 1);
      triangles.push_back(a);
      triangles.push_back(b);
    }
}

void BM_AveragePartNormals(benchmark::State& state) {
  const int rings = static_cast<int>(state.range(0)), segments = 250;
  std::vector<trianglerec> triangles;
  std::vector<Point3d> points;
  makeTorus(rings, segments, triangles, points);
  int count = 0;
  for (auto _ : state) {
    std::vector<Point3d> normals = soAveragePartNormals(triangles, points, static_cast<int>(triangles.size()),
                                                        static_cast<int>(points.size()), count);
    benchmark::DoNotOptimize(normals.data());
  }
  state.counters["triangles"] = static_cast<double>(triangles.size());
  state.counters["normals"] = count;
}
// 200 x 250 x 2 = 10^5 triangles; 2000 x 250 x 2 = 10^6.
BENCHMARK(BM_AveragePartNormals)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
