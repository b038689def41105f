// Importing the UTCHEM input file of a 100 x 100 x 20 grid whose arrays hold a value per cell, against
// writing the same simulation. The target: the import within 3x of the write, both measured here.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemImport.h"
#include "models/utchem/UtchemInputFiles.h"
#include "models/utchem/UtchemSimulation.h"

namespace {

// A simulation on the grid whose reservoir and relative-permeability arrays vary from cell to cell.
class Simulation {
 public:
  Simulation() : folder_(std::filesystem::temp_directory_path() / "zelt_utchem_import_bench") {
    std::filesystem::create_directories(folder_);
    chInstallUtchem();
    gridcreaterec p;
    p.numCellsX = 100, p.numCellsY = 100, p.numCellsZ = 20;
    p.lengthX = 1000, p.lengthY = 1000, p.lengthZ = 20;
    fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
    chNewSimulation(true);
    chSetSuperFilePath((folder_ / "run.uts").string());
    chsimrec& sim = *chGetSimulation();
    chFitSimulationArrays(sim);
    int n = 0;
    for (chcellarray* array : {&sim.reservoir.POR, &sim.reservoir.PERMX, &sim.reservoir.SWI, &sim.physical.relPerm.S1RW})
      for (auto& layer : *array)
        for (auto& column : layer)
          for (double& cell : column) cell = 0.1 + (++n % 97) * 0.001;
    chWriteSimulation();
  }
  ~Simulation() {
    chDeleteSimulation();
    daDelete3DGridData(0);
    std::filesystem::remove_all(folder_);
  }
  std::string superFile() const { return (folder_ / "run.uts").string(); }

 private:
  std::filesystem::path folder_;
};

// Made on first use: a fixture made during static initialisation would build the grid before the
// display records it marks exist.
const Simulation& simulation() {
  static const Simulation made;
  return made;
}

void WriteInputFiles(benchmark::State& state) {
  simulation();
  for (auto _ : state) benchmark::DoNotOptimize(chWriteSimulation());
}
BENCHMARK(WriteInputFiles)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void ImportInputFiles(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    chDeleteSimulation();
    state.ResumeTiming();
    benchmark::DoNotOptimize(chImportSimulation(kChSuperFileKind, simulation().superFile()));
  }
}
BENCHMARK(ImportInputFiles)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
