// The memory of drawing a 2D grid of side x side cells: its display lists compiled in an off-screen
// OpenGL context with the default display options (the cell edges), and with the cell faces shown
// too. Reported per cell beside the grid's own: what the grid holds once built ("grid_bytes_per_cell"),
// what the drawing adds and keeps ("display_bytes_per_cell"), the most it adds on the way
// ("display_peak_bytes_per_cell", the goal: no more than the grid's own) and the process's peak.
// Run it where Qt finds a display (e.g. under xvfb-run), one side at a time for clean peaks
// (--benchmark_filter=.../3163/0). The 3163 x 3163 grid is the 10^7 cells of a large project.
// One run each on the shared machine (Release, Xvfb, Mesa's software renderer), per cell:
// - Drawn from the zones' triangle fans (four triangles and a centre point a cell, an id map entry a
//   triangle, a set of the edges drawn): 10^6 cells 512 kept, 591 at the peak (grid 75), 4.0 s;
//   10^7 cells 505 and 585 (grid 72), the process at 6.68 GB, 69 s.
// - Drawn straight from the cells: 10^6 cells 56 and 63, 1.4 s; 10^7 cells 49 and 57, the process
//   at 1.40 GB, 14 s. With the faces shown too: 10^6 cells 135 and 141; 10^7 cells 130 and 137
//   (2.20 GB), the faces' corners carrying a normal and a colour each in the compiled list.
// - The faces' colour given only where it changes: 10^6 cells 103 and 110; 10^7 cells 97 and 105
//   (1.88 GB). Their normal, given inside the run of faces, still goes with every corner.
// - The grid's nodes in one array by id, without a pointer each: with the faces, 10^6 cells 103 and
//   110 as before, the grid 41.8.
// - Later, 10^7 cells (five runs each, within 0.2 % of each other): cell edges 49 kept and 57 at the
//   peak, the grid 40.3 (1.42x), the process at 1.10 GB; with the faces 97 and 105 (2.62x), 1.58 GB.
// - The cells in one array by id too, without a pointer each (one run each, cell edges, 10^7 cells):
//   the grid 40.3 -> 32.1, its 16-byte cell and node records and nothing more; drawing 49 kept and
//   57 at the peak as before; the process at 1.10 -> 1.02 GB. With the faces (one run): 97 kept and
//   105 at the peak, the grid 32.1 (3.28x), the process at 1.50 GB.
// - Cells of 8 bytes, their id and indices from their place in the array (two runs each of the
//   edges, one of the faces, alternating with the old build, 10^7 cells): the grid 32.1 -> 24.1;
//   drawing 49 kept and 57 at the peak as before, the process at 1.02 -> 0.94 GB, 4.9-5.1 s -> 5.1-5.6 s;
//   with the faces 97 and 105 as before, the process at 1.50 -> 1.42 GB, 12.3 s -> 11.9 s.
// - Nodes of 1 byte, their scalar in a float column and the flat grid's z its elevation (one run
//   each, 10^7 cells): the grid 24.1 -> 13.1; drawing 49 kept and 57 at the peak as before, the
//   process at 0.94 -> 0.83 GB; with the faces 97 and 105, the process at 1.42 -> 1.31 GB.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "offscreen_mesh.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DisplayLists.h"

namespace {

// The named size of /proc/self/status in bytes ("VmRSS", "VmHWM").
double statusBytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key + ":", 0) == 0) return 1024.0 * std::stod(line.substr(key.size() + 1));
  return 0.0;
}

// Starts the peak resident size afresh from the present one.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_Draw2DGrid(benchmark::State& state) {
  const int side = int(state.range(0));
  const bool faces = state.range(1) != 0;
  const double cells = double(side) * double(side);
  inOffscreenDrawing(state, 640, 480, [&](drDrawingRecord& record) {
    drSetCurrentDrawingRecord(&record);
    for (auto _ : state) {
      const double before = statusBytes("VmRSS");
      gridcreaterec p;
      p.is2D = 1;
      p.numCellsX = p.numCellsY = side;
      p.lengthX = p.lengthY = double(side);
      if (!fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false)) {
        state.SkipWithError("the grid could not be built");
        break;
      }
      gd2DGridDisp.SetDefaults();
      gd2DGridDisp.cellMaterials.SetOn(faces ? 1 : 0);
      const double held = statusBytes("VmRSS");
      resetPeak();
      // Every list stale, as after the grid is read: the shown ones are built.
      ge2DGrid().displayDirty = ~0u;
      dpDisplay2DGridLists(0);
      const double drawn = statusBytes("VmRSS"), peak = statusBytes("VmHWM");
      state.counters["grid_bytes_per_cell"] = (held - before) / cells;
      state.counters["display_bytes_per_cell"] = (drawn - held) / cells;
      state.counters["display_peak_bytes_per_cell"] = (peak - held) / cells;
      state.counters["process_peak_gb"] = peak / 1e9;
      std::vector<std::string> names;
      for (const drDisplayList& list : record.lists.lists()) names.push_back(list.name);
      for (const std::string& name : names) drDeleteDisplayList(name);
      daDelete2DGridData();
    }
    drSetCurrentDrawingRecord(nullptr);
  });
}

}  // namespace

BENCHMARK(BM_Draw2DGrid)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({3163, 0})
    ->Args({3163, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
