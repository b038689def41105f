// Writing the WASH123D 3D flow conditions of 10^5 specified heads over 10^3 distinct constants,
// against printing the same DB1 lines with fprintf alone. The target: the card writer, with its curve
// numbering and curve block, within 3x of the plain lines, in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "models/wash123d/Wash3DFiles.h"
#include "models/wash123d/WashSimulation.h"

namespace {

constexpr int kHeads = 100000;
constexpr int kConstants = 1000;

const std::filesystem::path kPath = std::filesystem::temp_directory_path() / "zelt_wash_bc_cards_bench.3bc";

EWsSimulation& simulation() {
  static EWsSimulation sim = [] {
    EWsSimulation s;
    s.bc3DFlow.Reset(kWs3DFlowKinds);
    for (int i = 0; i < kHeads; ++i) {
      EWs3DFlowBcEntry head;
      head.id = i + 1;
      head.value = 100.0 + (i % kConstants) * 0.25;
      s.bc3DFlow.Append(WS3D_SPECIFIED_HEAD, head);
    }
    return s;
  }();
  return sim;
}

void WriteSpecifiedHeads(benchmark::State& state) {
  const EWsSimulation& sim = simulation();
  for (auto _ : state) {
    std::FILE* file = std::fopen(kPath.c_str(), "w");
    int counter = 10000;
    benchmark::DoNotOptimize(wsiWrite3DFlowBcCards(sim, file, counter));
    std::fclose(file);
  }
}
BENCHMARK(WriteSpecifiedHeads)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void PrintSameLines(benchmark::State& state) {
  for (auto _ : state) {
    std::FILE* file = std::fopen(kPath.c_str(), "w");
    for (int i = 0; i < kHeads; ++i) std::fprintf(file, "DB1 %d %d 1\n", i + 1, 10001 + i % kConstants);
    std::fclose(file);
  }
}
BENCHMARK(PrintSameLines)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
