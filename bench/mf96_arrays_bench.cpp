// Reading one 1000 x 1000 layer in "(10F12.4)" with mfRead2DFloatArray, against converting the same
// fields with strtod over the same lines, in the same run. The target: the array reader within 3x of
// the bare conversion (counter "ratio").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/io/LineReader.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "models/modflow/import/ArrayReaders.h"
#include "paired_timing.h"

namespace {

// Compares mfRead2DFloatArray with a plain strtod loop on one text layer of a million fixed-width
// numbers. LayerFile writes that text on construction and deletes it on destruction, and both
// timed bodies open it afresh, so each starts at the control line. A grid of matching size is
// built first and deleted after the timing.
constexpr int kSide = 1000, kUnit = 11;

class LayerFile {
 public:
  LayerFile() : path_(std::filesystem::temp_directory_path() / "zelt_mf96_arrays_bench.dat") {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    // The fixed seed gives the same numbers in every run.
    std::mt19937_64 random(129);
    std::uniform_real_distribution<double> number(-9999.0, 9999.0);
    std::fprintf(file, "INTERNAL 1.0 (10F12.4) -1\n");
    for (int n = 1; n <= kSide * kSide; ++n) std::fprintf(file, n % 10 == 0 ? "%12.4f\n" : "%12.4f", number(random));
    std::fclose(file);
  }
  ~LayerFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

void BM_LayerAgainstStrtod(benchmark::State& state) {
  // Static, so repeated calls of the benchmark share one file, which is removed at program exit.
  static const LayerFile layerFile;
  if (!fdiBuildUnit3DGrid(kSide, kSide, 1)) state.SkipWithError("no grid");
  arrayrec rec;
  rec.values.assign(kSide, std::vector<double>(kSide, 0.0));
  std::vector<double> values(static_cast<std::size_t>(kSide) * kSide);
  timeAgainstReference(
      state, [] {},
      [&] {
        std::FILE* file = std::fopen(layerFile.path().c_str(), "rb");
        int line = 0;
        benchmark::DoNotOptimize(mfRead2DFloatArray({layerFile.path(), file, &line, kUnit, nullptr}, rec, 11, 1, 0));
        std::fclose(file);
      },
      [] {},
      [&] {
        std::FILE* file = std::fopen(layerFile.path().c_str(), "rb");
        std::string line;
        // Skips the control line, which holds no layer values.
        ioReadLine(line, file);
        std::size_t n = 0;
        // On a 120-character line the offsets run from 0 to 108, giving ten fields; the bound on n
        // keeps extra text from writing past the array.
        while (ioReadLine(line, file))
          for (std::size_t at = 0; at + 12 <= line.size() && n < values.size(); at += 12) {
            // The copy ends the text at the field's edge, so strtod can't run on into the next
            // number.
            const std::string field = line.substr(at, 12);
            values[n++] = std::strtod(field.c_str(), nullptr);
          }
        std::fclose(file);
        benchmark::DoNotOptimize(values.data());
      });
  daDelete3DGridData(0);
}
BENCHMARK(BM_LayerAgainstStrtod)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
