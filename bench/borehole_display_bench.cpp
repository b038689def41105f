// A display pass over 10^4 boreholes of 10 contacts each, with every list stale against one with
// nothing stale, in the same run. The target: the pass with nothing stale under a tenth of the other.
#include <benchmark/benchmark.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplay.h"
#include "geom/borehole/BoreholeDisplayOptions.h"

namespace {

constexpr int kBoreholes = 10000;
constexpr int kContacts = 10;

int compiled = 0;
std::vector<Point3d> sink;

// A cylinder's side and end vertices go into an array, as the window layer hands them to a list.
void tessellate(Point3d a, Point3d b, int, double radius, int slices) {
  for (int i = 0; i <= slices; ++i) {
    const double t = 6.283185307179586 * i / slices;
    const double dx = radius * std::cos(t), dy = radius * std::sin(t);
    for (const Point3d& end : {a, b}) {
      sink.push_back({end.x + dx, end.y + dy, end.z});
      sink.push_back(end);
    }
  }
}

// Drawing fills the array; the compiled lists are counted.
dpDrawingCallbacks countingCallbacks() {
  dpDrawingCallbacks table = dpWindowLayerCallbacks();
  table.setColor = [](const drColor*) {};
  table.setColorIndex = [](int) {};
  table.setLineAttributes = [](int, int) {};
  table.cylinder = tessellate;
  table.symbol = [](double, double, double, int, int) {};
  table.point = [](double, double, double, int) {};
  table.line = [](const Point3d*, const Point3d*) {};
  table.text = [](const char*, const Point3d*, const drColor*, const double*, FontHandle, int, int) {};
  table.beginDisplayList = [](const char*, unsigned char) {
    ++compiled;
    return 1;
  };
  table.endDisplayList = [] {};
  return table;
}

void makeBoreholes() {
  static const bool made = [] {
    std::set<std::string> names;  // one name set for all, as readers pass it
    for (int i = 0; i < kBoreholes; ++i) {
      boreholerec* b = nullptr;
      bhNewBorehole(bhGetBoreholeList(), b, false, nullptr, &names, false);
      for (int c = 0; c < kContacts; ++c) bhAddContact(b, i % 100, i / 100, 100.0 - 10 * c, c % 4 + 1, c % 4 + 1, 0);
      bhSetEndPoints(b);
    }
    bhExchangeDisplayOptions(2);
    return true;
  }();
  (void)made;
}

void BM_PassEveryListStale(benchmark::State& state) {
  makeBoreholes();
  const dpDrawingCallbacks table = countingCallbacks();
  dpSetDrawingCallbacks(&table);
  compiled = 0;
  for (auto _ : state) {
    sink.clear();
    for (boreholerec* b = bhGetBoreholeList(); b; b = b->next) b->rebuildFlags = BH_REBUILD_ALL;
    dpDisplayBoreholeLists(0);
    benchmark::DoNotOptimize(sink.data());
  }
  state.counters["compiled"] = benchmark::Counter(compiled, benchmark::Counter::kAvgIterations);
  dpSetDrawingCallbacks(nullptr);
}
BENCHMARK(BM_PassEveryListStale)->Unit(benchmark::kMillisecond);

void BM_PassNothingStale(benchmark::State& state) {
  makeBoreholes();
  const dpDrawingCallbacks table = countingCallbacks();
  dpSetDrawingCallbacks(&table);
  dpDisplayBoreholeLists(0);
  compiled = 0;
  for (auto _ : state) dpDisplayBoreholeLists(0);
  state.counters["compiled"] = benchmark::Counter(compiled, benchmark::Counter::kAvgIterations);
  dpSetDrawingCallbacks(nullptr);
}
BENCHMARK(BM_PassNothingStale)->Unit(benchmark::kMillisecond);

}  // namespace
