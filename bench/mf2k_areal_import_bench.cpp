// Importing an EVT file of 365 stress periods on a 100 x 100 grid, every period with its own
// surface, rate and extinction-depth arrays, against importing an RCH file of the same periods with
// one recharge array each, in the same run. The ET arrays go to the model data ten periods at a
// time; the target: the ET import within 4x of the recharge import (counter "ratio").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "areal_model.h"
#include "paired_timing.h"

namespace {

constexpr int kSide = 100, kPeriods = 365;

// One INTERNAL array of the grid, every value distinct within the period.
void writeArray(std::FILE* f, double base) {
  std::fprintf(f, "INTERNAL 1.0 (FREE) -1\n");
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) std::fprintf(f, "%g ", base + (r * kSide + c) * 1.0e-4);
    std::fprintf(f, "\n");
  }
}

void writeFiles(const std::filesystem::path& folder) {
  std::FILE* rch = std::fopen((folder / "b.rch").c_str(), "w");
  std::FILE* evt = std::fopen((folder / "b.evt").c_str(), "w");
  std::fprintf(rch, "1 0\n");
  std::fprintf(evt, "1 0\n");
  for (int p = 0; p < kPeriods; ++p) {
    std::fprintf(rch, "1\n");
    writeArray(rch, p);
    std::fprintf(evt, "1 1 1\n");
    for (int kind = 0; kind < 3; ++kind) writeArray(evt, 1000.0 * kind + p);
  }
  std::fclose(rch);
  std::fclose(evt);
  std::FILE* names = std::fopen((folder / "b.mfn").c_str(), "w");
  std::fprintf(names, "RCH 18 %s\nEVT 19 %s\n", (folder / "b.rch").c_str(), (folder / "b.evt").c_str());
  std::fclose(names);
}

void BM_ImportEvtAgainstRch(benchmark::State& state) {
  buildArealModel(kSide, kPeriods);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_mf2k_areal_import";
  std::filesystem::create_directories(folder);
  writeFiles(folder);
  mfnamefile table;
  bool read = mfReadNameFile((folder / "b.mfn").string(), table);
  EMfSimulation& simulation = *mfSimulation();
  timeAgainstReference(
      state, [] {}, [&] { read = simulation.ImportEVT(table) && read; }, [] {},
      [&] { read = simulation.ImportRCH(table) && read; });
  std::vector<double> last;
  double multiplier = 0.0;
  if (!read || !mfModelData()->GetArealPeriodArray(kPeriods - 1, 1, &last, &multiplier) ||
      last.size() != static_cast<size_t>(kSide) * kSide || last[0] != 2000.0 + kPeriods - 1)
    state.SkipWithError("the files were not imported whole");
  deleteArealModel();
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_ImportEvtAgainstRch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
