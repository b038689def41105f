// The memory a 500 x 500 x 10 MODFLOW simulation holds, in resident bytes a cell: the 3D grid as
// built (counter "grid_bytes_per_cell"), the simulation made on it with its package records and 12
// stress periods ("simulation_bytes_per_cell"), and both ("bytes_per_cell"), and what stays resident
// once both are deleted ("left_after_delete_bytes_per_cell"). The arrays MODFLOW-2000 itself reads
// are about 80 bytes a cell. Resident sizes: only a Release build without sanitizers
// gives figures worth comparing.
//
// Measured (Release, shared loaded machine): 149.8 bytes a cell, the grid 52.5 and the simulation
// 97.3, with the cells' MODFLOW records in one array by cell id (104 bytes each) and no model data on
// the grid cells; 221.3 (grid 60.2, simulation 161.2) on the same machine while each cell carried its
// record through a pointer. What remains is the record itself (thirteen values, all kept as
// MODFLOW-2000 reads them) and the grid's pointer arrays with their node and cell records. With the
// grid's records in the grid's own arenas, their full-size blocks mapped from the kernel: 150.0
// (grid 52.6), and 2.0 bytes a cell left after the deletion against 37.3 while the records came from
// the process-wide arenas, which keep their blocks. The nodes in one array by id, without a pointer
// each: 140.5 (grid 43.1), 2.0 left after the deletion. The transmissivity, eighth and wet/dry values,
// which a new simulation gives whole layers alike, held beside the 72-byte records as runs of equal
// values: 116.4 (grid 43.0, simulation 73.5; three runs), 1.9-2.1 left after the deletion. Every
// flow property so held, the record down to its elevations, porosity, starting head, lake and IBOUND
// (40 bytes): 84.4 (grid 42.9, simulation 41.4; three runs), 1.9 left. What remains is those records
// and the grid's cell records with their pointers (24 bytes a cell) and node records (16 bytes a node).
// The cells in one array by id, without a pointer each (one run each, the old build first): 84.5 ->
// 75.7 (grid 43.0 -> 34.3, simulation 41.5 as before), 2.0 left. The grid is now its 16-byte cell
// records and its node records (16 bytes, 1.1 a cell), the simulation the 40-byte MODFLOW records.
// Cells of 8 bytes, their id and indices from their place in the array (two runs each, alternating
// with the old build): 75.7 -> 67.8 (grid 34.2 -> 26.3, simulation 41.5 as before), 2.0 left.
// Nodes of 1 byte, their z and scalar in columns by id (13 bytes a node; one run each): 67.7 -> 64.4
// (grid 26.3 -> 23.0, simulation 41.5 as before), 2.0 left.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

constexpr int kSide = 500, kLayers = 10, kPeriods = 12;
constexpr double kCells = double(kSide) * kSide * kLayers;

// The process's resident bytes, from the second field of /proc/self/statm.
double residentBytes() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE));
}

void BM_ModflowSimulationMemory(benchmark::State& state) {
  mfInstallModflowModel();
  for (auto _ : state) {
    const double before = residentBytes();
    gridcreaterec p;
    p.lengthX = p.lengthY = 5000.0, p.lengthZ = 100.0;
    p.numCellsX = p.numCellsY = kSide, p.numCellsZ = kLayers;
    p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
    fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
    const double grid = residentBytes();
    if (!mfNewSimulation()) state.SkipWithError("the MODFLOW simulation was not made");
    mfSimulation()->steadyState = 0;
    mfSetNumStressPeriods(kPeriods);
    const double simulation = residentBytes();
    state.counters["grid_bytes_per_cell"] = (grid - before) / kCells;
    state.counters["simulation_bytes_per_cell"] = (simulation - grid) / kCells;
    state.counters["bytes_per_cell"] = (simulation - before) / kCells;
    state.PauseTiming();
    daDelete3DGridData(0);
    state.counters["left_after_delete_bytes_per_cell"] = (residentBytes() - before) / kCells;
    state.ResumeTiming();
  }
}
// One round: freed memory stays with the allocator, so a second round would measure less.
BENCHMARK(BM_ModflowSimulationMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
