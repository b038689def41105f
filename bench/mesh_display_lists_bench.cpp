// One display pass of a 2D mesh of 10^6 triangles (500 x 1000 squares, each cut in two) with the
// default display options and the nodes, element faces and thin elements shown too, every list stale:
// once compiling the lists in an off-screen OpenGL context (run it where Qt finds a display, e.g. under
// xvfb-run) and once into callbacks that draw nothing, so that the mesh's own share shows. One run on
// the shared machine (Xvfb, Mesa's software renderer): 0.18 s into nothing, 1.1 s compiled, 150 MB more
// than the mesh's 360 MB.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "offscreen_mesh.h"
#include "core/drawing/DrawCallbacks.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "wingui/draw/CurrentWindow.h"

namespace {

constexpr int kColumns = 1000, kRows = 500;

meshrec& triangleMesh() {
  static meshrec& mesh = buildSquaresMesh(kColumns, kRows);
  return mesh;
}

void displayPass() {
  mdExchange2DMeshDispOpts(2);
  EMesh2DDispOpts& o = mdGet2DMeshDispOpts();
  for (EDispAtt* shown : {static_cast<EDispAtt*>(&o.node), static_cast<EDispAtt*>(&o.elementMaterials),
                          static_cast<EDispAtt*>(&o.thinElement)})
    shown->SetOn(1);
  mdSet2DMeshDispAttsChanged(true);
  dpDisplay2DMeshLists(0);
}

void BM_MeshListsInOpenGL(benchmark::State& state) {
  int argc = 1;
  char name[] = "bench";
  char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);
  OffscreenSurface surface;
  if (!surface.create()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  drDrawingRecord record;
  drInitDrawingRecord(&record, &surface, kRecordOpenGL, 640, 480, true);
  drSetCurrentDrawingRecord(&record);
  triangleMesh();
  for (auto _ : state) displayPass();
  drSetCurrentDrawingRecord(nullptr);
  drReleaseDrawingRecord(&record);
}

void BM_MeshListsIntoNothing(benchmark::State& state) {
  dpDrawingCallbacks table = dpWindowLayerCallbacks();
  table.setColorByFraction = [](double) {};
  table.setColorIndex = [](int) {};
  table.setColor = [](const drColor*) {};
  table.setLineAttributes = [](int, int) {};
  table.line = [](const Point3d*, const Point3d*) {};
  table.beginDisplayList = [](const char*, unsigned char) { return 1; };
  table.endDisplayList = [] {};
  table.moveTo = table.drawTo = [](double, double, double) {};
  table.facet = [](int, const Point3d*, const Point3d*, int, const drColor*, int, int) {};
  table.valuePolygon = [](int, const double*, const Point3d*, int, const drColor*, int, int) {};
  table.point = [](double, double, double, int) {};
  table.symbol = [](double, double, double, int, int) {};
  table.text = [](const char*, const Point3d*, const drColor*, const double*, FontHandle, int, int) {};
  dpSetDrawingCallbacks(&table);
  triangleMesh();
  for (auto _ : state) displayPass();
  dpSetDrawingCallbacks(nullptr);
}

}  // namespace

BENCHMARK(BM_MeshListsIntoNothing)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MeshListsInOpenGL)->Unit(benchmark::kMillisecond)->Iterations(1);
