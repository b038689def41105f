#pragma once
// What the drawing benches share: an off-screen OpenGL surface standing for a window (a window-sized
// framebuffer object, as the graphics window draws into its own), and a 2D mesh of
// columns x rows unit squares, each cut in two, with three materials in bands of 100 columns.
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <memory>
#include <vector>

#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/DrawingRecord.h"

#include <benchmark/benchmark.h>

// A window-sized picture, as the graphics window draws into its own framebuffer object.
class OffscreenSurface : public drSurface {
 public:
  static constexpr int kWidth = 1200, kHeight = 800;
  bool create() {
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface)) return false;
    framebuffer = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight,
                                                             QOpenGLFramebufferObject::CombinedDepthStencil);
    return framebuffer->bind();
  }
  void makeCurrent() override {
    context.makeCurrent(&surface);
    framebuffer->bind();
  }
  void doneCurrent() override { context.doneCurrent(); }
  void present() override {}

 private:
  QOffscreenSurface surface;
  QOpenGLContext context;
  std::unique_ptr<QOpenGLFramebufferObject> framebuffer;
};

// A Qt application and a drawing record of width x height on the off-screen surface, for the body of
// one benchmark; the run is skipped when no OpenGL context can be had.
template <typename Body>
void inOffscreenDrawing(benchmark::State& state, int width, int height, Body body) {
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
  drInitDrawingRecord(&record, &surface, kRecordOpenGL, width, height, true);
  body(record);
  drReleaseDrawingRecord(&record);
}

inline meshrec& buildSquaresMesh(int columns, int rows) {
  meshrec& m = me2DMesh();
  std::vector<noderec*> nodes;
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= columns; ++i) {
      noderec* node = noNewNode(&m.nodes, true, false);
      node->x = i, node->y = j, node->z = 0.001 * i * j;
      nodes.push_back(node);
    }
  auto at = [columns](int i, int j) { return static_cast<std::size_t>(j * (columns + 1) + i); };
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i)
      for (const auto& corners : {std::vector<std::size_t>{at(i, j), at(i + 1, j), at(i + 1, j + 1)},
                                  std::vector<std::size_t>{at(i, j), at(i + 1, j + 1), at(i, j + 1)}}) {
        elementrec* e = nullptr;
        elNewElement(&m.elements, &e, 1 + (i / 100) % 3, 3, -1);
        for (int c = 0; c < 3; ++c) e->nodes[static_cast<std::size_t>(c)] = nodes[corners[c]];
        noAddElementToNodes(e);
      }
  return m;
}
