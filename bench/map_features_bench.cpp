// Sorting a coverage's arc list by id against std::sort of the same ids in the same order.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "map/features/FeatureRecords.h"
#include "map/features/FeatureSorts.h"
#include "paired_timing.h"

namespace {

constexpr int kArcs = 1000000;

void BM_SortFeatureArcsAgainstStdSort(benchmark::State& state) {
  std::vector<int> shuffled(kArcs);
  std::iota(shuffled.begin(), shuffled.end(), 1);
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937{83});
  std::vector<std::unique_ptr<farcrec>> arcs(kArcs);
  for (int i = 0; i < kArcs; ++i) {
    arcs[i] = std::make_unique<farcrec>();
    arcs[i]->id = shuffled[i];
  }
  farclist list;
  // The arcs back in their random order, as a reader leaves them.
  const auto relink = [&] {
    for (int i = 0; i < kArcs; ++i) {
      arcs[i]->prev = i ? arcs[i - 1].get() : nullptr;
      arcs[i]->next = i + 1 < kArcs ? arcs[i + 1].get() : nullptr;
    }
    list = {arcs.front().get(), arcs.back().get(), kArcs, 0};
  };
  std::vector<int> ids;
  timeAgainstReference(
      state, relink, [&] { benchmark::DoNotOptimize(feSortFeatureArcs(&list)); }, [&] { ids = shuffled; },
      [&] {
        std::sort(ids.begin(), ids.end());
        benchmark::DoNotOptimize(ids.data());
      });
}

}  // namespace

BENCHMARK(BM_SortFeatureArcsAgainstStdSort)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
