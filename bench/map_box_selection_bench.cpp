// Box selection of 10^5 free map points against the plain loop that projects each point and sets a
// byte, in the same run. The target: the selection within 2 times the loop.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/view/ViewRecord.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/MouseGestures.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/FeatureFinding.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"

namespace {

constexpr int kPoints = 100000;
const ScreenRect kBox{0, -1000, 1000, 0};  // holds every point

// Built on the first call and kept for the whole run, so both benchmarks work on the same points,
// and each calls this before its timed loop.
coveragerec* activeCoverageOfPoints() {
  static coveragerec* coverage = [] {
    maResetViewRecord();
    maSetScreenTransform(1.0, -1.0, 0.0, 0.0);
    maSetViewAngles(0, 90);
    feExchangeMapDisplayOptions(2);
    coveragerec* made = nullptr;
    feNewFeatureCoverage(&made, nullptr, false, nullptr);
    for (int i = 0; i < kPoints; ++i) {
      // Fills 1000 columns by 100 rows with no two points alike: i = 12345 goes to (345, 12).
      const Point3d at{double(i % 1000), double(i / 1000), 0.0};
      fpointrec* p = nullptr;
      feNewFeaturePoint(made, &p, 'p', &at);
    }
    // The selection calls in boxSelection are passed no coverage, so this one has to be the active
    // one.
    feSetActiveCoverage(made, false);
    return made;
  }();
  return coverage;
}

void boxSelection(benchmark::State& state) {
  activeCoverageOfPoints();
  for (auto _ : state) {
    // Clearing is timed as well, and makes every round select all the points afresh.
    seClearSelectedFeaturePoints(true);
    seSelectFeaturePointsInRect(kBox, kFeatureModePointsNodes);
    benchmark::DoNotOptimize(seCountSelectedFeaturePoints(SE_FEATURE_POINTS));
  }
}
BENCHMARK(boxSelection)->Unit(benchmark::kMillisecond);

// The reference does the same two steps by hand, resetting every byte and then testing each point,
// over the same list and box, so the two times can be compared directly.
void projectAndSetBytes(benchmark::State& state) {
  coveragerec* coverage = activeCoverageOfPoints();
  for (auto _ : state) {
    for (fpointrec* p = coverage->points.head; p; p = p->next) p->selected = 0;
    for (fpointrec* p = coverage->points.head; p; p = p->next)
      if (seiInScreenRect(kBox, {p->x, p->y, p->z})) p->selected = 1;
    benchmark::DoNotOptimize(coverage->points.head->selected);
  }
}
BENCHMARK(projectAndSetBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
