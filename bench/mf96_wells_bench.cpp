// Importing a fixed-format WEL1 file of 10^5 records in each of 12 stress periods, against reading the
// same fields with ioReadFixedInt and ioReadFixedReal alone, in the same run. The target: the import
// within 3x of the bare field reading (counter "ratio").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "base/io/FixedFields.h"
#include "base/io/LineReader.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/import/ListPackageImport.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "paired_timing.h"

namespace {

// Writes one fixed-format well file, then times importing it with mfiImportFormattedWell beside a
// plain pass over the same lines with the field readers. The file belongs to a static object
// inside the benchmark, so it is written on the first call and removed at program exit. Grid,
// simulation, grid data and stress periods are set up before the timing and taken down after it.
// The import's result and the well count are looked at only once the timing is over.
constexpr int kRecords = 100000, kPeriods = 12, kRows = 400, kColumns = 250;

class WellFile {
 public:
  WellFile() : path_(std::filesystem::temp_directory_path() / "zelt_mf96_wells_bench.wel") {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    // The fixed seed gives the same rates in every run, from 0 down to -999.9, which fit the
    // 10-character field.
    std::mt19937 random(130);
    std::fprintf(file, "%10d%10d\n", kRecords, 0);
    for (int p = 0; p < kPeriods; ++p) {
      std::fprintf(file, "%10d\n", kRecords);
      // kRecords equals kRows * kColumns, so each record of a period has its own cell: r = 251
      // gives row 2, column 2, and the last, r = 99999, row 400, column 250.
      for (int r = 0; r < kRecords; ++r)
        std::fprintf(file, "%10d%10d%10d%10.3f\n", 1, r / kColumns + 1, r % kColumns + 1,
                     -static_cast<double>(random() % 10000) / 10.0);
    }
    std::fclose(file);
  }
  ~WellFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

void BM_WellFileAgainstFieldReading(benchmark::State& state) {
  static const WellFile wellFile;
  if (!fdiBuildUnit3DGrid(kRows, kColumns, 1)) state.SkipWithError("no grid");
  mfSimulation() = std::make_unique<EMfSimulation>("bench");
  mfNewGridData();
  mfSetNumStressPeriods(kPeriods);
  double sum = 0.0;
  int read = 0;
  timeAgainstReference(
      state,
      [] {
        // The import dereferences mfPackages().well, so the package is set up again right after
        // the deletion.
        mfDeleteWell();
        mfInitializeWell();
      },
      [&] { read = mfiImportFormattedWell(wellFile.path(), *mfPackages().well); },
      [] {},
      [&] {
        std::FILE* file = std::fopen(wellFile.path().c_str(), "rb");
        std::string line;
        while (ioReadLine(line, file)) {
          int value = 0;
          double rate = 0.0;
          // Count lines pass through here too; the loop ends at the first integer that cannot be
          // read.
          for (int f = 0; f < 3 && ioReadFixedInt(line, 10, value); ++f) sum += value;
          if (ioReadFixedReal(line, 10, rate)) sum += rate;
        }
        std::fclose(file);
        benchmark::DoNotOptimize(sum);
      });
  // Holds the result of the last import alone, and stays 0 if none ran.
  if (read != 1) state.SkipWithError("the well file was not read");
  std::vector<BcCellSeries> rates;
  if (mfModelData() && mfModelData()->GetWellValues(&rates) && !rates.empty())
    state.counters["wells"] = static_cast<double>(rates[0].size());
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
}
BENCHMARK(BM_WellFileAgainstFieldReading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
