// Node de-duplication should stay close to linear in the number of nodes: each node is stored once
// and then found again, as a mesh builder meets shared nodes; so should the edge store.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "base/numerics/HashTables.h"

static void BM_StoreGridNodesTwice(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto table = utHashTableInit(side * side);
    std::vector<Point3d> nodes;
    int found;
    for (int round = 0; round < 2; ++round)
      for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j)
          utHashStoreNode(*table, nodes, {i * 1.0, j * 1.0, (i + j) * 0.5}, {side * 1.0, side * 1.0, side * 1.0},
                          {0, 0, 0}, found);
    benchmark::DoNotOptimize(nodes.data());
  }
  state.SetComplexityN(state.range(0) * state.range(0));
}
BENCHMARK(BM_StoreGridNodesTwice)->RangeMultiplier(2)->Range(32, 512)->Complexity(benchmark::oN);

// The cell edges of a square grid of side x side cells, each cell's four sides offered in turn as the
// grid display offers its triangles' edges (lower node number first, the table sized for two triangles
// a cell): the cost per edge offered must not grow with the grid (10^6 and 4 x 10^6 cells within 5x).
// Once the key kept 15 bits of each end: 1.0 s and 15 s; with both ends mixed in full, on the shared
// machine, 92 and 109 ns an edge (0.37 s and 1.75 s). The bucket count's prime found by trial
// division up to its square root, on the shared machine under load: 98-108 and 146-154 ns an edge,
// from 124 and 163.
static void BM_StoreGridCellEdges(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const auto node = [side](int i, int j) { return j * (side + 1) + i; };
  long long offered = 0;
  for (auto _ : state) {
    auto table = utHashTableInit(3 * 2 * side * side);
    std::vector<utEdge> edges;
    int found;
    for (int j = 0; j < side; ++j)
      for (int i = 0; i < side; ++i) {
        const int corners[5] = {node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1), node(i, j)};
        for (int k = 0; k < 4; ++k)
          utHashStoreEdge(*table, edges, std::min(corners[k], corners[k + 1]), std::max(corners[k], corners[k + 1]),
                          found);
      }
    offered += 4LL * side * side;
    benchmark::DoNotOptimize(edges.data());
  }
  state.counters["seconds_per_edge"] =
      benchmark::Counter(double(offered), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StoreGridCellEdges)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
