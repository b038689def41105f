// Drawing a coverage of attributed arcs: 10^4 against 10^5 arcs in the same run. The target: the
// large coverage within 15 times the small one.
#include <benchmark/benchmark.h>

#include "core/drawing/DrawCallbacks.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/display/features/CoverageDrawing.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"

namespace {

// Arcs are drawn through a callback table that replaces colour, line, point and move calls with
// empty functions and adds one here for each drawTo. The total runs on across iterations, so
// drawArcs reads it after its timing loop and then zeroes it for the next call.
long segments = 0;

dpDrawingCallbacks countingCallbacks() {
  dpDrawingCallbacks table = dpWindowLayerCallbacks();
  table.setColor = [](const drColor*) {};
  table.setColorIndex = [](int) {};
  table.setLineAttributes = [](int, int) {};
  table.moveTo = [](double, double, double) {};
  table.drawTo = [](double, double, double) { ++segments; };
  table.point = [](double, double, double, int) {};
  return table;
}

// One coverage per size, each arc between two nodes with a "Type" row value.
coveragerec* coverageOf(int arcs) {
  fcInstallAttributeLayer();
  feExchangeMapDisplayOptions(2);
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, nullptr, false, nullptr);
  ECovAtts& atts = *fcGetCoverageAtts(coverage);
  EAttTable& table = *atts.GetTable(FK_ARC);
  table.AddColumn(EAttColumn({"Type", ATT_STRING, ATT_EDIT_COMBOBOX, 0}));
  for (int i = 0; i < arcs; ++i) {
    fpointrec* ends[2] = {nullptr, nullptr};
    for (int e = 0; e < 2; ++e) {
      // Arc i runs from (i, 0) to (i, 1) and has two nodes of its own, so 10000 arcs bring 20000
      // nodes and no two arcs meet.
      const Point3d at{double(i), double(e), 0.0};
      feNewFeaturePoint(coverage, &ends[e], 'n', &at);
    }
    farcrec* arc = nullptr;
    feNewFeatureArc(coverage, &arc);
    arc->startNode = ends[0];
    arc->endNode = ends[1];
    feLinkArcToNodes(arc);
    table.SetStringValueByName(atts.FindRow(FK_ARC, arc->id), "Type", i % 2 ? "drain" : "river");
  }
  return coverage;
}

void drawArcs(benchmark::State& state) {
  // Both coverages are built on the first call, before the timing loop, and kept for later calls,
  // whichever size runs first.
  static coveragerec* small = coverageOf(10000);
  static coveragerec* large = coverageOf(100000);
  const dpDrawingCallbacks table = countingCallbacks();
  dpSetDrawingCallbacks(&table);
  const coveragerec* coverage = state.range(0) == 10000 ? small : large;
  for (auto _ : state) {
    bool stopped = false;
    dpDrawCoverageArcs(coverage, stopped);
  }
  // kAvgIterations divides the running total by the iterations, which gives the segments of one
  // drawing.
  state.counters["segments"] = benchmark::Counter(double(segments), benchmark::Counter::kAvgIterations);
  segments = 0;
  // The table is a local of this function, so it is unset before it goes out of scope.
  dpSetDrawingCallbacks(nullptr);
}
BENCHMARK(drawArcs)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
