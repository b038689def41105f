// An Arc ASCII grid of 4000 x 4000 values read into the 2D grid (header, values, the grid built, the
// data set added) against GDAL's ReadAsArray of the same file, opened afresh each round, in the
// system Python. Ours is the median of the rounds ("routine_ms"), GDAL's the median it prints; the
// counter "ratio" is ours over GDAL's, "memory_ratio" this process's peak resident size over the
// Python process's. The shared machine is noisy: rerun before trusting one figure.
// Reached (Release, loaded machine, three runs): 2.02-2.27 s against GDAL's 4.62-5.10 s, ratio
// 0.41-0.44; peak 1.20 GB against 0.19 GB, memory_ratio 6.2, of which 0.13 GB were the contour
// gradients of the cells, zero-filled at the build. Left untouched until the grid is contoured:
// peak 1.08 GB, memory_ratio 5.6, time as before. Of that peak 1.00 GB are the grid's records, a
// 24-byte record for each of its 16 x 10^6 cells and nodes and a pointer to each, so twice GDAL's
// peak wants a grid without a record per cell and per node. Nodes of 16 bytes (indices from the id):
// peak 0.95 GB, memory_ratio 4.96-4.97 (two runs), time as before; later 0.85 GB, memory_ratio 4.45.
// The nodes in one array by id, without a pointer each: peak 0.73 GB, memory_ratio 3.81, routine
// 1.65 s against 1.91-2.86 s before on the same machine. What remains is the cells' records and
// their pointers (24 bytes a cell), the nodes' records (16 bytes) and the data set's values.
// Later (load 3-12, five runs): 0.63-1.03 s against GDAL's 1.39-1.71 s, ratio 0.60 [0.45-0.69]; peak
// 0.73 GB against 0.19 GB, memory_ratio 3.79 in every run. The cells in one array by id too, without
// a pointer each (two runs each, alternating with the old build): peak 729 -> 606 MB, memory_ratio
// 3.80 -> 3.15 in both, routine 1.19-1.54 s -> 0.48-0.50 s (no record allocated a cell). The
// grid's records are 16 bytes a cell and 16 a node, the rest the data set's values and the
// reading's buffers. Cells of 8 bytes, their id and indices from their place (nine runs each,
// alternating with the old build, load 3-15): peak 606 -> 484 MB, memory_ratio 3.15 -> 2.52 in every
// run; routine 0.74 [0.55-1.26] -> 0.65 [0.52-1.27] s (medians [ranges]; the load sets the spread).
// Nodes of 1 byte, their scalar in a float column and the flat grid's z its elevation (one run each,
// the old build first): peak 484 -> 377 MB, memory_ratio 2.52 -> 1.96, routine 0.52 -> 0.49 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "geom/gisgrids/AsciiGridExport.h"
#include "geom/gisgrids/AsciiGridImport.h"
#include "geom/grid/GridDeletion.h"
#include "platform/RecordingUserInterface.h"
#include "python_peer.h"

namespace {

constexpr int kSide = 4000, kRounds = 3;

void writeGridFile(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::mt19937_64 random(2026);
  std::uniform_real_distribution<double> number(0.0, 500.0);
  std::fprintf(file, "ncols %d\nnrows %d\nxllcorner 0\nyllcorner 0\ncellsize 10\nNODATA_value -9999\n", kSide, kSide);
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column)
      std::fprintf(file, "%.3f%c", number(random), column + 1 < kSide ? ' ' : '\n');
  std::fclose(file);
}

// GDAL's median seconds over the rounds and its peak resident kilobytes; -1 when the run failed.
double gdalReadAsArray(const std::filesystem::path& grid, const std::filesystem::path& dir, double& peakKb) {
  const std::string script =
      "import sys, time\n"
      "from osgeo import gdal\n"
      "times = []\n"
      "for r in range(" + std::to_string(kRounds) + "):\n"
      "    start = time.perf_counter()\n"
      "    data = gdal.Open(sys.argv[1])\n"
      "    values = data.GetRasterBand(1).ReadAsArray()\n"
      "    times.append(time.perf_counter() - start)\n"
      "    del values, data\n"  // as ours deletes its grid: one round's array at a time
      "print(sorted(times)[len(times) // 2])\n";
  return runPythonPeer(dir / "read.py", script, grid.string(), peakKb);
}

void BM_ArcGridAgainstGdal(benchmark::State& state) {
  RecordingUserInterface ui;
  const auto dir = std::filesystem::temp_directory_path() / "zelt_arc_grid_gdal_bench";
  std::filesystem::create_directories(dir);
  const auto grid = dir / "grid.asc";
  writeGridFile(grid);
  std::vector<double> rounds;
  double reference = -1.0, referencePeakKb = -1.0;
  bool read = true;
  for (auto _ : state) {
    for (int r = 0; r < kRounds; ++r) {
      daDelete2DGridData();
      const auto start = std::chrono::steady_clock::now();
      read = giReadGIS2DGrid(grid.string(), GRID_FORMAT_ARC) && read;
      rounds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    daDelete2DGridData();
    reference = gdalReadAsArray(grid, dir, referencePeakKb);
  }
  std::filesystem::remove_all(dir);
  if (!read) state.SkipWithError("the grid was not read");
  if (reference <= 0.0) state.SkipWithError("GDAL did not read the grid");
  std::sort(rounds.begin(), rounds.end());
  const double median = rounds[rounds.size() / 2];
  state.counters["routine_ms"] = 1e3 * median;
  state.counters["reference_ms"] = 1e3 * reference;
  state.counters["ratio"] = median / reference;
  rusage self{};
  getrusage(RUSAGE_SELF, &self);
  state.counters["peak_mb"] = double(self.ru_maxrss) / 1024.0;
  state.counters["reference_peak_mb"] = referencePeakKb / 1024.0;
  if (referencePeakKb > 0) state.counters["memory_ratio"] = double(self.ru_maxrss) / referencePeakKb;
}

}  // namespace

BENCHMARK(BM_ArcGridAgainstGdal)->Unit(benchmark::kMillisecond)->Iterations(1);
