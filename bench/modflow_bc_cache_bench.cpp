// Feeding 100000 well records per stress period for 50 periods through the well import cache (and
// destroying it, which writes the rest), against building the same [1, 100000, 50] block in memory
// and writing it once. The cache should stay within 3x of the single write.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "models/modflow/bc/BcDataSets.h"
#include "models/modflow/bc/BcStore.h"
#include "models/modflow/bccache/BcIOCache.h"

namespace {

constexpr int kWells = 100000, kPeriods = 50, kWell = 3;

// Model data of kPeriods periods whose store has its working file and no cells.
void freshModelData() {
  mfModelData() = std::make_unique<EMfModelData>();
  mfModelData()->MakeBcStore();
  mfModelData()->SetNumStressPeriods(kPeriods);
}

void BM_FeedTheWellCache(benchmark::State& state) {
  std::vector<int> occurrences(kWells, 0);
  for (auto _ : state) {
    state.PauseTiming();
    freshModelData();
    state.ResumeTiming();
    // As an importer does, the store's file stays open for the whole import.
    mfModelData()->BeginBcAccess();
    {
      EMfBcIOCacheWell cache;
      for (int p = 0; p < kPeriods; ++p) {
        cache.NextStressPeriod();
        std::fill(occurrences.begin(), occurrences.end(), 0);
        for (int c = 0; c < kWells; ++c) cache.AddCell(c + 1, "", "", 0, c + 0.5 * p, occurrences);
      }
    }
    mfModelData()->EndBcAccess();
    state.PauseTiming();
    if (mfModelData()->GetNumBcs(kWell) != kWells) state.SkipWithError("cells missing");
    mfModelData().reset();
    state.ResumeTiming();
  }
}

void BM_BuildAndWriteTheBlockOnce(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    freshModelData();
    EMfBcStore& store = *mfModelData()->GetBcStore();
    state.ResumeTiming();
    EContinuousArray3D block;
    block.SetSize(1, kWells, kPeriods, 0.0);
    for (int c = 0; c < kWells; ++c)
      for (int p = 0; p < kPeriods; ++p) block.Items()[static_cast<int64_t>(c) * kPeriods + p] = c + 0.5 * p;
    store.OpenFile();
    const int origin[3] = {0, 0, 0};
    if (!bcWriteValueBlock(store.FileId(), "Well/07. Property", origin, block)) state.SkipWithError("write failed");
    store.CloseFile();
    state.PauseTiming();
    mfModelData().reset();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_FeedTheWellCache)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BuildAndWriteTheBlockOnce)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
