// Natural-neighbour interpolation (Sibson coordinates of constant values) from 10^5 random points in
// the unit square to the 1000 x 1000 nodes of the square, set-up included, against CGAL's Delaunay
// triangulation with natural_neighbor_coordinates_2 and linear_interpolation on the same data. Both
// locate each node from the previous one's triangle; nodes outside the hull give 0 on both sides.
// Each side reports the median of its rounds (a shared machine is noisy); the counter "ratio" is ours
// over CGAL's, "largest_difference" the largest difference where both sides find the node inside.
#include <benchmark/benchmark.h>

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/interpolation_functions.h>
#include <CGAL/natural_neighbor_coordinates_2.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/scatter/natneigh/NaturalNeighbor2D.h"
#include "geom/scatter/natneigh/NaturalNeighborOptions.h"

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel>;
using CgalPoint = Kernel::Point_2;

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
  std::vector<CgalPoint> points;
  std::map<CgalPoint, double, Kernel::Less_xy_2> values;
  for (std::size_t i = 0; i < s.points.size(); ++i) {
    points.emplace_back(s.points[i].x, s.points[i].y);
    values.emplace(points.back(), s.values[i]);
  }
  Delaunay dt(points.begin(), points.end());
  CGAL::Data_access<std::map<CgalPoint, double, Kernel::Less_xy_2>> access(values);
  std::vector<double> grid;
  grid.reserve(std::size_t(kNodesPerSide) * kNodesPerSide);
  std::vector<std::pair<CgalPoint, double>> coordinates;
  Delaunay::Face_handle hint;
  for (int j = 0; j < kNodesPerSide; ++j)
    for (int i = 0; i < kNodesPerSide; ++i) {
      const CgalPoint p(node(i), node(j));
      hint = dt.locate(p, hint);
      coordinates.clear();
      const auto result = CGAL::natural_neighbor_coordinates_2(dt, p, std::back_inserter(coordinates), hint);
      grid.push_back(result.third ? CGAL::linear_interpolation(coordinates.begin(), coordinates.end(), result.second,
                                                               access)
                                  : 0.0);
    }
  return grid;
}

template <typename Work>
double seconds(Work work, std::vector<double>& grid) {
  const auto start = std::chrono::steady_clock::now();
  grid = work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_NaturalNeighborOverCgal(benchmark::State& state) {
  const Scene s;
  std::vector<double> ourRounds, cgalRounds, ourGrid, cgalGrid;
  for (auto _ : state) {
    for (int r = 0; r < kRounds; ++r) {
      ourRounds.push_back(seconds([&] { return ours(s); }, ourGrid));
      cgalRounds.push_back(seconds([&] { return cgal(s); }, cgalGrid));
    }
  }
  double largest = 0.0;
  for (std::size_t i = 0; i < ourGrid.size(); ++i)
    if (ourGrid[i] != 0.0 && cgalGrid[i] != 0.0) largest = std::max(largest, std::fabs(ourGrid[i] - cgalGrid[i]));
  state.counters["routine_ms"] = 1e3 * median(ourRounds);
  state.counters["reference_ms"] = 1e3 * median(cgalRounds);
  state.counters["ratio"] = median(ourRounds) / median(cgalRounds);
  state.counters["largest_difference"] = largest;
}

}  // namespace

BENCHMARK(BM_NaturalNeighborOverCgal)->Unit(benchmark::kMillisecond)->Iterations(1);
