// Importing a Surfer ASCII grid of 1000 x 1000 nodes (the 2D grid and its dataset "Z"), against
// reading the file's 10^6 values with the program's token reader alone, in the same run. The target:
// the import within 3x of the bare reading (counter "ratio").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "base/io/TextReader.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "io/datafiles/grid/SurferGridFile.h"
#include "paired_timing.h"
#include "platform/RecordingUserInterface.h"

namespace {

constexpr int kNodesPerSide = 1000;

class SurferFile {
 public:
  SurferFile() : path_(std::filesystem::temp_directory_path() / "zelt_surfer_grid_bench.grd") {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> z(100.0, 900.0);
    std::fprintf(file, "DSAA\n%d %d\n0 9990\n0 9990\n100 900\n", kNodesPerSide, kNodesPerSide);
    // Ten values a line, as Surfer writes them.
    for (int row = 0; row < kNodesPerSide; ++row)
      for (int column = 0; column < kNodesPerSide; ++column)
        std::fprintf(file, "%.6f%c", z(random), column % 10 == 9 || column + 1 == kNodesPerSide ? '\n' : ' ');
    std::fclose(file);
  }
  ~SurferFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

const SurferFile surferFile;

double readValues() {
  ioTextReader reader(surferFile.path());
  reader.Open();
  double sum = 0.0, value = 0.0;
  while (reader.ReadLine())
    while (reader.NextDouble(value)) sum += value;
  return sum;
}

void BM_SurferImportAgainstTokenReading(benchmark::State& state) {
  RecordingUserInterface ui;
  timeAgainstReference(
      state, [] { daDelete2DGridData(); },
      [] { benchmark::DoNotOptimize(daiImportSurferAsciiGridFile(surferFile.path())); }, [] {},
      [] { benchmark::DoNotOptimize(readValues()); });
  daDelete2DGridData();
}
BENCHMARK(BM_SurferImportAgainstTokenReading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
