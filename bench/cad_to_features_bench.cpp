// Converting a drawing of 10^5 LINE entities to feature arcs against making the same arcs from their
// points directly, in the same run. The target: the conversion within 3 times the direct arcs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "display/DxfDrawing.h"
#include "io/datafiles/cad/CadEntityConversion.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/edit/ArcCreation.h"
#include "map/features/FeatureAllocation.h"

namespace {

constexpr int kLines = 100000;

Point3d start(int i) { return {double(i % 1000), double(i / 1000), 0.0}; }
Point3d end(int i) { return {double(i % 1000) + 0.5, double(i / 1000) + 0.5, 1.0}; }

// Built on the first call and kept; convertDrawing calls it before its loop, so building the
// entities is not timed.
const dxDrawing& lines() {
  static const dxDrawing drawing = [] {
    dxDrawing d;
    for (int i = 0; i < kLines; ++i) {
      const Point3d a = start(i), b = end(i);
      // DXF group codes: 8 is the layer, 10/20/30 the start point and 11/21/31 the end point.
      d.addEntity({"LINE", "0",
                   {{8, "0"}, {10, dxFormatReal(a.x)}, {20, dxFormatReal(a.y)}, {30, dxFormatReal(a.z)},
                    {11, dxFormatReal(b.x)}, {21, dxFormatReal(b.y)}, {31, dxFormatReal(b.z)}},
                   {}});
    }
    return d;
  }();
  return drawing;
}

coveragerec* newCoverage() {
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, nullptr, false, nullptr);
  return coverage;
}

void convertDrawing(benchmark::State& state) {
  const dxDrawing& drawing = lines();
  for (auto _ : state) {
    // A new coverage each iteration keeps arcs from piling up on those of the last; arcsDirectly
    // times this step too.
    coveragerec* coverage = newCoverage();
    dxUnconvertedCounts counts{};
    dxConversion conversion{drawing, coverage, counts};
    dxiConvertLayerToCoverage({}, true, conversion);
    state.PauseTiming();
    feDeleteCoverage(coverage, nullptr);
    state.ResumeTiming();
  }
}

void arcsDirectly(benchmark::State& state) {
  for (auto _ : state) {
    coveragerec* coverage = newCoverage();
    for (int i = 0; i < kLines; ++i) {
      const Point3d points[2] = {start(i), end(i)};
      feCreateArcFromPoints(coverage, points, 2);
    }
    // Deletion stays outside the timing here as in convertDrawing, so the two figures compare
    // creation alone.
    state.PauseTiming();
    feDeleteCoverage(coverage, nullptr);
    state.ResumeTiming();
  }
}

BENCHMARK(convertDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(arcsDirectly)->Unit(benchmark::kMillisecond);

}  // namespace
