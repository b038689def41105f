// Proposing the mapping of a wide table from its headers, as step 2 of the text import does on
// opening and on each change of kind. The target: the guess of 1000 columns within 3x of
// lower-casing and splitting the same headers once, in the same run (the rules add little to
// reading the headers).
#include <benchmark/benchmark.h>

#include "io/textimport/ColumnHeaderGuess.h"

namespace {

constexpr int kColumns = 1000;

std::vector<std::string> wideHeaders() {
  std::vector<std::string> headers;
  for (int c = 0; c < kColumns; ++c) headers.push_back("\"Sample " + std::to_string(c) + " Conc\"");
  headers[kColumns / 2] = "Well Name";
  headers[kColumns - 1] = "Screen Top";
  return headers;
}

void BM_LowerCaseAndSplitHeaders(benchmark::State& state) {
  const std::vector<std::string> headers = wideHeaders();
  for (auto _ : state) benchmark::DoNotOptimize(daiPrepareHeaders(headers));
}

void BM_GuessWellColumns(benchmark::State& state) {
  const std::vector<std::string> headers = wideHeaders();
  ETextImportMapping mapping;
  mapping.m_kind = kTiWell;
  mapping.m_columns.resize(kColumns);
  for (auto _ : state) {
    daiGuessColumnMapping(kColumns, headers, mapping);
    benchmark::DoNotOptimize(mapping.m_columns.data());
  }
}

}  // namespace

BENCHMARK(BM_LowerCaseAndSplitHeaders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuessWellColumns)->Unit(benchmark::kMicrosecond);
