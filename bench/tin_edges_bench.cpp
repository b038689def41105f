// Compiling a TIN's edge list (each shared edge once, through the drawing callbacks) against a plain
// loop that writes every triangle's three edges into an array; and a redraw with nothing changed.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "display/DisplayListBuild.h"
#include "display/DrawScene.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayLists.h"
#include "geom/tin/TinDrawing.h"

namespace {

// Measures edge output on one flat grid TIN that gridTin builds on first use and the three
// benchmarks share. The drawing callbacks are replaced by ones that append points to sink and
// count display lists in compiled, so the drawing code runs without sending these lines to a
// window. One benchmark writes every triangle's edges directly as the baseline, one compiles the
// edge list through the callbacks, and one repeats a full display pass on an unchanged scene.
constexpr int kCells = 708;  // 2 x 708 x 708 = 1 002 528 triangles

std::vector<Point3d> sink;
int compiled = 0;

// Starts from the window layer's table, so entries not replaced below keep their window behaviour.
// The lambdas capture nothing and reach sink and compiled at namespace scope.
dpDrawingCallbacks arrayCallbacks() {
  dpDrawingCallbacks table = dpWindowLayerCallbacks();
  table.moveTo = [](double x, double y, double z) { sink.push_back({x, y, z}); };
  table.drawTo = [](double x, double y, double z) { sink.push_back({x, y, z}); };
  table.setColor = [](const drColor*) {};
  table.setLineAttributes = [](int, int) {};
  table.beginDisplayList = [](const char*, unsigned char) {
    ++compiled;
    return 1;
  };
  table.endDisplayList = [] {};
  return table;
}

tinrec& gridTin() {
  static tinrec* tin = [] {
    tinrec* t = tnNewTin(false, nullptr, "bench");
    std::vector<vertexrec*> v;
    for (int j = 0; j <= kCells; ++j)
      for (int i = 0; i <= kCells; ++i) {
        vertexrec* p = nullptr;
        vrAddVertex(t->vertices, p, false);  // pushed at the head: appending walks the list
        p->x = i, p->y = j, p->z = 0.0;
        v.push_back(p);
      }
    // v keeps the vertices in creation order, row by row, whatever their order in the TIN's list.
    // A row holds kCells + 1 = 709 vertices, so at(0, 1) is v[709].
    auto at = [&](int i, int j) { return v[static_cast<size_t>(j * (kCells + 1) + i)]; };
    for (int j = 0; j < kCells; ++j)
      for (int i = 0; i < kCells; ++i)
        for (auto corners : {std::array{at(i, j), at(i + 1, j), at(i + 1, j + 1)},
                             std::array{at(i, j), at(i + 1, j + 1), at(i, j + 1)}}) {
          tintrianglerec* tri = nullptr;
          trNewTriangle(t->triangles, tri);
          for (int k = 0; k < 3; ++k) tri->corner[k] = corners[static_cast<size_t>(k)];
        }
    return t;
  }();
  return *tin;
}

void BM_PlainEdgeLoop(benchmark::State& state) {
  const tinrec& tin = gridTin();
  std::vector<Point3d> edges;
  for (auto _ : state) {
    edges.clear();
    // Three edges of two points each give six points a triangle, 6,015,168 in all. Reserving them
    // keeps regrowth out of the loop.
    edges.reserve(6u * static_cast<size_t>(tin.triangles.count));
    for (const tintrianglerec* t = tin.triangles.head; t; t = t->next)
      for (int i = 0; i < 3; ++i) {
        const vertexrec *a = t->corner[i], *b = t->corner[(i + 1) % 3];
        edges.push_back({a->x, a->y, a->z});
        edges.push_back({b->x, b->y, b->z});
      }
    benchmark::DoNotOptimize(edges.data());
  }
}
BENCHMARK(BM_PlainEdgeLoop)->Unit(benchmark::kMillisecond);

void BM_CompileTinEdgeList(benchmark::State& state) {
  const tinrec& tin = gridTin();
  const dpDrawingCallbacks table = arrayCallbacks();
  dpSetDrawingCallbacks(&table);
  for (auto _ : state) {
    sink.clear();
    // Ample room: with shared edges drawn once, the grid has 1,505,208 edges, about half of what
    // the plain loop writes.
    sink.reserve(6u * static_cast<size_t>(tin.triangles.count));
    dpDisplayAllTriangles(tin.triangles, nullptr);
    benchmark::DoNotOptimize(sink.data());
  }
  // sink is cleared at the start of each iteration, so this counts the last one alone, taking a
  // line as one moveTo and one drawTo.
  state.counters["lines"] = static_cast<double>(sink.size() / 2);
  dpSetDrawingCallbacks(nullptr);
}
BENCHMARK(BM_CompileTinEdgeList)->Unit(benchmark::kMillisecond);

// After one full pass, a pass with nothing changed compiles no list ("compiled" stays 0).
void BM_RedrawWithoutChanges(benchmark::State& state) {
  tinrec& tin = gridTin();
  tnInstallTinDisplay();
  const dpDrawingCallbacks table = arrayCallbacks();
  dpSetDrawingCallbacks(&table);
  // The TIN is shared with the other benchmarks, so everything is marked for rebuilding and one
  // untimed pass does that work. Only then is the counter zeroed, so it shows just the lists begun
  // inside the timed loop.
  tin.rebuildFlags = TIN_REBUILD_ALL;
  dpDisplayAll();
  compiled = 0;
  for (auto _ : state) dpDisplayAll();
  state.counters["compiled"] = compiled;
  // The table is a local of this function, so it is unset before it goes out of scope.
  dpSetDrawingCallbacks(nullptr);
}
BENCHMARK(BM_RedrawWithoutChanges)->Unit(benchmark::kMillisecond);

}  // namespace
