// 10^7 data x values mapped to screen x through pltXToScreen, against the same formula written
// inline over the same state: the helper should stay within twice the inline time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "plots/frame/PlotAxisHelpers.h"

namespace {

constexpr int kValues = 10'000'000;

const std::vector<double>& values() {
  static const std::vector<double> v = [] {
    std::vector<double> out(kValues);
    for (int i = 0; i < kValues; ++i) out[std::size_t(i)] = 0.001 * i;
    return out;
  }();
  return v;
}

void setState() {
  PlotTransformState& s = plCurrentPlot();
  s.left = 40, s.right = 640;
  s.x = {false, 0.0, 0.06, 40.0};
}

void BM_pltXToScreen(benchmark::State& state) {
  setState();
  const std::vector<double>& v = values();
  for (auto _ : state) {
    double sum = 0.0;
    for (double x : v) sum += pltXToScreen(x);
    benchmark::DoNotOptimize(sum);
  }
}

void BM_InlineFormula(benchmark::State& state) {
  setState();
  const std::vector<double>& v = values();
  for (auto _ : state) {
    const plAxisMap& axis = plCurrentPlot().x;
    double sum = 0.0;
    for (double x : v) sum += axis.start + ((axis.log ? std::log10(x) : x) - axis.origin) * axis.scale;
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace

BENCHMARK(BM_pltXToScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InlineFormula)->Unit(benchmark::kMillisecond);
