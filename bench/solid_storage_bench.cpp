// Storing a solid of about 10^6 triangles in a project group and loading it back, in one run: the
// load should take no more than twice the store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/geometry/TriList.h"
#include "geom/solid/Primitives.h"
#include "geom/solid/records/TriListRef.h"
#include "zopa/ZQFileRegistry.h"

namespace {

// A parallelepiped whose six faces carry 6 x 2 x 289^2 = 1,002,252 triangles.
trilistrec* bigList() {
  primitiverec p;
  p.ppiped.e1 = {100, 0, 0}, p.ppiped.e2 = {0, 100, 0}, p.ppiped.e3 = {0, 0, 100};
  prSetupPrimitive(p, PR_PPIPED);
  trilistrec* list = nullptr;
  prPrimitiveToTriList(PR_PPIPED, p, list, 2, 288, 288, 288);
  return list;
}

const std::string& benchFile() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("zelt-solid-bench-" + std::to_string(::getpid()) + ".h5")).string();
  return path;
}

void BM_StoreSolidTriangles(benchmark::State& state) {
  trilistrec* list = bigList();
  int group = 0;
  for (auto _ : state) {
    trilistref ref("", "", soCopyMtriList(list));
    ref.StoreToGroup(benchFile(), "store" + std::to_string(++group), 1);
  }
  state.counters["triangles"] = list->numTriangles;
  soFreeTriList(list);
}

void BM_LoadSolidTriangles(benchmark::State& state) {
  {
    trilistref ref("", "", bigList());
    ref.StoreToGroup(benchFile(), "load", 1);
  }
  for (auto _ : state) {
    trilistref ref(benchFile(), "load", nullptr);
    benchmark::DoNotOptimize(ref.GetList());
  }
  zqCloseAllFiles();
  std::filesystem::remove(benchFile());
}

BENCHMARK(BM_StoreSolidTriangles)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadSolidTriangles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
