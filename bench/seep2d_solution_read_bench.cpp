// Reading a SEEP2D section ("BEGSEEP") of 200,000 values in two steps, against reading the same values
// as an ordinary ASCII dataset ("BEGSCL") with the program's dataset reader, in the same run. The
// target: the SEEP2D section within 1.5x of the ordinary dataset (counter "ratio").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "data/DataSetImport.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "models/seep2d/Seep2dSolutionBlocks.h"
#include "paired_timing.h"

namespace {

constexpr int kValues = 200000, kSteps = 2;

// The same values under either section card.
class SectionFile {
 public:
  explicit SectionFile(const char* card)
      : path_(std::filesystem::temp_directory_path() / (std::string("zelt_seep2d_bench_") + card + ".ssl")) {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> number(-1e4, 1e4);
    std::fprintf(file, "DATASET\nOBJTYPE \"mesh2d\"\n%s\nND %d\nNAME \"flowrate\"\n", card, kValues);
    for (int step = 0; step < kSteps; ++step) {
      std::fprintf(file, "TS 0 %d\n", step);
      for (int i = 0; i < kValues; ++i) std::fprintf(file, "%.9g\n", number(random));
    }
    std::fputs("ENDDS\n", file);
    std::fclose(file);
  }
  ~SectionFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

void BM_Seep2dSectionAgainstAsciiDataSet(benchmark::State& state) {
  static const SectionFile seep("BEGSEEP"), plain("BEGSCL");
  spInstallSolutionSectionReaders();
  functionlisttype scalars, vectors;
  const DataSetImportTarget target{&scalars, &vectors, 3, kValues, 0, nullptr, {}};
  timeAgainstReference(
      state, [&] { fnDeleteFunctionList(scalars); },
      [&] { benchmark::DoNotOptimize(daReadAsciiDatasetFile(seep.path(), target)); },
      [&] { fnDeleteFunctionList(scalars); },
      [&] { benchmark::DoNotOptimize(daReadAsciiDatasetFile(plain.path(), target)); });
  fnDeleteFunctionList(scalars);
}
BENCHMARK(BM_Seep2dSectionAgainstAsciiDataSet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
