// The ET file of 365 stress periods on a 100 x 100 grid, every period with its own surface, rate and
// extinction-depth arrays, against writing the same arrays with mfWriteLayerRealArray alone in the
// same run. The writer reads each period's arrays from the boundary-condition store; it should stay
// within 2x of the bare array writing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "models/modflow/mf2kfiles/EvtFile.h"
#include "models/modflow/mf2kfiles/PackageArrays.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "areal_model.h"
#include "paired_timing.h"

namespace {

constexpr int kSide = 100, kPeriods = 365;
constexpr int kKinds[] = {0, 2, 1};  // surface, rate, extinction depth in the file's order

// Distinct values of the kind in the period, row by row.
std::vector<double> periodValues(int kind, int period) {
  std::vector<double> values(static_cast<std::size_t>(kSide) * kSide);
  for (std::size_t n = 0; n < values.size(); ++n) values[n] = 10.0 * kind + period * 0.01 + n * 1.0e-6;
  return values;
}

void BM_ExportEvtAgainstLayerArrays(benchmark::State& state) {
  buildArealModel(kSide, kPeriods);
  mfInitializeET();
  mfPackages().evapotranspiration->option = 1;
  EMfModelData& data = *mfModelData();
  std::vector<std::vector<double>> arrays;  // the reference's arrays, in the file's order
  for (int t = 0; t < kPeriods; ++t)
    for (int kind : kKinds) {
      arrays.push_back(periodValues(kind, t));
      std::vector<std::vector<double>> rows(kSide);
      for (int r = 0; r < kSide; ++r)
        rows[r].assign(arrays.back().begin() + r * kSide, arrays.back().begin() + (r + 1) * kSide);
      data.SetArealPeriodArray(t, kind, rows, 1.0);
    }
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_mf2k_evt";
  std::filesystem::create_directories(folder);
  const std::string base = (folder / "model").string(), reference = (folder / "arrays.txt").string();
  bool written = true;
  data.BeginBcAccess();  // as the package set writer holds the store open
  timeAgainstReference(
      state, [] {}, [&] { written = written && mfExportEVT(*mfSimulation(), base, nullptr); }, [] {},
      [&] {
        std::FILE* f = std::fopen(reference.c_str(), "w");
        for (const std::vector<double>& values : arrays) mfWriteLayerRealArray(f, values, kSide, kSide, 1.0);
        std::fclose(f);
      });
  data.EndBcAccess();
  if (!written || std::filesystem::file_size(base + ".evt") < std::filesystem::file_size(reference))
    state.SkipWithError("ET file not written whole");
  deleteArealModel();
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_ExportEvtAgainstLayerArrays)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
