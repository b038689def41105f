// Chaining the contour segments of a paraboloid on a triangulated grid into lines, at about 10^5 and
// 10^6 segments: the ends are matched through a hash grid and every line is walked once, so the larger
// should take about ten times as long (within 15 times). The segments come from the contouring itself.
// Three runs alternating with the previous build: 45 ms and 528 ms [502-582] before; with a segment's
// repeat known from the segments kept at one of its nodes (not a hash set of node pairs, which cost a
// heap node per segment) and each line's points made straight from the bag (not its segments copied
// first), 31 ms and 340 ms [314-369], the same lines and points. What is left is mostly the end hash
// (about half) and the scaling of the ends.
#include <benchmark/benchmark.h>

#include "display/contour/ContourChaining.h"
#include "display/contour/ContourLines.h"
#include "display/contour/ContourOptionSlots.h"

namespace {

// z = x^2 + y^2 over an n x n grid of cells split into two triangles, contoured at 150 values: rings.
contourlistrec contouredParaboloid(int n) {
  cnResetContourOptions();
  cnSetContourDataSource(0, [](ContourDataInfo& info) {
    info = {"z", true, 0, 2, 0, 2, {}, {}};
    return true;
  });
  cnGetContourOptions(0).numContours = 150;
  cnSelectContourOptions(0);
  ContourListPtr list;
  cnNewContourListRecord(list);
  const auto corner = [n](int i, int j) {
    const double x = 2.0 * i / n - 1, y = 2.0 * j / n - 1;
    return Point3d{x, y, x * x + y * y};
  };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const Point3d a = corner(i, j), b = corner(i + 1, j), c = corner(i + 1, j + 1), d = corner(i, j + 1);
      cnContourTriangle(list.get(), a, b, c, a.z, b.z, c.z);
      cnContourTriangle(list.get(), a, c, d, a.z, c.z, d.z);
    }
  return *list;
}

void BM_ChainContourSegments(benchmark::State& state) {
  const contourlistrec contoured = contouredParaboloid(static_cast<int>(state.range(0)));
  int segments = 0;
  for (auto _ : state) {
    state.PauseTiming();
    contourlistrec list = contoured;
    state.ResumeTiming();
    segments = cnSortContourListRecord(list, 1e-9, nullptr);
    benchmark::DoNotOptimize(list.values.data());
  }
  state.counters["segments"] = segments;
}
// 330^2 cells give about 1.7 x 10^5 segments, 3300^2 about 1.7 x 10^6.
BENCHMARK(BM_ChainContourSegments)->Arg(330)->Arg(3300)->Unit(benchmark::kMillisecond);

}  // namespace
