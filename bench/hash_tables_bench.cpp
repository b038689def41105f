// Node de-duplication should stay close to linear in the number of nodes: each node is stored once
// and then found again, as a mesh builder meets shared nodes.
#include <benchmark/benchmark.h>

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
