// ttTetrate on 10^5 and 10^6 random points in the unit cube, and on a lattice, against tetgen's Delaunay
// step on the same points (tetgen -NEFV, which builds the tetrahedra and writes nothing; its "Delaunay seconds" line is
// read back). Each side reports the median of its rounds (a shared machine is noisy); "ratio" is ours
// over tetgen's, and both tetrahedron counts are shown, which must agree for points in general position;
// "non_delaunay_faces" counts the interior faces of our first round that fail the exact in-sphere test
// and "count_difference" is our count less tetgen's (the counts themselves are shown rounded);
// "reflex_hull_edges" counts the hull edges at which the hull folds inwards. A run with any such face
// or edge, or a count unlike tetgen's, ends with an error: the figures are of a tetrahedralization
// that is not Delaunay.
// "memory_ratio" is this process's peak resident size over tetgen's (as /usr/bin/time reports it), both
// with their copy of the points; run one size at a time for a size's own figure. One run on the shared
// machine, before the filtered side tests, the Cramer circumsphere and the record walk: 2.39 s and
// 26.8 s (3.9x, 4.4x); after: 1.5 s and 17.5 s (2.1x, 2.2x), memory 2.4x and 2.3x, the same counts.
// Vertex links that find their tetrahedron from their place in it (a 200-byte record, from 232): memory
// 2.14x and 2.01x, time 18.7 s (2.2x) at 10^6, the same counts; the 10^5 time was too noisy to show.
// The hull floods' marks beside the records instead of a stamp a face in each (184 bytes): memory 2.0x
// and 1.87x, 1.63 s and 15.5 s (2.2x, 1.95x), the same counts. A vertex naming one tetrahedron in place
// of a list of links in them (120 bytes): memory 1.48x and 1.32x, 1.71x and 1.69x; the cavity recycled
// without unlinking its inner faces, the degeneracy test's rounding bound shared and the small tests
// inline: 0.73 s and 7.3 s (1.31x, 1.23x), the same counts. With the exact tests on a machine under
// load (tetgen 0.86-0.91 s and 9.7-10.7 s): 1.15-1.22 s and 12.6-13.0 s (1.19x-1.34x), no faulty
// face or hull edge, the same counts. The 30^3 lattice (one size alone for its memory): 6.5 s with the
// exact in-sphere test on the points themselves, 2.05 s (1.57x tetgen's 1.30 s) on their differences.
// Neighbours named by 32-bit pool slot (a 104-byte record, from 128) and no copy of the points kept
// when the shift gives them back exactly: memory 1.39x to 1.14x-1.15x at 10^6; at 10^5 1.32x, of
// which the program's own 16 MB resident before any point (its libraries) is a fifth of tetgen's
// 79 MB. The cavity boundary in a reused vector filled in place, not pooled face records, and back
// faces found by slot: 2.04 s to 1.93 s at 2 x 10^5 (medians of 8 paired runs, ranges 1.96-2.51 and
// 1.88-2.41). Tried without gain in paired runs: a Hilbert curve in place of the Morton one (12.6 s
// and 12.7 s medians at 10^6), prefetching a cavity tetrahedron's four neighbours, the star's side
// edges from a table. Four runs at 10^6 on the loaded machine (tetgen 9.5-9.9 s): 11.8-12.1 s,
// ratio 1.23 [1.19-1.28], memory 1.14x; 10^5 1.25x-1.34x; lattice 1.57x; the same counts, no faulty
// face or hull edge. Left of a run at 10^6 (perf): the star's pairing of side faces 11 %, the
// cavity search's neighbour loads 18 %, the circumsphere solve 13 %, whose bits the 3D natural
// neighbours read and which therefore stays as it is.
// Later (load 2-17; six runs at 10^5, eight at 10^6; tetgen 0.35-0.42 s and 3.8-4.8 s): 1.28 [1.26-1.39]
// and 1.24 [1.18-1.44], memory 1.62x and 1.17x, the same counts, no faulty face or hull edge. At 10^5 the
// process is 44.5 MB resident before any point (the shared libraries it loads, 16 MB before), about a
// third of its 128 MB peak against tetgen's 79 MB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/FaceLists.h"
#include "geom/tin/tetra/TetraCheck.h"
#include "geom/tin/tetra/TetraRecords.h"
#include "geom/tin/tetra/Tetrahedralize.h"

namespace {

constexpr int kRounds = 3;

struct Point {
  double x, y, z;
};

std::vector<Point> randomPoints(int n) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<Point> points(n);
  for (Point& p : points) p = {unit(random), unit(random), unit(random)};
  return points;
}

// The exact checks of a run, untimed: interior faces failing the in-sphere test and reflex hull edges
// (each counted from both sides).
struct Faults {
  long long nonDelaunayFaces = -1, reflexHullEdges = -1;
};

// Seconds of one ttTetrate run over the points, its tetrahedron count and, when asked for, its faults.
double ours(const std::vector<Point>& points, int& tetraCount, Faults* faults = nullptr) {
  vertexlistrec list;
  for (const Point& p : points) {
    vertexrec* v = nullptr;
    vrAddVertex(list, v, true);
    v->x = p.x, v->y = p.y, v->z = p.z;
  }
  tetralistrec tetras;
  taInitTetraList(tetras);
  const auto start = std::chrono::steady_clock::now();
  ttTetrate(list, tetras);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  tetraCount = tetras.count;
  if (faults) *faults = {taCountNonDelaunayFaces(tetras), taCountReflexHullEdges(tetras)};
  taFreeTetraList(tetras);
  vrClearTetraLinks(list);
  faFreeFacePool();
  taResetTetraModule();
  return seconds;
}

// The number after `key` on the first line of the report that holds it; -1 when absent.
double reported(const std::string& report, const std::string& key) {
  std::ifstream in(report);
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find(key);
    if (at != std::string::npos) return std::atof(line.c_str() + at + key.size());
  }
  return -1.0;
}

// tetgen's Delaunay seconds for the points, its tetrahedron count and its peak resident kilobytes.
double tetgen(const std::vector<Point>& points, int& tetraCount, double& peakKb) {
  const auto dir = std::filesystem::temp_directory_path() / ("zelt_tetgen_bench_" + std::to_string(points.size()));
  std::filesystem::create_directories(dir);
  const auto node = dir / "points.node", report = dir / "report.txt";
  if (std::FILE* out = std::fopen(node.c_str(), "w")) {
    std::fprintf(out, "%zu 3 0 0\n", points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
      std::fprintf(out, "%zu %.17g %.17g %.17g\n", i + 1, points[i].x, points[i].y, points[i].z);
    std::fclose(out);
  }
  const auto peak = dir / "peak.txt";
  const std::string command = "/usr/bin/time -f 'peak_kb %M' -o " + peak.string() + " " + TETGEN_PROGRAM + " -NEFV " +
                              node.string() + " > " + report.string();
  const double seconds = std::system(command.c_str()) == 0 ? reported(report, "Delaunay seconds:") : -1.0;
  tetraCount = int(reported(report, "Mesh tetrahedra:"));
  peakKb = reported(peak, "peak_kb");
  std::filesystem::remove_all(dir);
  return seconds;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A side x side x side lattice of spacing 0.1: every cell's corners on one sphere, so that nearly every
// insertion takes the exact in-sphere test.
std::vector<Point> latticePoints(int side) {
  std::vector<Point> points;
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j)
      for (int k = 0; k < side; ++k) points.push_back({0.1 * i, 0.1 * j, 0.1 * k});
  return points;
}

// Our run against tetgen's on the points; the counts must agree when no five points are on one sphere.
void compareWithTetgen(benchmark::State& state, const std::vector<Point>& points, bool generalPosition) {
  std::vector<double> ourRounds, tetgenRounds;
  int ourCount = 0, tetgenCount = 0;
  double tetgenPeakKb = -1.0;
  Faults faults;
  for (auto _ : state)
    for (int r = 0; r < kRounds; ++r) {
      ourRounds.push_back(ours(points, ourCount, r == 0 ? &faults : nullptr));
      tetgenRounds.push_back(tetgen(points, tetgenCount, tetgenPeakKb));
    }
  state.counters["routine_ms"] = 1e3 * median(ourRounds);
  state.counters["reference_ms"] = 1e3 * median(tetgenRounds);
  state.counters["ratio"] = median(ourRounds) / median(tetgenRounds);
  rusage self{};
  getrusage(RUSAGE_SELF, &self);
  if (tetgenPeakKb > 0) state.counters["memory_ratio"] = double(self.ru_maxrss) / tetgenPeakKb;
  state.counters["tetrahedra"] = ourCount;
  state.counters["reference_tetrahedra"] = tetgenCount;
  state.counters["non_delaunay_faces"] = double(faults.nonDelaunayFaces);
  state.counters["reflex_hull_edges"] = double(faults.reflexHullEdges);
  state.counters["count_difference"] = ourCount - tetgenCount;
  if (faults.nonDelaunayFaces != 0 || faults.reflexHullEdges != 0)
    state.SkipWithError("the tetrahedra are not Delaunay (see non_delaunay_faces, reflex_hull_edges)");
  else if (generalPosition && tetgenCount > 0 && ourCount != tetgenCount)
    state.SkipWithError("the tetrahedron count differs from tetgen's");
}

void BM_TetrateOverTetgen(benchmark::State& state) { compareWithTetgen(state, randomPoints(int(state.range(0))), true); }

void BM_TetrateLatticeOverTetgen(benchmark::State& state) {
  compareWithTetgen(state, latticePoints(int(state.range(0))), false);
}

}  // namespace

BENCHMARK(BM_TetrateOverTetgen)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TetrateLatticeOverTetgen)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);
