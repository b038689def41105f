// Writing the UTCHEM input files of a simulation whose porosity, permeability, initial pressure and
// water saturation differ from cell to cell, on grids of 100 x 100 x 10 and 200 x 200 x 10 cells.
// The target: the larger grid (four times the cells) takes at most 5 times as long as the smaller,
// both measured in the same run, so that the writer stays linear in the cell count.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "models/utchem/UtchemInputFiles.h"
#include "models/utchem/UtchemSimulation.h"

namespace {

void fillVarying(chcellarray& array, double base) {
  double v = base;
  for (auto& layer : array)
    for (auto& column : layer)
      for (double& value : column) value = (v += 0.001);
}

void WriteInputFiles(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  gridcreaterec p;
  p.numCellsX = n, p.numCellsY = n, p.numCellsZ = 10;
  p.lengthX = 10.0 * n, p.lengthY = 10.0 * n, p.lengthZ = 100.0;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  chNewSimulation(true);
  chsimrec& sim = *chGetSimulation();
  fillVarying(sim.reservoir.POR, 0.1);
  fillVarying(sim.reservoir.PERMX, 100.0);
  fillVarying(sim.reservoir.P, 14.7);
  fillVarying(sim.reservoir.SWI, 0.2);
  const std::string path = (std::filesystem::temp_directory_path() / "zelt_utchem_bench.uts").string();
  for (auto _ : state) {
    chwritefailure failure;
    benchmark::DoNotOptimize(chWriteInputFiles(sim, path, &failure));
  }
  state.SetItemsProcessed(state.iterations() * n * n * 10);
  chDeleteSimulation();
  daDelete3DGridData(0);
  std::string base = path.substr(0, path.size() - 4);
  for (const char* extension : {".uts", ".hdd", ".utc"}) std::filesystem::remove(base + extension);
}
BENCHMARK(WriteInputFiles)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
