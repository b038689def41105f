// Reading one step of 10^6 values from a dataset's backing file, as every value request does
// (open, header, seek, read, close), against a raw read of the same bytes. The dataset read should
// stay within 2x of the raw read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/io/UniqueFileName.h"
#include "data/DataSetLifecycle.h"
#include "data/FileBackedDataSets.h"

namespace {

// One data set with a single step of this many floats and as many flag bytes is made once and
// shared by both benchmarks. One reads it with GetScalarValues, the other asks the data set for
// its path and step position and reads the bytes with stdio. Each iteration makes 100 reads, so a
// reported time is that of 100 steps, on both sides alike.
constexpr int VALUE_COUNT = 1000000;

struct StepFile {
  functionlisttype list;
  functionrec* dataset = nullptr;
  StepFile() {
    EDataSetList::ScalarSteps steps;
    steps.name = "bench";
    steps.values.assign(1, std::vector<float>(VALUE_COUNT));
    // A float holds every whole number up to 2^24 = 16777216, so each value is exactly its index.
    for (int i = 0; i < VALUE_COUNT; ++i) steps.values[0][i] = static_cast<float>(i);
    steps.flags = {std::vector<unsigned char>(VALUE_COUNT, 1)};
    steps.nc = VALUE_COUNT;
    dataset = list.NewScalarDataSet(7, steps, nullptr, nullptr);
  }
  ~StepFile() { fnDeleteFunctionList(list); }
};

// The file is made on the first call, which both benchmarks make before their timing loops, and
// its list is deleted at program exit.
StepFile& stepFile() {
  static StepFile file;
  return file;
}

void BM_DataSetReadsOneStep(benchmark::State& state) {
  functionrec* dataset = stepFile().dataset;
  // The vectors live outside the loop so that later reads can reuse their storage.
  std::vector<float> values;
  std::vector<unsigned char> flags;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      if (!dataset->GetScalarValues(0, values, flags)) state.SkipWithError("read failed");
    }
    benchmark::DoNotOptimize(values.data());
  }
}

void BM_RawReadOfTheSameBytes(benchmark::State& state) {
  const std::string path = stepFile().dataset->GetFilePath();
  const std::int64_t offset = stepFile().dataset->GetTimestepFilePos(0);
  std::vector<float> values(VALUE_COUNT);
  std::vector<unsigned char> flags(VALUE_COUNT);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      std::FILE* file = std::fopen(path.c_str(), "rb");
      std::fseek(file, static_cast<long>(offset) + 5, SEEK_SET);
      const std::size_t read = std::fread(flags.data(), 1, VALUE_COUNT, file) +
                               std::fread(values.data(), sizeof(float), VALUE_COUNT, file);
      std::fclose(file);
      // fread returns items, not bytes, so a full read gives 1000000 flags plus 1000000 floats,
      // 2000000 in all.
      if (read != 2 * VALUE_COUNT) state.SkipWithError("raw read failed");
    }
    benchmark::DoNotOptimize(values.data());
  }
}

}  // namespace

BENCHMARK(BM_DataSetReadsOneStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReadOfTheSameBytes)->Unit(benchmark::kMillisecond);
