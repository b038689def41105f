// Importing a source/sink mixing file of 365 stress periods on a 100 x 100 grid, every period with
// its own recharge concentration array for each of two species, against importing an RCH file of
// the same periods with one recharge array each, in the same run. The counter "ratio" is the
// import time over the RCH import's; "ratio_per_array" weighs in the SSM file's two arrays a period.
// The target: a ratio of at most 1.5.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/files/SourceSinkFile.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "areal_model.h"
#include "paired_timing.h"

namespace {

constexpr int kSide = 100, kPeriods = 365, kSpecies = 2;

// The values of one array, every one distinct within the period.
double valueAt(double base, int r, int c) { return base + (r * kSide + c) * 1.0e-4; }

// The transport layout: the control record, then each row on ten lines of ten values.
void writeTransportArray(std::FILE* f, double base) {
  std::fprintf(f, "       100 1.0000000           (10G15.6)        -1\n");
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) std::fprintf(f, "%15.6g%s", valueAt(base, r, c), (c + 1) % 10 == 0 ? "\n" : "");
}

void writeFlowArray(std::FILE* f, double base) {
  std::fprintf(f, "INTERNAL 1.0 (FREE) -1\n");
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) std::fprintf(f, "%g ", valueAt(base, r, c));
    std::fprintf(f, "\n");
  }
}

void writeFiles(const std::filesystem::path& folder) {
  std::FILE* ssm = std::fopen((folder / "b.ssm").c_str(), "w");
  std::FILE* rch = std::fopen((folder / "b.rch").c_str(), "w");
  std::fprintf(ssm, " F F T F F F\n         0\n");
  std::fprintf(rch, "1 0\n");
  for (int p = 0; p < kPeriods; ++p) {
    std::fprintf(ssm, "         1\n");
    for (int s = 0; s < kSpecies; ++s) writeTransportArray(ssm, 1000.0 * s + p);
    std::fprintf(ssm, "         0\n");
    std::fprintf(rch, "1\n");
    writeFlowArray(rch, p);
  }
  std::fclose(ssm);
  std::fclose(rch);
  std::FILE* names = std::fopen((folder / "b.mfn").c_str(), "w");
  std::fprintf(names, "RCH 18 %s\n", (folder / "b.rch").c_str());
  std::fclose(names);
}

void BM_ImportSourceSinkAgainstRch(benchmark::State& state) {
  buildArealModel(kSide, kPeriods);
  mfPackages().basic->iunit[mfIunitSlots().rch1] = 1;
  mfGetGridData()->rechargeInUse = true;
  mtSpecies() = {{"a", 1}, {"b", 1}};
  mtNewSimulation();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_mt3d_source_sink_import";
  std::filesystem::create_directories(folder);
  writeFiles(folder);
  mfnamefile table;
  bool read = mfReadNameFile((folder / "b.mfn").string(), table);
  EMfSimulation& simulation = *mfSimulation();
  const std::string ssm = (folder / "b.ssm").string();
  timeAgainstReference(
      state, [] { mtInitializeSourceSink(); }, [&] { read = mtImportSourceSink(ssm) == 1 && read; }, [] {},
      [&] { read = simulation.ImportRCH(table) && read; });
  double last = 0.0;
  const std::vector<EArrayControl>* arrays =
      read ? &mfModelData()->Period(kPeriods - 1)->rechargeConcentration : nullptr;
  if (!arrays || arrays->size() != kSpecies || !(*arrays)[1].GetValue(kSide - 1, kSide - 1, last) ||
      std::abs(last - valueAt(1000.0 + kPeriods - 1, kSide - 1, kSide - 1)) > 0.01)
    state.SkipWithError("the files were not imported whole");
  state.counters["ratio_per_array"] = state.counters["ratio"] / kSpecies;
  mtDeleteSimulation();
  mtSpecies().clear();
  deleteArealModel();
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_ImportSourceSinkAgainstRch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
