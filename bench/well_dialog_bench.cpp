// Opening the well dialog on 100000 wells over 12 stress periods, beside what it cannot do without:
// the working copy of the store's wells and one read of period 1's flows.
#include <benchmark/benchmark.h>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "models/modflow/bc/BcStore.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/packages/ui/SourceSinkDialogs.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "platform/RecordingUserInterface.h"
#include "offscreen_application.h"

namespace {

constexpr int kWells = 100000, kPeriods = 12;

// A 100 x 100 x 10 grid with a transient simulation and a well in every cell.
void buildWells() {
  static bool built = false;
  if (built) return;
  built = true;
  benchStartOffscreenApplication();
  static RecordingUserInterface ui;
  gridcreaterec p;
  p.numCellsX = 100, p.numCellsY = 100, p.numCellsZ = 10;
  p.lengthX = p.lengthY = 1000.0, p.lengthZ = 100.0;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  mfSetServices({});
  mfInstallModflowModel();
  mfNewSimulation();
  mfSimulation()->steadyState = 0;
  mfSetNumStressPeriods(kPeriods);
  std::vector<int> ids(kWells);
  BcCellSeries flows(kWells, std::vector<double>(kPeriods));
  for (int c = 0; c < kWells; ++c) {
    ids[c] = c + 1;
    for (int q = 0; q < kPeriods; ++q) flows[c][q] = -c - q;
  }
  mfModelData()->AddBcCells(3, ids, {}, {}, {}, {}, &flows);
}

void BM_WorkingCopyAndFirstPeriod(benchmark::State& state) {
  buildWells();
  for (auto _ : state) {
    EMfBcSourceSink copy("", 1);
    mfModelData()->MakeBcWorkingCopy(3, &copy);
    std::vector<std::vector<double>> values;
    copy.GetPeriodValues(0, &values);
    benchmark::DoNotOptimize(values.data());
    copy.DisposeScratchFile();
  }
}
BENCHMARK(BM_WorkingCopyAndFirstPeriod)->Unit(benchmark::kMillisecond);

void BM_OpenWellDialog(benchmark::State& state) {
  buildWells();
  for (auto _ : state) {
    CDlgMFWells dialog;
    dialog.show();
    benchmark::DoNotOptimize(dialog.CellCount());
    // Closing stores the dialog's placement in the settings file, which is no part of opening it.
    state.PauseTiming();
    dialog.OnCancel();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenWellDialog)->Unit(benchmark::kMillisecond);

}  // namespace
