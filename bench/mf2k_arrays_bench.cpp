// A layer of 10^6 distinct reals written as a MODFLOW-2000 array record, against the plain
// shortest-form conversion and write of the same values; the goal is within 3x of the baseline.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <vector>

#include "models/modflow/mf2kfiles/ArrayWriter.h"

namespace {

constexpr int kSide = 1000;

mfRealLayer distinctLayer() {
  mfRealLayer layer(kSide, std::vector<double>(kSide));
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) layer[r][c] = 100.0 + r * 0.137 + c * 1.0e-4 + (r * kSide + c) * 1.0e-9;
  return layer;
}

std::FILE* sink() { return std::fopen("/dev/null", "w"); }

void BM_WriteRealArray(benchmark::State& state) {
  const mfRealLayer layer = distinctLayer();
  const mfarraytarget target{"/dev/null/unused"};
  std::FILE* file = sink();
  for (auto _ : state) mfWrite2DRealArray(file, layer, 1.0, false, "bench", true, 0, target);
  std::fclose(file);
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

void BM_ToCharsAndWrite(benchmark::State& state) {
  const mfRealLayer layer = distinctLayer();
  std::FILE* file = sink();
  char buffer[32];
  for (auto _ : state)
    for (const std::vector<double>& row : layer) {
      for (double v : row) {
        char* end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        *end++ = ' ';
        std::fwrite(buffer, 1, end - buffer, file);
      }
      std::fputc('\n', file);
    }
  std::fclose(file);
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

}  // namespace

BENCHMARK(BM_WriteRealArray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToCharsAndWrite)->Unit(benchmark::kMillisecond);
