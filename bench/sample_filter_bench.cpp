// Ranking a sample profile down to a target count by deflection angle: mode 3 moves each node whose
// key changed to its place by adjacent exchanges, mode 4 sorts the whole ordering again after every
// removal. Over 2000 points to a target of 10, in the same run. The target: mode 3 at least 10 times
// faster than mode 4.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "base/filter/SampleFilter.h"

namespace {

constexpr int kPoints = 2000;
constexpr double kTarget = 10.0;

// A wavy profile down a hole, so that the deflection angles differ from point to point.
void makeProfile(std::vector<double>& values, std::vector<double>& elevations) {
  for (int i = 0; i < kPoints; ++i) {
    values.push_back(50.0 + 20.0 * std::sin(i * 0.37) + 7.0 * std::cos(i * 1.91));
    elevations.push_back(100.0 - 0.05 * i);
  }
}

void rankProfile(benchmark::State& state, unsigned char mode) {
  std::vector<double> values, elevations, keptValues, keptElevations;
  makeProfile(values, elevations);
  bhfilteroptsrec options{.enabled = 1, .method = 2, .angleMode = mode, .angle = kTarget};
  int count = 0;
  for (auto _ : state) {
    bhNewFilter(values, elevations, keptValues, keptElevations, count, options, true);
    benchmark::DoNotOptimize(keptValues.data());
  }
  state.counters["kept"] = count;
}

void BM_RankByRepositioning(benchmark::State& state) { rankProfile(state, 3); }
void BM_RankByResorting(benchmark::State& state) { rankProfile(state, 4); }

}  // namespace

BENCHMARK(BM_RankByRepositioning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankByResorting)->Unit(benchmark::kMillisecond);
