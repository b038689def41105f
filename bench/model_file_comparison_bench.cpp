// Comparing two model runs of 20 files of 10^5 lines each, against reading the lines of both runs
// with the text reader, in the same run. The target: the comparison within 2x of the bare reading
// (counter "ratio").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/io/ModelFileComparison.h"
#include "base/io/TextReader.h"
#include "paired_timing.h"

namespace {

// Writes two folders of files with equal numbers, times gnCompareModelFolders on them, and times
// reading all their lines with ioTextReader as the reference. One TwoRuns object at namespace
// scope owns the folders, and both timed bodies only read from them.
constexpr int kFiles = 20, kLines = 100000;

class TwoRuns {
 public:
  TwoRuns() : root_(std::filesystem::temp_directory_path() / "zelt_model_file_comparison_bench") {
    for (const char* run : {"a", "b"}) {
      std::filesystem::create_directories(root_ / run);
      for (int f = 0; f < kFiles; ++f) {
        std::FILE* file = std::fopen((root_ / run / ("run.f" + std::to_string(f))).c_str(), "wb");
        // The one line that differs between the runs. The empty report expected at the end
        // therefore requires the comparison to pass over it.
        std::fprintf(file, "# written by run %s\n", run);
        for (int i = 0; i < kLines; ++i) std::fprintf(file, "%d %.6e %.6e\n", i, i * 0.5, i * 1.25);
        std::fclose(file);
      }
    }
  }
  ~TwoRuns() { std::filesystem::remove_all(root_); }
  std::string file(const char* run) const { return (root_ / run / "run.f0").string(); }
  std::filesystem::path folder(const char* run) const { return root_ / run; }

 private:
  std::filesystem::path root_;
};

// Constructed at program start, so the files are written outside the timing, but also when a
// filter leaves this benchmark out.
const TwoRuns runs;

void BM_CompareModelFilesAgainstReading(benchmark::State& state) {
  std::string report;
  std::size_t bytes = 0;
  timeAgainstReference(
      state, [&] { report.clear(); }, [&] { gnCompareModelFolders(runs.file("a"), runs.file("b"), report); },
      [&] { bytes = 0; },
      [&] {
        for (const char* run : {"a", "b"})
          for (const auto& entry : std::filesystem::directory_iterator(runs.folder(run))) {
            ioTextReader reader(entry.path().string());
            // A file that does not open adds nothing to bytes and raises no error.
            if (!reader.Open()) continue;
            std::string line;
            while (reader.ReadLine(&line)) bytes += line.size();
          }
        benchmark::DoNotOptimize(bytes);
      });
  // The report is cleared before each comparison, so this sees the outcome of the last one.
  if (!report.empty()) state.SkipWithError("the runs should be equal");
}
BENCHMARK(BM_CompareModelFilesAgainstReading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
