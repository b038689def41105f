// The value editor over a TIN or scatter set of up to 10^6 points: listing the rows and asking every
// value's active bit, as a step's range does. Both should grow linearly with the points (O(N)).
#include <benchmark/benchmark.h>

#include "geom/tin/VertexList.h"
#include "geom/tin/VertexTableRows.h"

namespace {

struct Points {
  vertexlistrec list;
  explicit Points(int count) {
    for (int i = 0; i < count; ++i) {
      vertexrec* v = nullptr;
      vrAddVertex(list, v, true);
      v->x = i, v->y = -i, v->z = 0.5 * i;
      if (i % 3 == 0) v->flags &= static_cast<unsigned char>(~VERTEX_ACTIVE);
    }
  }
};

void BM_VertexTableRows(benchmark::State& state) {
  Points points(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(vrTableRows(points.list, true));
  state.SetComplexityN(state.range(0));
}

void BM_EveryValueActiveBit(benchmark::State& state) {
  Points points(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(vrCountedValues(points.list, points.list.count));
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_VertexTableRows)->RangeMultiplier(10)->Range(10000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(BM_EveryValueActiveBit)->RangeMultiplier(10)->Range(10000, 1000000)->Complexity(benchmark::oN);
