// Looking features up by id in an attribute table with the "ID" index built, as the map-to-model
// transfers and the drawing do in their loops over every feature. The target: 10^6 lookups on a
// 10^6-row table within 20x of 10^5 lookups on a 10^5-row table, in the same run (ten times the
// work, so an index that stays near constant time per lookup).
#include <benchmark/benchmark.h>

#include "data/attributes/AttTable.h"

namespace {

EAttTable tableOfIds(int rows) {
  EAttColumn ids({ATT_ID_COLUMN, ATT_INT, ATT_EDIT_NONE, 0});
  for (int r = 0; r < rows; ++r) ids.AppendIntValue(rows - r);  // ids not in row order
  EAttTable table;
  table.AddColumn(ids);
  return table;
}

void BM_FindRowByIdWithIndex(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  EAttTable indexed = tableOfIds(rows);
  indexed.BuildValueIndex(ATT_ID_COLUMN);
  for (auto _ : state) {
    long long sum = 0;
    for (int id = 1; id <= rows; ++id) sum += indexed.FindRowById((id * 7919LL) % rows + 1);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * rows);
}

}  // namespace

BENCHMARK(BM_FindRowByIdWithIndex)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
