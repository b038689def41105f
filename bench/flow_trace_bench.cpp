// Redrawing a 3D grid cross section of 10^5 triangles with the flow trace on, timed against the same
// redraw with it off, in the same run. The target: counter "ratio" under 4.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "core/view/ViewRecord.h"
#include "geom/xsect/XSectDisplay.h"
#include "geom/xsect/XSectDisplayOptions.h"
#include "geom/xsect/records/XSection.h"
#include "paired_timing.h"

namespace {

constexpr int kSquares = 224;  // 2 x 224^2 = 100352 triangles

std::vector<Point3d> sink;

// Drawn faces go into an array, as the window layer hands them to a list.
dpDrawingCallbacks collectingCallbacks() {
  dpDrawingCallbacks table = dpWindowLayerCallbacks();
  table.setColor = [](const drColor*) {};
  table.getColor = [](drColor* c) { *c = {}; };
  table.beginDisplayList = [](const char*, unsigned char) { return 1; };
  table.endDisplayList = [] {};
  table.facet = [](int n, const Point3d* corners, const Point3d*, int, const drColor*, int, int) {
    sink.insert(sink.end(), corners, corners + n);
  };
  table.valuePolygon = [](int n, const double* corners, const Point3d*, int, const drColor*, int, int) {
    for (int i = 0; i < n; ++i) sink.push_back({corners[4 * i], corners[4 * i + 1], corners[4 * i + 2]});
  };
  return table;
}

// A horizontal section of one layer over a square of kSquares cells, its vectors swirling about the
// centre at up to about half a cell a time step.
xsectrec& section() {
  static xsectrec* made = [] {
    xsectrec* s = xsNewXSection(0, XSECT_GRID);
    s->layers = xsNewXLayer(nullptr);
    trilistrec* list = s->layers->sectionList = soInitTriList();
    for (int j = 0; j <= kSquares; ++j)
      for (int i = 0; i <= kSquares; ++i) {
        list->points.push_back({double(i), double(j), 0});
        list->pointVectors.push_back({-(j - kSquares / 2.0) / 200, (i - kSquares / 2.0) / 200, 0});
      }
    const auto at = [](int i, int j) { return j * (kSquares + 1) + i; };
    for (int j = 0; j < kSquares; ++j)
      for (int i = 0; i < kSquares; ++i) {
        trianglerec a, b;
        a.corner[0] = at(i, j), a.corner[1] = at(i + 1, j), a.corner[2] = at(i + 1, j + 1);
        b.corner[0] = at(i, j), b.corner[1] = at(i + 1, j + 1), b.corner[2] = at(i, j + 1);
        list->triangles.push_back(a);
        list->triangles.push_back(b);
      }
    list->numPoints = static_cast<int>(list->points.size());
    list->numTriangles = static_cast<int>(list->triangles.size());
    // Plan view, about four pixels a cell.
    maResetViewRecord();
    maSetScreenTransform(4.0, -4.0, 0.0, 0.0);
    maSetViewAngles(0, 90);
    return s;
  }();
  return *made;
}

void redraw(bool flowTrace) {
  xsectrec& s = section();
  xsDisplayOptions().gridFlowTrace.SetOn(flowTrace ? 1 : 0);
  s.displayFlags = -1;
  sink.clear();
  xsDrawXSection(s, 0);
  benchmark::DoNotOptimize(sink.data());
}

void BM_RedrawWithFlowTraceAgainstWithout(benchmark::State& state) {
  const dpDrawingCallbacks table = collectingCallbacks();
  dpSetDrawingCallbacks(&table);
  xsDisplayOptions().faces.SetOn(1);
  timeAgainstReference(
      state, [] {}, [] { redraw(true); }, [] {}, [] { redraw(false); });
  dpSetDrawingCallbacks(nullptr);
}
BENCHMARK(BM_RedrawWithFlowTraceAgainstWithout)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
