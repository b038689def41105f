// Reading an ASCII dataset file of 10^6 values (ten steps of 10^5) into a dataset, against reading the
// same numbers with the program's line and token readers into a vector, in the same run. The target:
// the dataset reader within 3x of the bare reading (counter "ratio").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "data/DataSetImport.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "paired_timing.h"

namespace {

constexpr int kValues = 100000, kSteps = 10;

class DataSetFile {
 public:
  DataSetFile() : path_(std::filesystem::temp_directory_path() / "zelt_ascii_dataset_read_bench.dat") {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> number(-1e4, 1e4);
    std::fprintf(file, "DATASET\nOBJTYPE \"mesh2d\"\nBEGSCL\nND %d\nNC %d\nNAME \"bench\"\n", kValues, kValues);
    for (int step = 0; step < kSteps; ++step) {
      std::fprintf(file, "TS 0 %d\n", step);
      for (int i = 0; i < kValues; ++i) std::fprintf(file, "%.9g\n", number(random));
    }
    std::fputs("ENDDS\n", file);
    std::fclose(file);
  }
  ~DataSetFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

const DataSetFile dataSetFile;

void BM_AsciiDataSetAgainstTokenReading(benchmark::State& state) {
  functionlisttype scalars, vectors;
  const DataSetImportTarget target{&scalars, &vectors, 3, kValues, kValues, nullptr, {}};
  std::vector<float> values;
  timeAgainstReference(
      state, [&] { fnDeleteFunctionList(scalars); },
      [&] { benchmark::DoNotOptimize(daReadAsciiDatasetFile(dataSetFile.path(), target)); },
      [&] { values.clear(); },
      [&] {
        std::FILE* file = std::fopen(dataSetFile.path().c_str(), "rb");
        std::string line;
        while (ioReadLine(line, file)) {
          float value = 0.0f;
          if (ioReadFloat(line, value)) values.push_back(value);
        }
        std::fclose(file);
        benchmark::DoNotOptimize(values.data());
      });
  fnDeleteFunctionList(scalars);
}
BENCHMARK(BM_AsciiDataSetAgainstTokenReading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
