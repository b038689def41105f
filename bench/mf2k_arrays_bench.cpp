// Writing a MODFLOW-2000 layer of 10^6 distinct values as an INTERNAL record, against formatting
// the same values with std::to_chars and writing them with fwrite. The target: within 3x.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <random>
#include <vector>

#include "models/modflow/mf2kfiles/ArrayWriter.h"

namespace {

const mfRealLayer& layer() {
  static const mfRealLayer values = [] {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> value(-1e3, 1e3);
    mfRealLayer rows(1000, std::vector<double>(1000));
    for (auto& row : rows)
      for (double& v : row) v = value(random);
    return rows;
  }();
  return values;
}

void BM_WriteRealArray(benchmark::State& state) {
  for (auto _ : state) {
    std::FILE* out = std::fopen("/dev/null", "w");
    mfWrite2DRealArray(out, layer(), 1.0, false, "dis1", true, -1, mfarraytarget{});
    std::fclose(out);
  }
}
BENCHMARK(BM_WriteRealArray)->Unit(benchmark::kMillisecond);

void BM_ToCharsAndFwrite(benchmark::State& state) {
  char buffer[64];
  for (auto _ : state) {
    std::FILE* out = std::fopen("/dev/null", "w");
    for (const auto& row : layer()) {
      for (double v : row) {
        char* end = std::to_chars(buffer, buffer + sizeof buffer - 1, v).ptr;
        *end++ = ' ';
        std::fwrite(buffer, 1, static_cast<std::size_t>(end - buffer), out);
      }
      std::fputc('\n', out);
    }
    std::fclose(out);
  }
}
BENCHMARK(BM_ToCharsAndFwrite)->Unit(benchmark::kMillisecond);

}  // namespace
