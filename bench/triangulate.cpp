// Points per second and peak heap of the Delaunay triangulator, side by side with CGAL's
// Delaunay_triangulation_2 on the same points (when CGAL is installed): 10^6 uniform points, a shuffled
// 1000 x 1000 lattice, 10^4 points of the unit circle (cosines and sines, so every in-circle test is a
// near tie) and 8748 exactly cocircular integer points (every in-circle test an exact zero). BM_TriangulateOverCgal times both in the same rounds; "ratio" is ours over CGAL's.
// Single thread, Release, a shared and loaded machine; medians of rounds [range of the rounds' ratios]:
// - At the start: uniform 1.12 [1.01-1.20] (1070 ms, CGAL 954 ms), circle 1.31 [1.11-1.43] (11.7 ms,
//   CGAL 9.0 ms). The profile put 47 % of the uniform run in the random-pivot quicksort by x (188 ms) and
//   the median splits of the alternating cuts (350-390 ms), the merge itself 350-420 ms; on the circle
//   60 % went to the exact expansions of the in-circle test's second stage (6447 refinements per run, 37 %
//   decided there, the rest by the first-order tail correction, 2 by the last stage).
// - Sorting by bit-pattern keys instead: an LSD radix sort, a byte per pass, took 85 ms per axis; one pass
//   into equal-width buckets and an insertion sort per bucket no less (the deal to 250000 buckets misses
//   cache and TLB on every slot); a coarse deal to 1024 buckets, then each in cache to its fine ones: about
//   50 ms. The cuts by a stable partition of the y order on 24-byte slots took 164 ms, on 8-byte pairs of
//   ranks 115 ms, branch-free 93 ms. Uniform 0.80 [0.75-0.84] (830 ms, CGAL 1036 ms) in three runs of 7
//   rounds, the same triangles in the same order as before; the lattice 609 ms (CGAL 1051 ms), was 985 ms.
// - The in-circle test's rounded-difference determinant in double-double arithmetic with an error bound,
//   before its exact expansion: circle 0.43 [0.33-0.60] (4.5 ms, CGAL 10.3 ms) in three runs of 51 rounds,
//   the same triangles. The exactly cocircular points: 0.26 [0.24-0.33] (10.1 ms, CGAL 38.4 ms).
// - Left: the merge is 39 % of the uniform run with a flat profile; the kernel's page faults on fresh
//   memory about 12 %. Huge pages for every allocation (GLIBC_TUNABLES=glibc.malloc.hugetlb=1) gave 0.72
//   (713 ms, CGAL 989 ms); the pools' blocks are too small for them, so this is not built in.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/tin/ETriangulateClient.h"
#include "geom/tin/tri/Triangulate.h"
#include "counting_client.h"
#include "triangulate_heap.h"

#ifdef ZELT_BENCH_CGAL
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#endif

namespace {

enum PointSet { UNIFORM, LATTICE, CIRCLE, COCIRCULAR };

// The 8748 integer points of the circle of radius 5 13 17 29 37 41 53, exactly cocircular: the products
// of a unit and, for each of those primes p = a^2 + b^2, one of (a + bi)^2, (a + bi)(a - bi), (a - bi)^2.
std::vector<Point3d> exactlyCocircularPoints() {
  using Gaussian = std::complex<long long>;
  const Gaussian primes[] = {{2, 1}, {3, 2}, {4, 1}, {5, 2}, {6, 1}, {5, 4}, {7, 2}};
  std::vector<Gaussian> products = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (const Gaussian p : primes) {
    std::vector<Gaussian> next;
    for (const Gaussian z : products) {
      for (const Gaussian factor : {p * p, p * std::conj(p), std::conj(p) * std::conj(p)}) next.push_back(z * factor);
    }
    products = std::move(next);
  }
  std::vector<Point3d> points;
  for (const Gaussian z : products) points.push_back({double(z.real()), double(z.imag()), 0.0});
  return points;
}

// The same points for both triangulators, made once per size.
const std::vector<Point3d>& pointsOf(PointSet set, int n) {
  static std::vector<Point3d> cached;
  static std::pair<PointSet, int> cachedKey{UNIFORM, -1};
  if (cachedKey == std::make_pair(set, n)) return cached;
  std::mt19937_64 random(42);
  cached.clear();
  if (set == UNIFORM) {
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < n; ++i) cached.push_back({u(random), u(random), 0.0});
  } else if (set == COCIRCULAR) {
    cached = exactlyCocircularPoints();
    std::shuffle(cached.begin(), cached.end(), random);
  } else if (set == CIRCLE) {
    // Cocircular up to the rounding of the sines and cosines: nearly every in-circle test is a near tie.
    for (int i = 0; i < n; ++i) {
      const double angle = 2.0 * M_PI * i / n;
      cached.push_back({std::cos(angle), std::sin(angle), 0.0});
    }
    std::shuffle(cached.begin(), cached.end(), random);
  } else {
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(n))));
    for (int i = 0; i < side; ++i) {
      for (int j = 0; j < side; ++j) cached.push_back({double(i), double(j), 0.0});
    }
    std::shuffle(cached.begin(), cached.end(), random);
  }
  cachedKey = {set, n};
  return cached;
}

std::size_t zeltTriangulate(const std::vector<Point3d>& points) {
  CountingClient client(points);
  triTriangulate(client);
  benchmark::DoNotOptimize(client.checksum);
  return client.triangles;
}

// Runs the triangulation once outside the timing to find its peak heap beyond what was allocated before.
template <class Triangulate>
void reportPeak(benchmark::State& state, Triangulate triangulate) {
  if (!heapCounting()) return;
  const std::size_t before = heapCurrentBytes();
  heapResetPeak();
  const std::size_t triangles = triangulate();
  state.counters["peak_MB"] = static_cast<double>(heapPeakBytes() - before) / 1e6;
  state.counters["bytes_per_point"] =
      static_cast<double>(heapPeakBytes() - before) / static_cast<double>(state.range(0));
  state.counters["triangles"] = static_cast<double>(triangles);
}

void BM_ZeltTriangulate(benchmark::State& state, PointSet set) {
  const std::vector<Point3d>& points = pointsOf(set, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(zeltTriangulate(points));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
  reportPeak(state, [&] { return zeltTriangulate(points); });
}

#ifdef ZELT_BENCH_CGAL
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel>;

std::vector<Kernel::Point_2> cgalPoints(const std::vector<Point3d>& points) {
  std::vector<Kernel::Point_2> result;
  result.reserve(points.size());
  for (const Point3d& p : points) result.emplace_back(p.x, p.y);
  return result;
}

std::size_t cgalTriangulate(const std::vector<Kernel::Point_2>& points) {
  Delaunay triangulation(points.begin(), points.end());
  return triangulation.number_of_faces();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

template <class Triangulate>
double secondsOf(Triangulate triangulate, std::size_t& triangles) {
  const auto start = std::chrono::steady_clock::now();
  triangles = triangulate();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both triangulators on the same points, one after the other in every round: "ratio" is the median of our
// rounds over the median of CGAL's, "ratio_low" and "ratio_high" the range of the rounds' own ratios.
void BM_TriangulateOverCgal(benchmark::State& state, PointSet set, int rounds) {
  const std::vector<Point3d>& points = pointsOf(set, static_cast<int>(state.range(0)));
  const std::vector<Kernel::Point_2> reference = cgalPoints(points);
  std::vector<double> ourRounds, cgalRounds, ratios;
  std::size_t ourTriangles = 0, cgalTriangles = 0;
  for (auto _ : state) {
    for (int r = 0; r < rounds; ++r) {
      ourRounds.push_back(secondsOf([&] { return zeltTriangulate(points); }, ourTriangles));
      cgalRounds.push_back(secondsOf([&] { return cgalTriangulate(reference); }, cgalTriangles));
      ratios.push_back(ourRounds.back() / cgalRounds.back());
    }
  }
  state.counters["routine_ms"] = 1e3 * median(ourRounds);
  state.counters["reference_ms"] = 1e3 * median(cgalRounds);
  state.counters["ratio"] = median(ourRounds) / median(cgalRounds);
  state.counters["ratio_low"] = *std::min_element(ratios.begin(), ratios.end());
  state.counters["ratio_high"] = *std::max_element(ratios.begin(), ratios.end());
  state.counters["triangles"] = static_cast<double>(ourTriangles);
  state.counters["reference_triangles"] = static_cast<double>(cgalTriangles);
}

void BM_CgalTriangulate(benchmark::State& state, PointSet set) {
  const std::vector<Kernel::Point_2> points = cgalPoints(pointsOf(set, static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(cgalTriangulate(points));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
  reportPeak(state, [&] { return cgalTriangulate(points); });
}
#endif

}  // namespace

BENCHMARK_CAPTURE(BM_ZeltTriangulate, uniform, UNIFORM)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZeltTriangulate, lattice, LATTICE)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZeltTriangulate, circle, CIRCLE)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZeltTriangulate, cocircular, COCIRCULAR)->Arg(8748)->Unit(benchmark::kMillisecond);
#ifdef ZELT_BENCH_CGAL
BENCHMARK_CAPTURE(BM_CgalTriangulate, uniform, UNIFORM)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CgalTriangulate, lattice, LATTICE)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CgalTriangulate, circle, CIRCLE)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CgalTriangulate, cocircular, COCIRCULAR)->Arg(8748)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TriangulateOverCgal, uniform, UNIFORM, 7)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_TriangulateOverCgal, circle, CIRCLE, 51)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_TriangulateOverCgal, cocircular, COCIRCULAR, 51)
    ->Arg(8748)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
#endif
