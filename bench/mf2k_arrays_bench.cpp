// A layer of 10^6 distinct reals written as a MODFLOW-2000 array record, against the plain
// shortest-form conversion and write of the same values; the goal is within 3x of the baseline.
// The areal packages' layer writer (ten values a line, from a per-cell list) is timed against the
// program's real formatting and fputs of the same values in the same run; the goal is a ratio
// within 1.5.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <vector>

#include "base/text/FormatReal.h"
#include "models/modflow/mf2kfiles/ArrayWriter.h"
#include "models/modflow/mf2kfiles/PackageArrays.h"
#include "paired_timing.h"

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

void BM_LayerRealArrayAgainstFormatAndFputs(benchmark::State& state) {
  const mfRealLayer layer = distinctLayer();
  std::vector<double> cells;
  cells.reserve(static_cast<std::size_t>(kSide) * kSide);
  for (const std::vector<double>& row : layer) cells.insert(cells.end(), row.begin(), row.end());
  std::FILE* file = sink();
  timeAgainstReference(
      state, [] {}, [&] { mfWriteLayerRealArray(file, cells, kSide, kSide, 1.0); }, [] {},
      [&] {
        int count = 0;
        for (double v : cells) {
          std::fputs(ouFormatReal(v, -1, 15, 0).c_str(), file);
          std::fputs(++count % 10 == 0 ? " \n" : " ", file);
        }
      });
  std::fclose(file);
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

}  // namespace

BENCHMARK(BM_LayerRealArrayAgainstFormatAndFputs)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRealArray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToCharsAndWrite)->Unit(benchmark::kMillisecond);
