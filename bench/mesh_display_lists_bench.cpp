// One display pass of a 2D mesh of 10^6 triangles (500 x 1000 squares, each cut in two) with the
// default display options and the nodes, element faces and thin elements shown too, every list stale:
// once compiling the lists in an off-screen OpenGL context (run it where Qt finds a display, e.g. under
// xvfb-run) and once into callbacks that draw nothing, so that the mesh's own share shows; then the
// repaint of the built lists, the whole mesh in a 1200 x 800 picture, which every redraw waits for. One
// run on the shared machine (Xvfb, Mesa's software renderer): 0.18 s into nothing, 1.1 s compiled, 150 MB
// more than the mesh's 360 MB. The repaint took 6.0 s, 5.4 s of it the nodes' markers, a glyph bitmap
// at its raster position each; drawn as one run of point sprites: 0.49-0.54 s (compiling 1.3 s).
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include "offscreen_mesh.h"
#include "core/drawing/DrawCallbacks.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/DrawingRecord.h"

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
  inOffscreenDrawing(state, 640, 480, [&](drDrawingRecord& record) {
    drSetCurrentDrawingRecord(&record);
    triangleMesh();
    for (auto _ : state) displayPass();
    drSetCurrentDrawingRecord(nullptr);
  });
}

// A repaint of the built lists with the whole mesh in view: what the window waits for on every redraw.
void BM_MeshListsReplay(benchmark::State& state) {
  inOffscreenDrawing(state, OffscreenSurface::kWidth, OffscreenSurface::kHeight, [&](drDrawingRecord& record) {
    drSetCurrentDrawingRecord(&record);
    triangleMesh();
    displayPass();
    glViewport(0, 0, OffscreenSurface::kWidth, OffscreenSurface::kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-10, kColumns + 10, -10, kRows + 10, -1e4, 1e4);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (auto _ : state) {
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      drDrawDisplayLists();
      glFinish();
    }
    drSetCurrentDrawingRecord(nullptr);
  });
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
BENCHMARK(BM_MeshListsReplay)->Unit(benchmark::kMillisecond)->Iterations(3);
