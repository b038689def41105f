// Cutting 10^6 lines of four comma-separated fields with the text import's field cutter, against
// splitting the same lines at ',' with std::string::find. The target: within 3x of the plain split.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "io/textimport/TextImportOptions.h"
#include "paired_timing.h"

namespace {

// Times two ways of cutting the same generated lines and lets timeAgainstReference compare them.
// Both loops copy each field into a reused string and add up its length, so they do comparable
// work. The two totals go to DoNotOptimize after the runs, which keeps the cutting from being
// removed as unused.
constexpr int kLines = 1000000;

const std::vector<std::string>& lines() {
  static const std::vector<std::string> made = [] {
    std::vector<std::string> all;
    all.reserve(kLines);
    for (int i = 0; i < kLines; ++i)
      all.push_back("well" + std::to_string(i) + "," + std::to_string(i * 0.5) + "," + std::to_string(i % 977) +
                    ",12.25");
    return all;
  }();
  return made;
}

void BM_GetNextFieldAgainstFind(benchmark::State& state) {
  ETextImportOptions options;
  options.m_delimiters = TI_COMMA;
  std::size_t fields = 0, referenceFields = 0;
  timeAgainstReference(
      state, [] {},
      [&] {
        std::string rest, field;
        for (const std::string& line : lines()) {
          // Each line starts from a fresh full copy in rest, and that copy counts towards the
          // cutter's time; the reference loop works on line itself.
          rest = line;
          for (int column = 0; tiGetNextField(line, rest, field, column, options); ++column) fields += field.size();
        }
      },
      [] {},
      [&] {
        std::string field;
        for (const std::string& line : lines()) {
          std::size_t begin = 0;
          for (std::size_t end; (end = line.find(',', begin)) != std::string::npos; begin = end + 1) {
            field = line.substr(begin, end - begin);
            referenceFields += field.size();
          }
          // The last field has no comma after it, so the loop leaves it over. In
          // "well0,0.000000,0,12.25" find stops at 5, 14 and 16, and the text from 17 on is taken
          // here.
          field = line.substr(begin);
          referenceFields += field.size();
        }
      });
  benchmark::DoNotOptimize(fields);
  benchmark::DoNotOptimize(referenceFields);
}
BENCHMARK(BM_GetNextFieldAgainstFind)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
