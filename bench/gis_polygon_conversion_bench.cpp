// Polygon shapes of a 100 x 100 and of a 200 x 200 grid of unit squares turned into feature polygons,
// in the same run. The target: the large grid (4x the squares) within 5 times the small one, which
// holds only while every point is merged by a hash probe and no step scans the coverage. And one
// ring of 10^4 against one of 4 x 10^4 points, whose edges are joined into one arc: the large ring
// within 8 times the small one (joining the edges one node at a time took quadratic time).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "gis/shapefile/ArcShape.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/gismapping/GenericGISConversion.h"

namespace {

// One clockwise square shape per cell.
std::vector<std::unique_ptr<ArcShape>> gridOfSquares(int n) {
  std::vector<std::unique_ptr<ArcShape>> shapes;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      auto shape = std::make_unique<ArcPolygon>();
      const double x = i, y = j;
      shape->Begin({x, y, 0}, 1);
      for (const Point3d& p : {Point3d{x, y + 1, 0}, Point3d{x + 1, y + 1, 0}, Point3d{x + 1, y, 0}, Point3d{x, y, 0}})
        shape->AddPoint(p);
      shape->SetParts({0});
      shapes.push_back(std::move(shape));
    }
  return shapes;
}

void BM_GridOfSquaresToPolygons(benchmark::State& state) {
  const auto shapes = gridOfSquares(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, nullptr, false, nullptr);
    EGenericGISConversion conversion(coverage);
    for (const auto& shape : shapes) conversion.polygonSources.push_back(shape.get());
    state.ResumeTiming();
    benchmark::DoNotOptimize(conversion.CreateFeaturePolygons());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(shapes.size()));
}
BENCHMARK(BM_GridOfSquaresToPolygons)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

// One clockwise ring of n points on a circle: its n edges join into one arc.
void BM_LongRingToPolygon(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ArcPolygon ring;
  for (int k = 0; k <= n; ++k) {
    const double angle = -6.283185307179586 * (k % n) / n;
    const Point3d p{std::cos(angle), std::sin(angle), 0};
    if (k == 0)
      ring.Begin(p, 1);
    else
      ring.AddPoint(p);
  }
  ring.SetParts({0});
  for (auto _ : state) {
    state.PauseTiming();
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, nullptr, false, nullptr);
    EGenericGISConversion conversion(coverage);
    conversion.polygonSources = {&ring};
    state.ResumeTiming();
    benchmark::DoNotOptimize(conversion.CreateFeaturePolygons());
  }
}
BENCHMARK(BM_LongRingToPolygon)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
