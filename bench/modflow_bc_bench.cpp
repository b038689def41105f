// Appending 99 stress periods to a river of 20000 cells and applying its use-last flags, against
// the plain block writes and reads of the same [3, 20000, 99] values. Each operation should stay
// within 3x of the plain block access it amounts to.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "models/modflow/bc/BcDataSets.h"
#include "models/modflow/bc/SourceSinkBc.h"
#include "zopa/ZQFileRegistry.h"

namespace {

// Times AddStressPeriods and ApplyUseLast on a stored river, each beside a plain access to a value
// block of the same size. All four benchmarks work on a RiverFile, which creates and fills a file
// in the temporary folder and deletes it when destroyed. The two that append need a new one-period
// river in each iteration, while the two on use-last flags keep one river of 99 periods
// throughout.
constexpr int kCells = 20000, kAdded = 99;

// A fresh ZOPA file with a river of kCells cells over the given periods.
struct RiverFile {
  std::string path;
  hid_t file = -1;
  EMfBcRiv river;

  explicit RiverFile(int periods) {
    // The process id keeps parallel runs apart. Within one process the name is the same each time,
    // so only one RiverFile may exist at once.
    path = (std::filesystem::temp_directory_path() / ("bench-river-" + std::to_string(getpid()) + ".h5")).string();
    zqCreateFile(path, &file, true);
    river.SetFileId(file);
    river.CreateDataSets();
    river.AddStressPeriods(periods);
    std::vector<int> ids(kCells);
    // Cell ids count from 1.
    for (int c = 0; c < kCells; ++c) ids[c] = c + 1;
    EContinuousArray3D values;
    values.SetSize(3, kCells, periods, 1.5);
    river.AppendCells(nullptr, ids, {}, {}, {}, {}, values);
    // Period 0 has no earlier period to repeat, so flags start at 1; a river of one period gets
    // none.
    for (int p = 1; p < periods; ++p) river.SetUseLast(p, true);
  }
  ~RiverFile() {
    zqCloseFile(file);
    std::filesystem::remove(path);
  }
};

void BM_AddStressPeriods(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto river = std::make_unique<RiverFile>(1);
    state.ResumeTiming();
    if (!river->river.AddStressPeriods(kAdded)) state.SkipWithError("append failed");
    state.PauseTiming();
    // Destroyed while the clock is paused, and before the next iteration creates a file under the
    // same path.
    river.reset();
    state.ResumeTiming();
  }
}

void BM_WriteTheSameBlock(benchmark::State& state) {
  EContinuousArray3D block;
  block.SetSize(3, kCells, kAdded, 1.5);
  // Starts at period index 1, behind the single period the river already has, so the block fills
  // indices 1 to 99 just as the append does.
  const int offset[3] = {0, 0, 1};
  for (auto _ : state) {
    state.PauseTiming();
    auto river = std::make_unique<RiverFile>(1);
    state.ResumeTiming();
    if (!bcWriteValueBlock(river->file, "River/07. Property", offset, block)) state.SkipWithError("write failed");
    state.PauseTiming();
    river.reset();
    state.ResumeTiming();
  }
}

void BM_ApplyUseLast(benchmark::State& state) {
  RiverFile river(kAdded);
  for (auto _ : state)
    if (!river.river.ApplyUseLast()) state.SkipWithError("apply failed");
}

void BM_ReadAndWriteTheSameBlock(benchmark::State& state) {
  RiverFile river(kAdded);
  for (auto _ : state) {
    EContinuousArray3D block;
    // The block goes back to where it was read from, so the stored values do not change between
    // iterations.
    const int origin[3] = {0, 0, 0};
    if (!bcReadValueSet(river.file, "River/07. Property", &block) ||
        !bcWriteValueBlock(river.file, "River/07. Property", origin, block))
      state.SkipWithError("read or write failed");
  }
}

// A fixed count bounds the unmeasured setup, which would otherwise be repeated for as many
// iterations as the library chose from the measured time.
BENCHMARK(BM_AddStressPeriods)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WriteTheSameBlock)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ApplyUseLast)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReadAndWriteTheSameBlock)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
