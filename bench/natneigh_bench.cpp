// 2D natural neighbours (circumcircle coordinates, gradient nodal functions) from 10^4 points to 10^6
// targets, beside linear interpolation over the same Delaunay triangulation and targets: both locate
// each target by walking from the previous one's triangle. The counter "ratio" is natural neighbours'
// time over linear time, measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "base/geom/Point3d.h"
#include "base/geom/TinSearch.h"
#include "geom/scatter/natneigh/NaturalNeighbor2D.h"
#include "geom/scatter/natneigh/NaturalNeighborOptions.h"
#include "geom/scatter/natneigh/PlanarTriangulation.h"

namespace {

constexpr int kPoints = 10000;
constexpr int kTargets = 1000000;

// Curved in x and linear in y: at (100, 20) it gives 100 - 10 + 3 = 93.
double surface(double x, double y) { return 0.01 * x * x - 0.5 * y + 3.0; }

struct Data {
  std::vector<Point3d> points;
  std::vector<double> values;
  std::vector<Point3d> targets;
};

// Built once, on the first call, and shared from then on. The fixed seed gives the same points and
// targets in each run of the same build.
const Data& data() {
  static const Data d = [] {
    Data out;
    std::mt19937_64 random(7);
    // Targets keep 50 units from the square's sides, because the hull of random points does not
    // reach all the way to them.
    std::uniform_real_distribution<double> u(0.0, 1000.0), inner(50.0, 950.0);
    for (int i = 0; i < kPoints; ++i) {
      Point3d p{u(random), u(random), 0};
      out.points.push_back(p);
      out.values.push_back(surface(p.x, p.y));
    }
    for (int i = 0; i < kTargets; ++i) out.targets.push_back({inner(random), inner(random), 0});
    return out;
  }();
  return d;
}

// Linear interpolation over the triangulation, walking from the last triangle found.
double interpolateLinear(const PlanarTriangulation& tri, const PlanarTriangulationAccess& access,
                         const std::vector<double>& values, int& start, double x, double y) {
  bool outside = false;
  int t = trWalkToPoint(access, start, x, y, outside);
  // Leaves start unchanged, so the next walk still begins from the last triangle that held a
  // target.
  if (outside) return 0.0;
  start = t;
  const Point3d& a = tri.points[tri.corners[t][0]];
  const Point3d& b = tri.points[tri.corners[t][1]];
  const Point3d& c = tri.points[tri.corners[t][2]];
  // Twice the signed area of the triangle. wb and wc are the shares of b and c: with a (0,0), b
  // (2,0), c (0,2) and target (0.5,0.5), det is 4 and both are 0.25, leaving 0.5 for a.
  const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  const double wb = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / det;
  const double wc = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / det;
  return (1 - wb - wc) * values[tri.corners[t][0]] + wb * values[tri.corners[t][1]] + wc * values[tri.corners[t][2]];
}

void BM_NaturalNeighborOverLinear(benchmark::State& state) {
  const Data& d = data();
  nbSetNodalFunction(NB_GRADIENT);
  nbSetNodalFunctionSource(NB_FROM_ALL);
  nbSetExtrapolateBeyondHull(false);
  PlanarTriangulation tri;
  // Triangulating and the natural neighbour set-up happen before the loop, so only the
  // interpolation is timed.
  gmTriangulatePoints(d.points, tri);
  PlanarTriangulationAccess access(tri);
  nbSetUpNaturalNeighborInterpolation(d.points, d.values, nullptr, true, {});
  double linearSeconds = 0.0, naturalSeconds = 0.0;
  for (auto _ : state) {
    using Clock = std::chrono::steady_clock;
    // Both loops add to one sum, which is handed to DoNotOptimize, so the compiler cannot drop
    // either of them.
    double sum = 0.0;
    // Each iteration walks from triangle 0 again; after that interpolateLinear moves start along
    // from target to target.
    int start = 0;
    auto t0 = Clock::now();
    for (const Point3d& p : d.targets) sum += interpolateLinear(tri, access, d.values, start, p.x, p.y);
    auto t1 = Clock::now();
    for (const Point3d& p : d.targets) sum += nbNaturalNeighbor2D(p.x, p.y);
    auto t2 = Clock::now();
    benchmark::DoNotOptimize(sum);
    linearSeconds += std::chrono::duration<double>(t1 - t0).count();
    naturalSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  nbFreeNaturalNeighborInterpolation();
  // A ratio of the totals over all iterations, not a mean of the ratios of single iterations.
  state.counters["ratio"] = naturalSeconds / linearSeconds;
  // Counts each target once per iteration, although the library's own time covers both loops.
  state.SetItemsProcessed(state.iterations() * kTargets);
}

}  // namespace

BENCHMARK(BM_NaturalNeighborOverLinear)->Unit(benchmark::kMillisecond)->Iterations(3);
