// The basic-transport and dispersion files of a 200 x 200 x 10 grid with two species, written and
// read back, against the MODFLOW-2000 BAS6 writer and array reader on the same grid in the same run.
// The transport pair moves 61 layer arrays (HTOP, DZ, PRSITY, ICBUND, two SCONC, AL), BAS6 20
// (IBOUND, STRT); the counter "ratio" compares the time per array value. The target: at most 1.5.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "base/io/LineReader.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/mf2kfiles/ArrayReader.h"
#include "models/modflow/mf2kfiles/BasicFile.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/files/BasicTransportFile.h"
#include "models/mt3d/files/DispersionFile.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "flow_model_grid.h"
#include "paired_timing.h"

namespace {

constexpr int kSide = 200, kLayers = 10;
constexpr double kTransportArrays = 1 + 5 * kLayers + kLayers, kFlowArrays = 2 * kLayers;

// Distinct values in every cell, so no array is written as a constant.
void fillCells() {
  std::mt19937_64 random(170);
  std::uniform_real_distribution<double> value(0.0, 100.0);
  for (gridcellrec* cell : ge3DGrid().cells) {
    mfcellrec& flow = *mfCellRecord(cell);
    flow.startingHead = value(random);
    flow.ibound = value(random) < 10.0 ? -1 : 1;
    mtcellrec& t = *mtCellRecord(cell);
    t.icbund = flow.ibound;
    t.prsity = 0.2 + value(random) / 1000.0;
    t.al = value(random);
    t.sconc() = {value(random), value(random)};
  }
}

// The BAS6 file's arrays read back as the MODFLOW-2000 importer reads them.
bool readBasicArrays(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return false;
  std::string line;
  while (ioReadLine(line, file) && !line.empty() && line[0] == '#') {
  }
  mfarraysource source;
  mfIntLayer ibound;
  mfRealLayer heads;
  bool read = true;
  int intMultiplier = 0;
  double multiplier = 0.0;
  for (int k = 0; k < kLayers && read; ++k)
    read = mf2kRead2DIntArray(file, ibound, kSide, kSide, intMultiplier, source);
  read = read && ioReadLine(line, file);
  for (int k = 0; k < kLayers && read; ++k) read = mf2kRead2DRealArray(file, heads, kSide, kSide, multiplier, source);
  std::fclose(file);
  return read;
}

void BM_TransportFilesAgainstBasicFlowFile(benchmark::State& state) {
  buildFlowModelGrid(kSide, kLayers);
  mtSpecies() = {{"a", 1}, {"b", 1}};
  mtNewSimulation();
  mtInitializeDispersion();
  fillCells();
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::string btn = (folder / "zelt_bench_transport.btn").string();
  const std::string dsp = (folder / "zelt_bench_transport.dsp").string();
  const std::string flow = (folder / "zelt_bench_flow").string();
  bool ok = true;
  timeAgainstReference(
      state, [] {},
      [&] {
        ok = ok && mtExportBasic(btn) == 1 && mtExportDispersion(dsp) == 1;
        ok = ok && mtImportBasic(btn) == 1 && mtImportDispersion(dsp) == 1;
      },
      [] {},
      [&] { ok = ok && mfExportBAS6(*mfSimulation(), flow) && readBasicArrays(flow + ".ba6"); });
  if (!ok) state.SkipWithError("a file was not written or read");
  state.counters["ratio"] = state.counters["ratio"] * kFlowArrays / kTransportArrays;
  for (const std::string& file : {btn, dsp, flow + ".ba6"}) std::filesystem::remove(file);
  mtDeleteSimulation();
  mtSpecies().clear();
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
}

BENCHMARK(BM_TransportFilesAgainstBasicFlowFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
