// Writing the database import's result file of 10^5 rows of four double columns, against
// fprintf of the same values with "%.15g\t". The target: within 3x of fprintf.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "io/dbimport/OdbcSession.h"
#include "io/dbimport/ResultFile.h"
#include "paired_timing.h"

namespace {

// One table of doubles, built once and kept for the process, feeds two writers that each fill
// their own temporary file. The table holds a vector per column, so the fprintf side reads across
// the vectors to lay out each row. Both files are deleted once timing ends.
constexpr int kRows = 100000;

const std::vector<odcolumnrec>& columns() {
  static const std::vector<odcolumnrec> made = [] {
    std::vector<odcolumnrec> all(4);
    for (int c = 0; c < 4; ++c) {
      all[c].name = "C" + std::to_string(c);
      // The reciprocal gives values long fractions: row 0 of column 1 is 1234.5678 + 1/3 =
      // 1234.90113..., which uses all 15 digits.
      for (int r = 0; r < kRows; ++r) all[c].doubles.push_back(r * 0.731 + c * 1234.5678 + 1.0 / (r + 3));
    }
    return all;
  }();
  return made;
}

std::string path(const char* side) {
  return (std::filesystem::temp_directory_path() / ("zelt-bench-result-" + std::to_string(::getpid()) + side)).string();
}

void BM_ResultFileAgainstFprintf(benchmark::State& state) {
  const std::string routinePath = path("-routine.txt"), referencePath = path("-reference.txt");
  // Builds the static table now, so that its cost does not fall on the first writer to ask for it.
  columns();
  timeAgainstReference(
      state, [] {}, [&] { odWriteResultRows(routinePath, columns(), kRows); }, [] {},
      [&] {
        std::FILE* file = std::fopen(referencePath.c_str(), "w");
        for (const odcolumnrec& column : columns()) std::fprintf(file, "%s\t", column.name.c_str());
        std::fputc('\n', file);
        for (int r = 0; r < kRows; ++r) {
          // The tab follows every value, so a row ends in a tab before its newline.
          for (const odcolumnrec& column : columns()) std::fprintf(file, "%.15g\t", column.doubles[r]);
          std::fputc('\n', file);
        }
        std::fclose(file);
      });
  std::filesystem::remove(routinePath);
  std::filesystem::remove(referencePath);
}
BENCHMARK(BM_ResultFileAgainstFprintf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
