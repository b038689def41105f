// Scoring a horizon table as the optimiser does at every leaf, over 100 and 200 boreholes with the
// same rows and a neighbour pair per borehole, in the same run. The targets: the larger table within
// 2.5 times the smaller, and no allocation while scoring (the "allocations" counter stays 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "geom/borehole/Borehole.h"
#include "geom/borehole/horizons/HorizonTable.h"

namespace {

std::atomic<long> allocations{0};

constexpr int kRows = 12;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void BM_Evaluate(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::unique_ptr<boreholerec[]> holes(new boreholerec[count]);
  EHorizonTable table;
  for (int i = 0; i < kRows; ++i) table.rows.push_back({HT_ROW_VALID, 1, kRows - i, -1, nullptr});
  table.rows.back() = {HT_ROW_BOTTOM, -1, HT_BOTTOM_MARKER, -1, nullptr};
  EAutoHorSettings settings;
  settings.averageSlope = 0.01;
  settings.gapWeight = 1.0;
  settings.slopeWeight = 1.0;
  for (int j = 0; j < count; ++j) {
    EHorizonColumn column;
    column.borehole = &holes[j];
    for (int i = 0; i < kRows; ++i) {
      // Every third borehole lacks every fourth horizon, so the look-down path runs too.
      if (j % 3 == 0 && i % 4 == 1 && i < kRows - 1)
        column.cells.push_back(EHorizonCell::Empty(1));
      else
        column.cells.push_back({100.0 - 5.0 * i + 0.1 * j, 1, table.rows[i].horizonId, -1, nullptr});
    }
    table.columns.push_back(column);
    settings.pairs.push_back({&holes[j], &holes[(j + 1) % count], 10.0});
  }
  const long before = allocations.load();
  for (auto _ : state) {
    table.Evaluate(settings);
    benchmark::DoNotOptimize(table.error);
  }
  state.counters["allocations"] = static_cast<double>(allocations.load() - before);
}

}  // namespace

BENCHMARK(BM_Evaluate)->Arg(100)->Arg(200);
