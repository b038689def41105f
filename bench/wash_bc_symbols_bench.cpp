// Rebuilding the WASH123D symbol lists with 5 * 10^4 specified-stage entries on a 2D mesh of as many
// nodes, timed against drawing 5 * 10^4 symbols at fixed points into one list, in the same run. The
// counter "ratio" is the rebuild's time over the fixed drawing's; the target is at most 3.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/wash123d/WashBcDisplay.h"
#include "models/wash123d/WashBcDisplayOptions.h"
#include "models/wash123d/WashSimulation.h"
#include "paired_timing.h"

namespace {

constexpr int kEntries = 50000;

std::vector<Point3d> sink;

// The symbols go into an array, as the window layer hands them to a list.
dpDrawingCallbacks collectingCallbacks() {
  dpDrawingCallbacks table = dpWindowLayerCallbacks();
  table.setColor = [](const drColor*) {};
  table.symbol = [](double x, double y, double z, int, int) { sink.push_back({x, y, z}); };
  table.text = [](const char*, const Point3d*, const drColor*, const double*, FontHandle, int, int) {};
  table.beginDisplayList = [](const char*, unsigned char) { return 1; };
  table.endDisplayList = [] {};
  return table;
}

const std::vector<Point3d>& places() {
  static const std::vector<Point3d> points = [] {
    std::vector<Point3d> p;
    for (int i = 0; i < kEntries; ++i) p.push_back({double(i % 250), double(i / 250), 0.0});
    return p;
  }();
  return points;
}

void makeStages() {
  static const bool made = [] {
    meshrec& mesh = me2DMesh();
    for (const Point3d& p : places()) {
      noderec* n = noNewNode(&mesh.nodes, true, false);
      n->x = p.x, n->y = p.y, n->z = p.z;
    }
    wsSimulation = std::make_unique<EWsSimulation>();
    wsSimulation->bc2D.Reset(kWs2DKinds);
    EWs2DBcEntry entry;
    for (int id = 1; id <= kEntries; ++id) {
      entry.id = id, entry.value = id;
      wsSimulation->bc2D.Append(WS2D_STAGE, entry);
    }
    wsExchangeBcDisplayOptions(2);
    return true;
  }();
  (void)made;
}

void BM_RebuildStageSymbolsAgainstFixedPoints(benchmark::State& state) {
  makeStages();
  const dpDrawingCallbacks table = collectingCallbacks();
  dpSetDrawingCallbacks(&table);
  const EDispAttSymbol& att = wsBcDisplayOptions().d2.stage;
  timeAgainstReference(
      state, [] { sink.clear(), wsBcDisplayOptions().d2.stage.SetDirty(1); }, [] { wsDrawNodeBcSymbols(0); },
      [] { sink.clear(); },
      [&att] {
        dpBeginDisplayList("fixed", 0);
        for (const Point3d& p : places()) dpDrawAttSymbol(p.x, p.y, p.z, att);
        dpEndDisplayList();
      });
  benchmark::DoNotOptimize(sink.data());
  dpSetDrawingCallbacks(nullptr);
}

BENCHMARK(BM_RebuildStageSymbolsAgainstFixedPoints)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
