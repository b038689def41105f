// Polygon shapes of a 100 x 100 and of a 200 x 200 grid of unit squares turned into feature polygons,
// in the same run. The target: the large grid (4x the squares) within 5 times the small one, which
// holds only while every point is merged by a hash probe and no step scans the coverage.
#include <benchmark/benchmark.h>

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

}  // namespace
