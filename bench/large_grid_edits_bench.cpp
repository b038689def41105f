// The time of building, editing and saving a 4000 x 4000 2D grid and a 500 x 500 x 10 MODFLOW
// simulation (the 3D grid, the simulation made on it with its package records and 12 stress periods):
// the build; a column inserted through the middle of the grid; the first two rows merged; the
// project saved (for the simulation its package set too, as a project save writes it). Each edit
// is undone outside the timing, so every round edits the grid as built. The memory of the same two
// (bench_modflow_memory, bench_grid_contours_contourpy) sits beside these figures; only a Release
// build without sanitizers gives figures worth comparing. Argument "modflow": 0 the 2D grid, 1 the
// simulation.
//
// Measured (Release, shared machine under a load of about 34 on 15 cores; wall time a round over two
// runs, 2D grid / simulation), with the nodes and cells one record each through the grid's pointer
// arrays and the cells' MODFLOW records in one array by cell id: build 1.32-1.38 s / 2.62-2.98 s;
// column inserted 1.91-2.22 s / 2.69-2.75 s; two rows merged 2.20-2.32 s / 2.90-2.91 s; project saved
// 0.39-0.45 s (64 MB) / 1.01-1.09 s (56 MB, 46 MB of it the package set). The same build's memory:
// the simulation 150.1 bytes a cell (grid 52.7), the 4000 x 4000 grid contoured 1.69 times
// contourpy's peak. With the nodes in one array by id and the cells in the grid's own arena (one run
// each, the old build first, same machine): build 1.36 -> 0.87 s / 3.48 -> 2.75 s; column inserted
// 2.04 -> 2.11 s / 2.65 -> 2.45 s; two rows merged 2.26 -> 2.34 s / 3.18 -> 2.55 s; project saved
// 0.42 -> 0.35 s / 0.88 -> 0.85 s; the simulation 140.5 bytes a cell (grid 43.1). With the cells in
// one array by id too, each edit filing copies in a new one (the old build and the new alternating,
// load 2-9, medians of 9 to 15 rounds): build 0.42 -> 0.16 s / 0.97 -> 0.95 s; column inserted 0.92
// -> 0.80 s / 0.87 -> 0.86 s; two rows merged 1.07 -> 1.06 s / 0.91 -> 0.90 s; project saved 0.13 ->
// 0.09 s / 0.29 -> 0.29 s. A third of the whole run's time (perf, 2D insert) is the kernel
// preparing fresh pages for the new arrays, which an edit now fills with 16 bytes a cell where the
// pointer array took 8; the rest of the edit is the node and cell index shifts and the refiling.
// Cells of 8 bytes, their id and indices from their place, each edit filing the old records at the
// ids their shifted indices give, walking the old records in id order (the old build and the new
// alternating, three rounds each, medians [ranges], load 3-15): build 0.51 [0.46-0.52] -> 0.38
// [0.29-0.44] s / 0.95 [0.91-1.09] -> 0.95 [0.93-0.97] s; column inserted 1.33 [1.25-1.36] -> 0.97
// [0.90-0.99] s / 0.95 [0.93-0.98] -> 0.93 [0.89-0.93] s; two rows merged 1.35 [1.29-1.64] -> 1.07
// [1.00-1.09] s / 0.99 [0.92-1.06] -> 0.98 [0.91-0.99] s; project saved 0.24 [0.24-0.24] -> 0.23
// [0.21-0.24] s / 0.32 [0.31-0.35] -> 0.34 [0.32-0.34] s. An edit no longer rewrites the indices of
// the cells beyond the slice, and the cell array it fills is half the size. Nodes of 1 byte, their id
// their place, z and scalar in columns by id, the flat 2D grid without a z column; an edit copies the
// kept nodes by position as it files the cells, writing no id (three rounds each, alternating with
// the old build, medians [ranges]): build 0.20 [0.13-0.27] -> 0.06 [0.06-0.20] s / 0.94 [0.94-0.95]
// -> 0.92 [0.90-0.95] s; column inserted 0.93 [0.82-1.08] -> 0.72 [0.68-0.75] s / 0.84 [0.80-0.87] ->
// 0.77 [0.76-0.80] s; two rows merged 1.02 [0.96-1.07] -> 0.66 [0.61-0.70] s / 0.88 [0.85-0.94] ->
// 0.81 [0.78-0.83] s; project saved 0.22 [0.21-0.24] -> 0.21 [0.08-0.23] s / 0.30 [0.29-0.31] -> 0.29
// [0.27-0.39] s.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/project/ProjectState.h"
#include "data/tree/ProjectTree.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridInterfaceInsert.h"
#include "geom/grid/GridInterfaceMerge.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "io/project/ProjectWriter.h"
#include "io/project/grids/GridGroups.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

constexpr int kLargeGridSide = 4000, kSimulationSide = 500, kSimulationLayers = 10, kSimulationPeriods = 12;

// Which of the two: the 2D grid alone, or the 3D grid with its MODFLOW simulation.
enum LargeGridKind { kLarge2DGrid = 0, kModflowSimulation = 1 };

bool buildLarge(LargeGridKind kind) {
  gridcreaterec p;
  if (kind == kLarge2DGrid) {
    p.is2D = 1;
    p.numCellsX = p.numCellsY = kLargeGridSide;
    p.lengthX = p.lengthY = double(kLargeGridSide);
    return fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false);
  }
  p.lengthX = p.lengthY = 5000.0, p.lengthZ = 100.0;
  p.numCellsX = p.numCellsY = kSimulationSide, p.numCellsZ = kSimulationLayers;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  if (!fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false) || !mfNewSimulation()) return false;
  mfSimulation()->steadyState = 0;
  mfSetNumStressPeriods(kSimulationPeriods);
  return true;
}

void dropLarge(LargeGridKind kind) {
  if (kind == kLarge2DGrid) {
    daDelete2DGridData();
  } else {
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

const gridcellrec& middleCell(LargeGridKind kind) {
  return kind == kLarge2DGrid ? *geGet2DCell(kLargeGridSide / 2, kLargeGridSide / 2)
                              : *geGet3DCell(kSimulationSide / 2, kSimulationSide / 2, 1);
}

// A column through the middle cell, split at its middle: the new column follows the picked one.
bool insertColumn(LargeGridKind kind) {
  const bool is2D = kind == kLarge2DGrid;
  const gridcellrec& cell = middleCell(kind);
  return geiInsertGridInterface(is2D, kSplitJ, cell, geiSliceMiddle(is2D, kSplitJ, cell));
}

// Elevations, conductivities and starting heads that differ from cell to cell, as a model's do once
// its layers are interpolated: the package set then writes every array in full.
void varyCellValues() {
  for (gridcellrec* c : ge3DGrid().cells) {
    mfcellrec& m = *mfCellRecord(c);
    m.top = 100.0 - 10.0 * (c->k() - 1) + 0.001 * c->i();
    m.bottom = m.top - 10.0 + 0.001 * c->j();
    mfSetCellHorizontalConductivity(m, 1.0 + 0.01 * ((c->i() * 7 + c->j() * 3) % 100));
    m.startingHead = 95.0 - 0.01 * c->j();
  }
}

void prepare(benchmark::State& state, LargeGridKind kind) {
  mfInstallModflowModel();
  if (!buildLarge(kind)) state.SkipWithError("the grid or its simulation was not made");
  if (kind == kModflowSimulation) varyCellValues();
}

void BM_BuildLargeGrid(benchmark::State& state) {
  const auto kind = LargeGridKind(state.range(0));
  mfInstallModflowModel();
  for (auto _ : state) {
    if (!buildLarge(kind)) state.SkipWithError("the grid or its simulation was not made");
    state.PauseTiming();
    dropLarge(kind);
    state.ResumeTiming();
  }
}

void BM_InsertColumn(benchmark::State& state) {
  const auto kind = LargeGridKind(state.range(0));
  prepare(state, kind);
  for (auto _ : state) {
    if (!insertColumn(kind)) state.SkipWithError("the column was not inserted");
    state.PauseTiming();
    const int column = kind == kLarge2DGrid ? kLargeGridSide / 2 : kSimulationSide / 2;
    geiMergeGridSlices(kind == kLarge2DGrid, kSplitJ, column, column + 1);
    state.ResumeTiming();
  }
  dropLarge(kind);
}

void BM_MergeTwoRows(benchmark::State& state) {
  const auto kind = LargeGridKind(state.range(0));
  prepare(state, kind);
  const bool is2D = kind == kLarge2DGrid;
  for (auto _ : state) {
    if (!geiMergeGridSlices(is2D, kSplitI, 1, 2)) state.SkipWithError("the rows were not merged");
    state.PauseTiming();
    const gridcellrec& first = is2D ? *geGet2DCell(1, 1) : *geGet3DCell(1, 1, 1);
    geiInsertGridInterface(is2D, kSplitI, first, geiSliceMiddle(is2D, kSplitI, first));
    state.ResumeTiming();
  }
  dropLarge(kind);
}

void BM_SaveProject(benchmark::State& state) {
  const auto kind = LargeGridKind(state.range(0));
  ptResetTree();
  daInstallProjectGroups();
  daInstallGridProjectGroups();
  prepare(state, kind);
  const std::string folder = "/tmp/large-grid-save-" + std::to_string(getpid());
  const std::string path = folder + "/large.kvj";
  std::filesystem::create_directories(folder);
  // Named as Save As names it, so that the model files go beside it.
  daSetProjectPath(path);
  for (auto _ : state)
    if (!daiWriteHdf5Project(path, -1, PW_PROJECT)) state.SkipWithError("the project was not saved");
  // What the save wrote: the project file and, beside it, the model files.
  double bytes = 0.0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    if (e.is_regular_file()) bytes += double(e.file_size());
  state.counters["saved_mb"] = bytes / 1e6;
  dropLarge(kind);
  std::filesystem::remove_all(folder);
  ptResetTree();
}

// A few rounds each: one build or edit of either takes seconds, and the first is dominated by
// first-touch page faults.
BENCHMARK(BM_BuildLargeGrid)->ArgName("modflow")->Arg(kLarge2DGrid)->Arg(kModflowSimulation)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertColumn)->ArgName("modflow")->Arg(kLarge2DGrid)->Arg(kModflowSimulation)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeTwoRows)->ArgName("modflow")->Arg(kLarge2DGrid)->Arg(kModflowSimulation)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProject)->ArgName("modflow")->Arg(kLarge2DGrid)->Arg(kModflowSimulation)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
