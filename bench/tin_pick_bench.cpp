// Finding the TIN triangle under the cursor, as the status bar readout and Swap Edge do, on the
// 300 x 300 lattice TIN (90 000 vertices, 178 802 triangles) seen from above, one pixel per unit.
// Each iteration is one mouse move to the next point of a path over the TIN, or beside it, where no
// triangle holds the cursor.
//
// Reached on this machine (Release, medians of 5, load 1.5): 5.3 us over the TIN and 1.26 ms beside
// it, walking the triangles from the list's first and looking through the list only where the walk
// leaves the TIN; before, when each search rebuilt the closest-point index over every vertex, 22.4 ms
// and 22.5 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "geom/scatter/interp/TrianglePick.h"
#include "lattice_tin.h"

namespace {

constexpr int kSide = 300;

tinrec& latticeTin() {
  static tinrec* tin = makeLatticeTin(kSide);
  return *tin;
}

// Window points of a path from (x0, y0) to (x1, y1) in world units.
std::vector<IntPoint2d> cursorPath(double x0, double y0, double x1, double y1) {
  maResetViewRecord();
  maSetScreenTransform(1.0, -1.0, 0.0, 0.0);
  maSetViewAngles(0, 90);
  std::vector<IntPoint2d> path;
  constexpr int kMoves = 97;
  for (int i = 0; i < kMoves; ++i) {
    const double f = static_cast<double>(i) / (kMoves - 1);
    double sx = 0, sy = 0;
    maWorldToScreen({x0 + f * (x1 - x0) + 0.3, y0 + f * (y1 - y0) + 0.6, 0}, &sx, &sy);
    path.push_back({static_cast<int>(sx), static_cast<int>(sy)});
  }
  return path;
}

void pickAlong(benchmark::State& state, const std::vector<IntPoint2d>& path) {
  tinrec& tin = latticeTin();
  size_t i = 0;
  int found = 0;
  for (auto _ : state) {
    tintrianglerec* triangle = nullptr;
    double x = 0, y = 0;
    bool notFound = true;
    inFindTriangleAtPoint(tin.triangles, path[i], triangle, x, y, notFound);
    found += notFound ? 0 : 1;
    benchmark::DoNotOptimize(triangle);
    i = (i + 1) % path.size();
  }
  state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}

void BM_PickOverTheTin(benchmark::State& state) {
  latticeTin();
  pickAlong(state, cursorPath(2, 3, kSide - 4, kSide - 6));
}
BENCHMARK(BM_PickOverTheTin)->Unit(benchmark::kMicrosecond);

void BM_PickBesideTheTin(benchmark::State& state) {
  latticeTin();
  pickAlong(state, cursorPath(kSide + 20, 3, kSide + 20, kSide - 6));
}
BENCHMARK(BM_PickBesideTheTin)->Unit(benchmark::kMicrosecond);

}  // namespace
