// Importing a 1000 x 1000 ARC/INFO grid into the 2D grid (header, values, the grid built, the data
// set added), against reading the same values with fscanf alone, in the same run. The target: the
// import within 3x of the bare reading (counter "ratio").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "geom/gisgrids/AsciiGridImport.h"
#include "geom/gisgrids/AsciiGridExport.h"
#include "geom/grid/GridDeletion.h"
#include "paired_timing.h"
#include "platform/RecordingUserInterface.h"

namespace {

constexpr int kSide = 1000;

class GridFile {
 public:
  GridFile() : path_(std::filesystem::temp_directory_path() / "zelt_ascii_grid_import_bench.asc") {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> number(0.0, 500.0);
    std::fprintf(file, "ncols %d\nnrows %d\nxllcorner 0\nyllcorner 0\ncellsize 10\nNODATA_value -9999\n", kSide,
                 kSide);
    for (int row = 0; row < kSide; ++row)
      for (int column = 0; column < kSide; ++column)
        std::fprintf(file, "%.3f%c", number(random), column + 1 < kSide ? ' ' : '\n');
    std::fclose(file);
  }
  ~GridFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

const GridFile gridFile;

void BM_ArcGridImportAgainstFscanf(benchmark::State& state) {
  RecordingUserInterface ui;
  std::vector<float> values;
  timeAgainstReference(
      state, [] { daDelete2DGridData(); },
      [] { benchmark::DoNotOptimize(giReadGIS2DGrid(gridFile.path(), GRID_FORMAT_ARC)); },
      [&] { values.assign(static_cast<std::size_t>(kSide) * kSide, 0.0f); },
      [&] {
        std::FILE* file = std::fopen(gridFile.path().c_str(), "rb");
        char word[64];
        double number = 0.0;
        for (int line = 0; line < 6; ++line) std::fscanf(file, "%63s %lf", word, &number);
        for (float& value : values) std::fscanf(file, "%f", &value);
        std::fclose(file);
        benchmark::DoNotOptimize(values.data());
      });
  daDelete2DGridData();
}
BENCHMARK(BM_ArcGridImportAgainstFscanf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
