// The SEAM3D biodegradation file with spatially varying rates (one hydrocarbon; aerobes, nitrate and
// sulfate reducers) on a 200 x 200 x 10 grid, written and read back, against the dispersion file's
// writer and reader on the same grid in the same run. The BIO file moves 70 layer arrays (three
// starting concentrations and four rate blocks per layer), the dispersion file 10; the counter
// "ratio" compares the time per array value. The target: at most 1.5.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/files/BiodegradationFile.h"
#include "models/mt3d/files/DispersionFile.h"
#include "models/mt3d/simulation/BiodegradationPackage.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "flow_model_grid.h"
#include "paired_timing.h"

namespace {

constexpr int kSide = 200, kLayers = 10;
constexpr double kBioArrays = 7 * kLayers, kDispersionArrays = kLayers;

// Distinct values in every cell, so no array is written as a constant.
void fillCells() {
  std::mt19937_64 random(174);
  std::uniform_real_distribution<double> value(0.0, 100.0);
  for (gridcellrec* cell : ge3DGrid().cells) {
    mtcellrec& t = *mtCellRecord(cell);
    t.al = value(random);
    for (double& x : t.populations()) x = value(random);
    for (double& x : t.acceptors()) x = value(random);
  }
}

void BM_BiodegradationFileAgainstDispersionFile(benchmark::State& state) {
  buildFlowModelGrid(kSide, kLayers);
  mtNewSimulation();
  mtsimulationrec& sim = mtSimulation();
  sim.flavour = kSeam3d;
  sim.packages[mtpkg::bio] = true;
  EMtSeam3DDefineSpecies d;
  d.no3Reduction = d.so4Reduction = 1;
  mtSeam3DDefineSpecies() = d;
  mtSetSeam3DDefaultSpecies(d, mtSpecies());
  mtInitializeSeam3DBiodegradationPackage();
  sim.biodegradation->stochopt = true;
  mtInitializeDispersion();
  mtResizeSeam3DCellData();
  fillCells();
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::string bio = (folder / "zelt_bench_seam3d.bio").string();
  const std::string dsp = (folder / "zelt_bench_seam3d.dsp").string();
  bool ok = true;
  timeAgainstReference(
      state, [] {},
      [&] { ok = ok && mtExportSeam3dBiodegradation(bio) == 1 && mtImportSeam3dBiodegradation(bio) == 1; }, [] {},
      [&] { ok = ok && mtExportDispersion(dsp) == 1 && mtImportDispersion(dsp) == 1; });
  if (!ok) state.SkipWithError("a file was not written or read");
  state.counters["ratio"] = state.counters["ratio"] * kDispersionArrays / kBioArrays;
  for (const std::string& file : {bio, dsp}) std::filesystem::remove(file);
  mtDeleteSimulation();
  mtDeleteSeam3DDefineSpecies();
  mtSpecies().clear();
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
}

BENCHMARK(BM_BiodegradationFileAgainstDispersionFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
