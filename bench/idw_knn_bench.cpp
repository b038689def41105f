// 2D inverse distance weighting from 10^4 points to 10^6 targets, each target weighted over its 12
// nearest points with the Franke-Nielson weights: once through the engine, whose local search walks
// the triangulation's rings from the previous target's triangle, and once taking the 12 nearest from
// a k-d tree and weighting them alike. The counter "ratio" is the engine's time over the k-d tree's,
// measured in the same run; the goal is at most 1.2.
#include <benchmark/benchmark.h>
#include <nanoflann.hpp>

#include <array>
#include <chrono>
#include <random>
#include <vector>

#include "geom/scatter/interp/CurrentInterpOptions.h"
#include "geom/scatter/interp/Idw2D.h"
#include "geom/scatter/interp/InterpEngine.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

constexpr int kPoints = 10000;
constexpr int kTargets = 1000000;
constexpr int kNearest = 12;

double surface(double x, double y) { return 0.01 * x * x - 0.5 * y + 3.0; }

struct Points {
  std::vector<std::array<double, 2>> xy;
  std::vector<double> values;

  // The k-d tree's view of the points.
  size_t kdtree_get_point_count() const { return xy.size(); }
  double kdtree_get_pt(size_t i, size_t dim) const { return xy[i][dim]; }
  template <class Box>
  bool kdtree_get_bbox(Box&) const {
    return false;
  }
};

using KdTree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, Points>, Points, 2, size_t>;

struct Data {
  Points points;
  std::vector<std::array<double, 2>> targets;
};

const Data& data() {
  static const Data d = [] {
    Data out;
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> u(0.0, 1000.0);
    for (int i = 0; i < kPoints; ++i) {
      const double x = u(random), y = u(random);
      out.points.xy.push_back({x, y});
      out.points.values.push_back(surface(x, y));
    }
    // Targets in rows, as the nodes of a grid come: each near the one before.
    const int side = 1000;
    for (int j = 0; j < side; ++j)
      for (int i = 0; i < side; ++i) out.targets.push_back({(i + 0.5) * 1000.0 / side, (j + 0.5) * 1000.0 / side});
    return out;
  }();
  return d;
}

// The 12 nearest from the tree, weighted as the engine weighs its selection (farthest last).
double interpolateKdTree(const KdTree& tree, const Points& points, double x, double y) {
  std::array<size_t, kNearest> index;
  std::array<double, kNearest> d2;
  const double query[2] = {x, y};
  const size_t found = tree.knnSearch(query, kNearest, index.data(), d2.data());
  const double R2 = d2[found - 1];
  double sum = 0.0, result = 0.0;
  for (size_t i = 0; i < found; ++i) sum += iniFrankeNielsonWeight(R2, d2[i]);
  for (size_t i = 0; i < found; ++i) result += iniFrankeNielsonWeight(R2, d2[i]) / sum * points.values[index[i]];
  return result;
}

void BM_IdwLocalSearchOverKdTree(benchmark::State& state) {
  const Data& d = data();
  inExchange2DInterpolationSettings(2);
  inSet2DMethod(IN_IDW);
  inIdwVariables& idw = inGet2DVariables().idw;
  idw.nodalFunction = 0;
  idw.interpolationWeights = 0;
  idw.useConstantExponent = false;
  idw.weightsNearestOption = 0;
  idw.weightsCount = kNearest;
  idw.weightsSearchScheme = 1;
  inSetTruncationRange(-1e300, 1e300);

  vertexlistrec vertices;
  for (int i = 0; i < kPoints; ++i) {
    vertexrec* v = nullptr;
    vrAddVertex(vertices, v, true);
    v->x = d.points.xy[i][0], v->y = d.points.xy[i][1];
    v->scalarValue = static_cast<float>(d.points.values[i]);
  }
  trianglelistrec triangles;
  inInitializeInterpolate2D();
  inSetUpInterpolate2D(vertices, triangles, kTargets, 4);
  KdTree tree(2, d.points, nanoflann::KDTreeSingleIndexAdaptorParams(10));
  tree.buildIndex();

  double engineSeconds = 0.0, treeSeconds = 0.0;
  for (auto _ : state) {
    using Clock = std::chrono::steady_clock;
    double sum = 0.0;
    bool failed = false;
    auto t0 = Clock::now();
    for (const auto& p : d.targets) sum += inInterpolate2D(p[0], p[1], vertices, triangles, failed, nullptr);
    auto t1 = Clock::now();
    for (const auto& p : d.targets) sum += interpolateKdTree(tree, d.points, p[0], p[1]);
    auto t2 = Clock::now();
    benchmark::DoNotOptimize(sum);
    engineSeconds += std::chrono::duration<double>(t1 - t0).count();
    treeSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  inFinishStep2D(&vertices, triangles);
  inEndInterpolate2D();
  state.counters["ratio"] = engineSeconds / treeSeconds;
  state.SetItemsProcessed(state.iterations() * kTargets);
}

}  // namespace

BENCHMARK(BM_IdwLocalSearchOverKdTree)->Unit(benchmark::kMillisecond)->Iterations(3);
