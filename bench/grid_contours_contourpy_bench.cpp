// Line contours, 20 levels, of z = x^2 + y^2 on a mesh-centred 2D grid of 1000^2 and 4000^2 cells over
// [-1, 1]^2, traced into the grid's contour list and chained into lines with the program's tolerances,
// against contourpy's serial line contours (lines, not segments) of the same node values at as many
// evenly spaced levels. contourpy runs in the system Python, which reads the values from a file and
// reports its own median; ours is the median of as many rounds ("traced_ms" the tracing alone; "lines"
// and "points" what the chaining made, the same for every change below). The counter "ratio" is ours
// over contourpy's; "memory_ratio" this process's peak resident size over the Python process's (both
// holding the grid's values), so run one size at a time for a size's own figure. The shared machine
// is noisy: rerun before trusting one figure.
// One run there: tracing every cell's four triangles from a snapshot of every location, 219 ms and
// 3.68 s (1.62x, 1.77x); skipping cells no value cuts, without the snapshot, 70 ms and 0.79 s (0.43x,
// 0.26x). The 4000^2 run's peak went from 3.31 to 2.27 GB, nearly all of it the grid's own records;
// with the nodes and cells carved from their record arenas, 1.90 GB (0.61 s, 0.27x-0.33x). Node and
// cell records without padding holes (40 and 32 bytes, from 48 and 40) and a mesh-centred grid built
// as one (no cell-gradient buffers): 1.46 GB, 3.0x contourpy's 0.49 GB, 0.24x-0.34x its time.
// Values written a row at a time, cells without their unread scratch word (24 bytes) and nodes
// without a vector (24 bytes): 1.05 GB, 2.15x (1000^2: 1.38x), 0.35x-0.36x its time; what is left is
// the records (0.77 GB) and the two pointer arrays (0.26 GB).
// Timed with the chaining (runs alternating with the previous build, five at 1000^2, three at 4000^2;
// median [range]): before, 118 ms (89 traced) 0.79x [0.63-0.79] and 1.19 s (1.04 traced) 0.49x
// [0.49-0.51]. Each node's gap between contour values found once (a two-column cache by node id, the
// last gap tried before the bisection, each gap's margin kept) and cells whose four nodes share a clear
// gap skipped before their value test, the chaining's repeated segments known from a node's few
// (not a set of node pairs), lines made straight into points, and a crossed cell's centre from its
// corners: 67 ms (46 traced) 0.43x [0.43-0.48] and 0.52 s (0.42 traced) 0.22x [0.19-0.24]. The peak is
// unchanged, 1.39x and 2.16x: after the build 1.02 GB are the grid (records and pointer arrays), the
// contour list adds 20 MB (its segments, 48 bytes each) and the chaining nothing further; 2x wants a
// grid without a record per node and per cell. Prefetching the records ahead of the cell loop did not
// help (4000^2, three runs alternating: 0.55 s against 0.51 s without). Nodes of 16 bytes (indices
// from the id, flags in the id's word): 1.90x at 4000^2 (two runs, 1.90 and 1.90; 1000^2: 1.26x),
// 0.21x its time. The nodes in one array by id, without a pointer each: 1.43x at 4000^2 (one run),
// 0.20x its time. The cells so too (two runs each, alternating with the old build): 1.43x -> 1.17x
// at 4000^2 in both, 0.12x-0.21x -> 0.14x-0.18x its time. The grid itself is now its records alone,
// 16 bytes a cell and 16 a node (512 MB at 4000^2, from 640 MB); the rest of the peak is the
// contouring's buffers and the values. Cells of 8 bytes, their id and indices from their place in
// the array (four to six runs each, alternating with the old build): 1.17x -> 0.91x at 4000^2 in
// every run, the grid 512 -> 384 MB; traced 151 [143-163] -> 167 [156-177] ms (medians [ranges]),
// routine 0.14-0.19x -> 0.15-0.21x contourpy's time; the cells a contour crosses take their
// indices from their id. Nodes of 1 byte, their id their place, their scalar in a float column and
// the flat grid's z its elevation (no z column; four runs each, alternating with the old build):
// 0.91x -> 0.56x at 4000^2 in every run, the grid 384 -> 208 MB (8 bytes a cell, 5 a node); traced
// 172 [154-175] -> 166 [156-169] ms, routine 0.17-0.20x -> 0.19-0.20x contourpy's time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "base/geom/Point3d.h"
#include "display/contour/ContourChaining.h"
#include "display/contour/ContourList.h"
#include "geom/grid/Grid2DContours.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "paraboloid_grid.h"
#include "python_peer.h"

namespace {

constexpr int kLevels = 20, kRounds = 3;
// The program's tolerances for a drawing about 2 units across: its geometric and its z tolerance.
constexpr double kChainXYTolerance = 1e-9, kChainZTolerance = 1e-6;

// The paraboloid grid; its node values, row by row, go into the file for contourpy. They are the
// nodes' floats, so the file holds floats, one row at a time: a whole copy of the values would add to
// our peak what contourpy keeps.
bool buildGridAndValues(int cells, const std::filesystem::path& values) {
  buildParaboloidGrid(cells, kLevels);
  const gridrec& g = ge2DGrid();
  // contourpy's array is z[row][column] with x along a row: row from y, column from x. The ids of a
  // regular grid step evenly along each, so three nodes give the id of every (row, column).
  const auto cellOf = [cells](double coordinate) { return int(std::lround((coordinate + 1.0) / 2.0 * cells)); };
  long first = 0, nextColumn = 0, nextRow = 0;
  for (size_t id = 1; id <= g.nodes.size(); ++id) {
    Point3d q;
    geGet2DNodeLocation(&q, static_cast<int>(id));
    const int column = cellOf(q.x), row = cellOf(q.y);
    if (row == 0 && column == 0) first = long(id);
    if (row == 0 && column == 1) nextColumn = long(id);
    if (row == 1 && column == 0) nextRow = long(id);
  }
  const long columnStep = nextColumn - first, rowStep = nextRow - first;
  std::ofstream file(values, std::ios::binary);
  std::vector<float> row(size_t(cells) + 1);
  for (int r = 0; r <= cells; ++r) {
    for (int c = 0; c <= cells; ++c) {
      const long id = first + r * rowStep + c * columnStep;
      if (id < 1 || size_t(id) > g.nodes.size()) return false;
      Point3d q;
      geGet2DNodeLocation(&q, int(id));
      if (cellOf(q.x) != c || cellOf(q.y) != r) return false;
      row[size_t(c)] = g.nodes[size_t(id) - 1]->scalar();
    }
    file.write(reinterpret_cast<const char*>(row.data()), std::streamsize(row.size() * sizeof(float)));
  }
  return bool(file);
}

// contourpy's median seconds over the rounds, as it prints them, and its peak resident kilobytes; -1
// when the run failed.
double contourpy(int cells, const std::filesystem::path& values, const std::filesystem::path& dir, double& peakKb) {
  const std::string script =
      "import sys, time, numpy as np, contourpy\n"
      "n = int(sys.argv[2]) + 1\n"
      "z = np.fromfile(sys.argv[1], dtype=np.float32).astype(np.float64).reshape(n, n)\n"
      "x = np.linspace(-1.0, 1.0, n)\n"
      "levels = np.linspace(0.0, 2.0, " + std::to_string(kLevels + 2) + ")[1:-1]\n"
      "times = []\n"
      "for r in range(" + std::to_string(kRounds) + "):\n"
      "    start = time.perf_counter()\n"
      "    g = contourpy.contour_generator(x, x, z)\n"
      "    for level in levels: g.lines(level)\n"
      "    times.append(time.perf_counter() - start)\n"
      "    del g\n"  // as ours frees its list: one round's generator at a time, not two
      "print(sorted(times)[len(times) // 2])\n";
  return runPythonPeer(dir / "contours.py", script, values.string() + " " + std::to_string(cells), peakKb);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_GridContoursOverContourpy(benchmark::State& state) {
  const int cells = int(state.range(0));
  const auto dir = std::filesystem::temp_directory_path() / ("zelt_contourpy_bench_" + std::to_string(cells));
  std::filesystem::create_directories(dir);
  if (!buildGridAndValues(cells, dir / "z.bin")) {
    state.SkipWithError("the grid's node ids do not step evenly along its rows and columns");
    daDelete2DGridData();
    std::filesystem::remove_all(dir);
    return;
  }
  gridrec& g = ge2DGrid();
  std::vector<double> ourRounds, tracedRounds;
  double lines = 0, points = 0;
  const double zTolerance = kChainZTolerance;
  double reference = -1.0, referencePeakKb = -1.0;
  for (auto _ : state) {
    for (int r = 0; r < kRounds; ++r) {
      const auto start = std::chrono::steady_clock::now();
      cnNewContourListRecord(g.contourList);
      bool abort = false;
      gdiTrace2DGridContours(&abort);
      const auto traced = std::chrono::steady_clock::now();
      cnSortContourListRecord(*g.contourList, kChainXYTolerance, &zTolerance);
      benchmark::DoNotOptimize(g.contourList.get());
      const auto chained = std::chrono::steady_clock::now();
      lines = points = 0;
      for (const contourvalueentry& value : g.contourList->values)
        for (const contourlooprec& line : value.loops) ++lines, points += double(line.points.size());
      tracedRounds.push_back(std::chrono::duration<double>(traced - start).count());
      ourRounds.push_back(std::chrono::duration<double>(chained - start).count());
      cnFreeContourListRecord(g.contourList);
    }
    reference = contourpy(cells, dir / "z.bin", dir, referencePeakKb);
  }
  daDelete2DGridData();
  std::filesystem::remove_all(dir);
  state.counters["routine_ms"] = 1e3 * median(ourRounds);
  state.counters["traced_ms"] = 1e3 * median(tracedRounds);
  state.counters["lines"] = lines;
  state.counters["points"] = points;
  state.counters["reference_ms"] = 1e3 * reference;
  state.counters["ratio"] = median(ourRounds) / reference;
  rusage self{};
  getrusage(RUSAGE_SELF, &self);
  if (referencePeakKb > 0) state.counters["memory_ratio"] = double(self.ru_maxrss) / referencePeakKb;
}

}  // namespace

BENCHMARK(BM_GridContoursOverContourpy)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);
