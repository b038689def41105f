// The progress reporter sits in the inner loops of long operations: an update that does not advance
// by a step must cost next to nothing.
#include <benchmark/benchmark.h>

#include "base/progress/Progress.h"

static void BM_ProgressUpdateInInnerLoop(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    EProgress progress;
    progress.Begin("Working", 0.01, 0.0);
    for (int i = 0; i < n; ++i) progress.Update(static_cast<double>(i) / n);
    progress.End();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ProgressUpdateInInnerLoop)->Arg(1000000);
