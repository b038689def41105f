// Natural-neighbour interpolation (Sibson coordinates of constant values) from 10^5 random points in
// the unit square to the 1000 x 1000 nodes of the square, set-up included, against CGAL's Delaunay
// triangulation with natural_neighbor_coordinates_2 and linear_interpolation on the same data, as a
// modeller's program would use them: each vertex carries its point's index and the values sit in a
// vector. Both locate each node from the previous one's triangle; nodes outside the hull give 0 on
// both sides. Each side reports the median of its rounds (a shared machine is noisy); the counter
// "ratio" is ours over CGAL's, "memory_ratio" our peak heap over CGAL's (both including the grid of
// results), "largest_difference" the largest difference where both sides find the node inside.
#include <benchmark/benchmark.h>

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/interpolation_functions.h>
#include <CGAL/natural_neighbor_coordinates_2.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/scatter/natneigh/NaturalNeighbor2D.h"
#include "geom/scatter/natneigh/NaturalNeighborOptions.h"
#include "triangulate_heap.h"

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<std::size_t, Kernel>;
using Delaunay = CGAL::Delaunay_triangulation_2<
    Kernel, CGAL::Triangulation_data_structure_2<VertexBase, CGAL::Triangulation_face_base_2<Kernel>>>;
using CgalPoint = Kernel::Point_2;
using Coordinate = std::pair<Delaunay::Vertex_handle, Kernel::FT>;

// The value of a natural neighbour, looked up by its vertex's index.
struct ValueOf {
  using result_type = std::pair<double, bool>;
  const std::vector<double>& values;
  result_type operator()(Delaunay::Vertex_handle v) const { return {values[v->info()], true}; }
};

constexpr int kPoints = 100000, kNodesPerSide = 1000, kRounds = 3;

double surface(double x, double y) { return std::sin(6 * x) + std::cos(4 * y); }

struct Scene {
  std::vector<Point3d> points;
  std::vector<double> values;
  Scene() {
    std::mt19937 random(5);
    auto unit = [&random] { return random() / 4294967296.0; };
    for (int i = 0; i < kPoints; ++i) {
      const double x = unit(), y = unit();
      points.push_back({x, y, 0}), values.push_back(surface(x, y));
    }
  }
};

double node(int i) { return i / (kNodesPerSide - 1.0); }

std::vector<double> ours(const Scene& s) {
  nbResetOptions();
  nbSetNodalFunction(NB_CONSTANT);
  nbSetExtrapolateBeyondHull(false);
  nbSetOutsideHullValue(0.0, false, 0.0);
  nbSetUpNaturalNeighborInterpolation(s.points, s.values, nullptr, true, {});
  std::vector<double> grid;
  grid.reserve(std::size_t(kNodesPerSide) * kNodesPerSide);
  for (int j = 0; j < kNodesPerSide; ++j)
    for (int i = 0; i < kNodesPerSide; ++i) grid.push_back(nbNaturalNeighbor2D(node(i), node(j)));
  nbFreeNaturalNeighborInterpolation();
  return grid;
}

std::vector<double> cgal(const Scene& s) {
  std::vector<std::pair<CgalPoint, std::size_t>> points;
  points.reserve(s.points.size());
  for (std::size_t i = 0; i < s.points.size(); ++i) points.emplace_back(CgalPoint(s.points[i].x, s.points[i].y), i);
  Delaunay dt(points.begin(), points.end());
  std::vector<std::pair<CgalPoint, std::size_t>>().swap(points);
  const ValueOf value{s.values};
  std::vector<double> grid;
  grid.reserve(std::size_t(kNodesPerSide) * kNodesPerSide);
  std::vector<Coordinate> coordinates;
  Delaunay::Face_handle hint;
  for (int j = 0; j < kNodesPerSide; ++j)
    for (int i = 0; i < kNodesPerSide; ++i) {
      const CgalPoint p(node(i), node(j));
      hint = dt.locate(p, hint);
      coordinates.clear();
      const auto result = CGAL::natural_neighbor_coordinates_2(dt, p, std::back_inserter(coordinates),
                                                               CGAL::Identity<Coordinate>(), hint);
      grid.push_back(result.third ? CGAL::linear_interpolation(coordinates.begin(), coordinates.end(), result.second,
                                                               value)
                                  : 0.0);
    }
  return grid;
}

// Times one side and takes its peak heap above what was allocated before it.
template <typename Work>
double seconds(Work work, std::vector<double>& grid, std::size_t& peakBytes) {
  grid.clear();
  grid.shrink_to_fit();
  const std::size_t before = heapCurrentBytes();
  heapResetPeak();
  const auto start = std::chrono::steady_clock::now();
  std::vector<double> result = work();
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  peakBytes = heapPeakBytes() - before;
  grid = std::move(result);
  return elapsed;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_NaturalNeighborOverCgal(benchmark::State& state) {
  const Scene s;
  std::vector<double> ourRounds, cgalRounds, ourGrid, cgalGrid;
  std::size_t ourPeak = 0, cgalPeak = 0;
  for (auto _ : state) {
    for (int r = 0; r < kRounds; ++r) {
      ourRounds.push_back(seconds([&] { return ours(s); }, ourGrid, ourPeak));
      cgalRounds.push_back(seconds([&] { return cgal(s); }, cgalGrid, cgalPeak));
    }
  }
  double largest = 0.0;
  for (std::size_t i = 0; i < ourGrid.size(); ++i)
    if (ourGrid[i] != 0.0 && cgalGrid[i] != 0.0) largest = std::max(largest, std::fabs(ourGrid[i] - cgalGrid[i]));
  state.counters["routine_ms"] = 1e3 * median(ourRounds);
  state.counters["reference_ms"] = 1e3 * median(cgalRounds);
  state.counters["ratio"] = median(ourRounds) / median(cgalRounds);
  state.counters["largest_difference"] = largest;
  if (heapCounting()) {
    state.counters["routine_MB"] = ourPeak / 1e6;
    state.counters["reference_MB"] = cgalPeak / 1e6;
    state.counters["memory_ratio"] = double(ourPeak) / double(cgalPeak);
  }
}

}  // namespace

BENCHMARK(BM_NaturalNeighborOverCgal)->Unit(benchmark::kMillisecond)->Iterations(1);
