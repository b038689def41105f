// Importing a written MODFLOW-2000 set of a 100 x 100 x 10 grid from its super file, against writing
// the same simulation with the package set writer in the same run. The target: the import within 3x
// of the write (counter "ratio").
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "models/modflow/import/mf2k/ModflowFileImport.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "paired_timing.h"

namespace {

constexpr int kSide = 100, kLayers = 10;

bool writeSet(std::string base) {
  mfExportRequest request;
  request.mode = 4;
  request.name = &base;
  return mfExportSimulation(*mfSimulation(), request);
}

void BM_ImportAgainstWrite(benchmark::State& state) {
  gridcreaterec p;
  p.lengthX = p.lengthY = 1000.0, p.lengthZ = 100.0;
  p.numCellsX = p.numCellsY = kSide, p.numCellsZ = kLayers;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  mfNewSimulation();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_mf2k_import";
  std::filesystem::create_directories(folder);
  const std::string source = (folder / "source").string(), again = (folder / "again").string();
  if (!mfSimulation() || !writeSet(source)) state.SkipWithError("the set was not written");
  bool done = true;
  timeAgainstReference(
      state,
      [] {
        mfDeleteSimulation(true);
        daDelete3DGridData(0);
      },
      [&] {
        mfImportModflowFile(source + ".mfs");
        done = done && mfSimulation() != nullptr;
      },
      [] {}, [&] { done = writeSet(again) && done; });
  if (!done) state.SkipWithError("the import or the write failed");
  mfDeleteSimulation(true);
  daDelete3DGridData(0);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ImportAgainstWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
