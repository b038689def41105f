// Importing 10^6 mapped rows (X, Y and one data set) as a new 2D scatter set, against reading the
// same numbers with the token reader into three vectors. The target: within 4x of the plain read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "data/tree/ProjectTree.h"
#include "geom/scatter/ScatterSet.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/ScatterPointImport.h"
#include "paired_timing.h"

namespace {

constexpr int kRows = 1000000;

const std::string& tableFile() {
  static const std::string path = [] {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("zelt-scatter-import-" + std::to_string(::getpid()) + ".txt"))
            .string();
    std::FILE* out = std::fopen(file.c_str(), "wb");
    // Distinct points: the duplicate check finds nothing to ask about.
    for (int i = 0; i < kRows; ++i) std::fprintf(out, "%d %d %.3f\n", i % 1000, i / 1000, 0.001 * i);
    std::fclose(out);
    return file;
  }();
  return path;
}

ETextImportMapping mapping() {
  ETextImportMapping m;
  m.m_kind = kTiScatter2D;
  m.m_objectName = "bench";
  m.m_parseOptions.m_delimiters = TI_SPACE;
  m.m_parseOptions.m_startRow = 1;
  m.m_columns = {{"X"}, {"Y"}, {"Data set", "v"}};
  return m;
}

void BM_ScatterImportAgainstTokenRead(benchmark::State& state) {
  const ETextImportMapping columns = mapping();
  std::vector<double> xs, ys, vs;
  bool imported = true;
  timeAgainstReference(
      state, [] { scResetScatterModule(), ptResetTree(); },
      [&] { imported = imported && daImportScatterPointFile(tableFile(), columns, false); },
      [&] { xs.clear(), ys.clear(), vs.clear(); },
      [&] {
        std::FILE* in = std::fopen(tableFile().c_str(), "rb");
        std::string line;
        double x = 0, y = 0, v = 0;
        while (ioReadLine(line, in) && ioReadDouble(line, x) && ioReadDouble(line, y) && ioReadDouble(line, v))
          xs.push_back(x), ys.push_back(y), vs.push_back(v);
        std::fclose(in);
      });
  if (!imported) state.SkipWithError("the import failed");
  benchmark::DoNotOptimize(xs.data());
  scResetScatterModule();
  std::filesystem::remove(tableFile());
}
BENCHMARK(BM_ScatterImportAgainstTokenRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
