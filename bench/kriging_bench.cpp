// Ordinary kriging of 1000 random points at 100000 targets, 32 neighbours each: the estimator
// (search, system and solution) against building the same 33 x 33 systems from the same model and
// solving them with Eigen's partial-pivoting LU, the neighbours found beforehand.
#include <benchmark/benchmark.h>

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/KrigingEstimator.h"
#include "geom/scatter/kriging/KrigingExtents.h"
#include "geom/scatter/kriging/KrigingOptions.h"
#include "geom/tin/VertexList.h"

namespace {

constexpr int kPoints = 1000, kTargets = 100000, kNeighbours = 32;
constexpr double kSize = 1000.0, kRange = 300.0, kSill = 1.0;

struct Scene {
  vertexlistrec vertices;
  std::vector<double> xs, ys, values;
  std::vector<double> targets;  // x, y pairs
  EKrigingData model;
  // A fixed seed and a fixed drawing order, points before targets, give the same scene on every
  // run. The values are read back from the vertex, so both benchmarks weight the same
  // float-rounded numbers.
  Scene() {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0.0, kSize);
    for (int i = 0; i < kPoints; ++i) {
      vertexrec* v = nullptr;
      vrAddVertex(vertices, v, true);
      v->x = coordinate(random), v->y = coordinate(random);
      v->scalarValue = static_cast<float>(std::sin(v->x / 100.0) + std::cos(v->y / 150.0));
      xs.push_back(v->x), ys.push_back(v->y), values.push_back(v->scalarValue);
    }
    for (int i = 0; i < kTargets; ++i) targets.insert(targets.end(), {coordinate(random), coordinate(random)});
    model.searchRadius = 150.0;  // about 70 points within: the 32 nearest are those Eigen gets
    auto s = std::make_unique<EVariogramStructure>();
    s->modelType = KR_SPHERICAL, s->contribution = kSill, s->range = kRange;
    model.structures.push_back(std::move(s));
  }
};

// Built on the first call and then shared, so both benchmarks work on the same points and targets.
Scene& scene() {
  static Scene s;
  return s;
}

// Covariance at distance h: the full sill at 0, falling to 0 at the range and beyond. At h = 150,
// r is 0.5 and the result 1 - 0.5 * (1.5 - 0.125) = 0.3125.
double spherical(double h) {
  const double r = h / kRange;
  return r < 1.0 ? kSill * (1.0 - r * (1.5 - 0.5 * r * r)) : 0.0;
}

void BM_KrigingEstimator(benchmark::State& state) {
  Scene& s = scene();
  krigingrec& options = krGetKrigingOptions();
  options.maxPoints = kNeighbours;
  options.maxPerOctant = 0;
  krWorkingKrigingData() = s.model;
  for (auto _ : state) {
    // Setup and release lie inside the timed loop, so their cost counts towards the estimator's
    // time.
    krSetupKriging(true, s.vertices, &s.model);
    double sum = 0.0, variance = 0.0;
    for (int t = 0; t < kTargets; ++t) sum += krEstimatePoint(0, variance, s.targets[2 * t], s.targets[2 * t + 1], 0.0);
    benchmark::DoNotOptimize(sum);
    krFreeKriging();
  }
  state.SetItemsProcessed(state.iterations() * kTargets);
}

void BM_EigenSystems(benchmark::State& state) {
  Scene& s = scene();
  // The 32 nearest points of every target, found once outside the timing.
  std::vector<int> nearest(static_cast<std::size_t>(kTargets) * kNeighbours);
  std::vector<std::pair<double, int>> order(kPoints);
  for (int t = 0; t < kTargets; ++t) {
    for (int i = 0; i < kPoints; ++i) {
      const double dx = s.xs[i] - s.targets[2 * t], dy = s.ys[i] - s.targets[2 * t + 1];
      order[i] = {dx * dx + dy * dy, i};
    }
    // Only the first 32 places need sorting. Squared distances order the points as distances
    // would, and equal ones fall back on the lower index.
    std::partial_sort(order.begin(), order.begin() + kNeighbours, order.end());
    for (int k = 0; k < kNeighbours; ++k) nearest[static_cast<std::size_t>(t) * kNeighbours + k] = order[k].second;
  }
  // One row more than the neighbours, for the multiplier that holds the sum of the weights at one.
  constexpr int n = kNeighbours + 1;
  Eigen::MatrixXd a(n, n);
  Eigen::VectorXd r(n);
  for (auto _ : state) {
    double sum = 0.0;
    for (int t = 0; t < kTargets; ++t) {
      const int* ids = &nearest[static_cast<std::size_t>(t) * kNeighbours];
      for (int i = 0; i < kNeighbours; ++i) {
        // The matrix is symmetric, so each pair is computed once and written to both halves; the
        // diagonal gets spherical(0), the sill.
        for (int j = i; j < kNeighbours; ++j)
          a(i, j) = a(j, i) = spherical(std::hypot(s.xs[ids[i]] - s.xs[ids[j]], s.ys[ids[i]] - s.ys[ids[j]]));
        // The border holds the sill where the textbook system has 1. As the last right-hand entry
        // is the sill too, the last row still makes the weights sum to one, and only the
        // multiplier is scaled.
        a(i, kNeighbours) = a(kNeighbours, i) = kSill;
        r(i) = spherical(std::hypot(s.xs[ids[i]] - s.targets[2 * t], s.ys[ids[i]] - s.targets[2 * t + 1]));
      }
      // This zero makes the matrix indefinite, which rules out a plain Cholesky factorisation.
      a(kNeighbours, kNeighbours) = 0.0;
      r(kNeighbours) = kSill;
      // Naming the vector type makes Eigen solve here; with auto, w would be an unevaluated
      // expression referring to a destroyed factorisation.
      const Eigen::VectorXd w = a.partialPivLu().solve(r);
      // The last entry of w is the multiplier, not a weight, so the loop stops before it.
      for (int i = 0; i < kNeighbours; ++i) sum += w(i) * s.values[ids[i]];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kTargets);
}

}  // namespace

BENCHMARK(BM_KrigingEstimator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenSystems)->Unit(benchmark::kMillisecond);
