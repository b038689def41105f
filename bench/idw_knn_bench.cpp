// 2D inverse distance weighting from 10^4, 10^5 and 10^6 points to the 10^6 nodes of a grid, each
// node weighted over its 16 nearest points with the Franke-Nielson weights: once through the engine,
// whose local search walks the triangulation's rings from the previous node's triangle, and once
// taking the 16 nearest from a k-d tree (nanoflann) and weighting them alike, in the same process.
// Rounds alternate the two; "ratio" is the median engine round over the median k-d tree round, the
// goal at most 1.
//
// Reached on this machine (Release, medians of 3 paired runs A B A B, load 3 to 12): 0.88
// [0.876-0.883] at 10^4 points, 1.00 [0.98-1.008] at 10^5, 1.18 [1.16-1.18] at 10^6; before it,
// 0.97 [0.954-0.975], 1.06 [1.043-1.059] and 1.19 [1.176-1.200]; at first 1.14, 1.81 and 2.15.
// What did it: the walk to a node's triangle over a flat copy of the triangles (corner positions and
// neighbours) instead of the records and their corners' link lists; a layer's neighbours taken
// without a branch on their marks; a full heap's candidates measured four at a time; the selected
// values fetched ahead; the walk's side tests decided from cross products wherever the point lies
// clearly off the edge; the coordinates, neighbour ranges and marks in arrays of their own, and a
// layer's coordinates read for its new nodes only (1.04-1.05 against 1.06 at 10^5, nothing
// measurable at 10^6); the layers of up to 1024 start triangles that served more than one node kept
// and taken back when a node of a later row starts there (0.88 against 0.96 at 10^4, 1.00 against
// 1.05 at 10^5; shelving every triangle, or 4096 of them, cost 5 % at 10^6, where a row meets few
// triangles of the row before). Tried and dropped: a Hilbert order of the nodes, a heap sift without
// branches (also as a path of the farther children followed to its end), a sift holding the moving
// entry aside, prefetching the next parents' neighbours, layers holding positions only, neighbour
// lists padded to blocks of 4 or 8 with an entry always in the layers (slower: the padding's visits
// cost more than the loop ends they spare), probing the next layer's nodes against the heap's root
// before building it (as dear as building it). What is left, from cycle counts (no hardware counters
// here): at 10^6 a node costs about 3300 cycles: 600 in the walk (2.2 triangles a node, and 2270
// back to each row's start), 1300 building its layers (270 neighbour visits for 74 nodes, as dear
// per visit at 10^4, where all fits the caches, as at 10^6: not cache misses, so a Hilbert order of
// the points, which already lie in Z-order, was not tried) and 1000 offering 76 nodes to the heap,
// whose sifts' branches cannot be predicted.
#include <benchmark/benchmark.h>
#include <nanoflann.hpp>

#include <algorithm>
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

constexpr int kNearest = 16;
constexpr int kSide = 1000;  // kSide^2 nodes
constexpr int kRounds = 5;

double surface(double x, double y) { return 0.01 * x * x - 0.5 * y + 3.0; }

struct Points {
  std::vector<std::array<double, 2>> xy;
  std::vector<double> values;  // the engine's float values, widened

  // The k-d tree's view of the points.
  size_t kdtree_get_point_count() const { return xy.size(); }
  double kdtree_get_pt(size_t i, size_t dim) const { return xy[i][dim]; }
  template <class Box>
  bool kdtree_get_bbox(Box&) const {
    return false;
  }
};

using KdTree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, Points>, Points, 2, size_t>;

Points randomPoints(int count) {
  Points out;
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> u(0.0, 1000.0);
  for (int i = 0; i < count; ++i) {
    const double x = u(random), y = u(random);
    out.xy.push_back({x, y});
    out.values.push_back(static_cast<float>(surface(x, y)));
  }
  return out;
}

// The nodes row after row, as a grid's come: each near the one before.
const std::vector<std::array<double, 2>>& nodes() {
  static const std::vector<std::array<double, 2>> out = [] {
    std::vector<std::array<double, 2>> grid;
    for (int j = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i) grid.push_back({(i + 0.5) * 1000.0 / kSide, (j + 0.5) * 1000.0 / kSide});
    return grid;
  }();
  return out;
}

// The 16 nearest from the tree, weighted as the engine weighs its selection (farthest last).
double interpolateKdTree(const KdTree& tree, const Points& points, double x, double y) {
  std::array<size_t, kNearest> index;
  std::array<double, kNearest> d2;
  const double query[2] = {x, y};
  const size_t found = tree.knnSearch(query, kNearest, index.data(), d2.data());
  const double R2 = d2[found - 1];
  std::array<double, kNearest> weights;
  double sum = 0.0, result = 0.0;
  for (size_t i = 0; i < found; ++i) sum += weights[i] = iniFrankeNielsonWeight(R2, d2[i]);
  for (size_t i = 0; i < found; ++i) result += weights[i] / sum * points.values[index[i]];
  return result;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

template <typename Work>
double secondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_IdwLocalSearchOverKdTree(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const Points points = randomPoints(count);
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
  for (int i = 0; i < count; ++i) {
    vertexrec* v = nullptr;
    vrAddVertex(vertices, v, true);
    v->x = points.xy[i][0], v->y = points.xy[i][1];
    v->scalarValue = static_cast<float>(points.values[i]);
  }
  trianglelistrec triangles;
  inInitializeInterpolate2D();
  inSetUpInterpolate2D(vertices, triangles, kSide * kSide, 4);
  KdTree tree(2, points, nanoflann::KDTreeSingleIndexAdaptorParams(10));
  tree.buildIndex();

  std::vector<double> engineRounds, treeRounds;
  double sum = 0.0;
  for (auto _ : state)
    for (int round = 0; round < kRounds; ++round) {
      engineRounds.push_back(secondsOf([&] {
        bool failed = false;
        for (const auto& p : nodes()) sum += inInterpolate2D(p[0], p[1], vertices, triangles, failed, nullptr);
      }));
      treeRounds.push_back(secondsOf([&] {
        for (const auto& p : nodes()) sum += interpolateKdTree(tree, points, p[0], p[1]);
      }));
    }
  benchmark::DoNotOptimize(sum);
  inFinishStep2D(&vertices, triangles);
  inEndInterpolate2D();
  state.counters["routine_ms"] = 1e3 * median(engineRounds);
  state.counters["reference_ms"] = 1e3 * median(treeRounds);
  state.counters["ratio"] = median(engineRounds) / median(treeRounds);
}

}  // namespace

BENCHMARK(BM_IdwLocalSearchOverKdTree)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
