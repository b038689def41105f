// Reading a river file of 100000 conditions in each of 10 stress periods into the store (through
// the import cache), against reading the same lines with mf2kReadDataLine and ioReadDouble alone.
// The reader should stay within 3x of the bare line reading.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/io/TokenReader.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/DataLines.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "models/modflow/mf2kfiles/RivFile.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "paired_timing.h"

namespace {

// Times the import of a large river file against bare line and number reading of the same text.
// The benchmark builds a one-layer grid, writes the file once, then hands timeAgainstReference two
// bodies that both read it. newSimulation goes in as the step ahead of the import, since
// ReadRivFile fills the current simulation's global store. The grid has to exist before that step
// and outlive the last import.
constexpr int kRows = 250, kColumns = 400, kPeriods = 10, kRiver = 0;

std::filesystem::path riverFile() {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "bench_mf2k_river.riv";
  std::FILE* f = std::fopen(path.c_str(), "w");
  std::fprintf(f, "%d 40\n", kRows * kColumns);
  for (int t = 0; t < kPeriods; ++t) {
    std::fprintf(f, "%d 0\n", kRows * kColumns);
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kColumns; ++c) std::fprintf(f, "1 %d %d %.3f %.2f %.3f\n", r, c, 10.0 + t, 0.5 * c, 5.0 - t);
  }
  std::fclose(f);
  return path;
}

// Dropping the model data along with the simulation keeps conditions of an earlier import out of
// the next one.
void newSimulation() {
  mfDeleteSimulation(true);
  mfModelData().reset();
  mfNewSimulation();
  mfSimulation()->steadyState = 0;
  mfSetNumStressPeriods(kPeriods);
}

void BM_ReadRivFile(benchmark::State& state) {
  gridcreaterec p;
  // 4000 / 400 and 2500 / 250 both give cells 10 units wide.
  p.lengthX = 4000.0, p.lengthY = 2500.0, p.lengthZ = 10.0;
  p.numCellsX = kColumns, p.numCellsY = kRows, p.numCellsZ = 1;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  const std::filesystem::path path = riverFile();
  mfnamefile table;
  table.entries.push_back({"RIV", path.string()});
  bool read = false;
  double sum = 0.0;
  timeAgainstReference(
      state, newSimulation, [&] { read = ReadRivFile(table, *mfSimulation()); }, [] {},
      [&] {
        std::FILE* f = std::fopen(path.c_str(), "r");
        std::string line;
        // The inner loop ends when a line has no further number; the sum gives the parsed values a
        // use, so the conversions can't be optimised away.
        for (double v; mf2kReadDataLine(line, f);)
          while (ioReadDouble(line, v)) sum += v;
        std::fclose(f);
      });
  // The store counts a condition once however many periods it has: 100000 here, not 1000000.
  if (!read || mfModelData()->GetNumBcs(kRiver) != kRows * kColumns) state.SkipWithError("river file not read");
  benchmark::DoNotOptimize(sum);
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
  std::filesystem::remove(path);
}

BENCHMARK(BM_ReadRivFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
