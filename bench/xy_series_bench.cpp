// Values of curves by id against the same evaluation through curve pointers: with the index on, a
// lookup by id over 10^5 curves should stay within twice the pointer's time (the "ratio" counter).
#include <benchmark/benchmark.h>

#include <vector>

#include "paired_timing.h"
#include "plots/series/TimeSeriesDatabase.h"
#include "plots/series/XYSeries.h"

namespace {

constexpr int kCurves = 100000;

void BM_ValueAtXByIdAgainstPointer(benchmark::State& state) {
  xyDeleteAllSeries();
  std::vector<int> ids;
  std::vector<const CTimeSeriesCurve*> curves;
  for (int c = 0; c < kCurves; ++c) {
    const double x[] = {0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0};
    const double y[] = {c * 1.0, 1.0, 4.0, 9.0, 16.0, 25.0, 36.0, 49.0};
    ids.push_back(xyNewSeries("bench", x, y, 8, "c"));
  }
  xySetIndexed(true);
  for (int id : ids) curves.push_back(xyGlobalDatabase().FindCurve(id));
  double sum = 0.0;
  timeAgainstReference(
      state, [] {},
      [&] {
        bool outside = false;
        for (int id : ids) sum += xyGetYAtX(id, 3.5, outside);
        benchmark::DoNotOptimize(sum);
      },
      [] {},
      [&] {
        bool outside = false;
        for (const CTimeSeriesCurve* curve : curves) sum += curve->GetYAtX(3.5, &outside);
        benchmark::DoNotOptimize(sum);
      });
  xySetIndexed(false);
  xyDeleteAllSeries();
}

BENCHMARK(BM_ValueAtXByIdAgainstPointer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
