// Box selection of 10^6 TIN vertices against a plain loop that projects each vertex and sets its
// selected bit: the selection's list and changed flag should cost at most twice the loop.
#include <benchmark/benchmark.h>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/TinPicking.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"
#include "wingui/draw/DrawState.h"

namespace {

constexpr int kSide = 1000;  // 10^6 vertices on a lattice

tinrec& latticeTin() {
  static tinrec* tin = [] {
    seInstallTinSelections();
    maResetViewRecord();
    drResetDrawState();
    maSetScreenTransform(1.0, -1.0, 0.0, 0.0);
    maSetViewAngles(0, 90);
    tinrec* t = tnNewTin(false, nullptr, "bench");
    for (int j = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i) {
        vertexrec* p = nullptr;
        vrAddVertex(t->vertices, p, false);
        p->x = i, p->y = -j, p->z = 0.0;
      }
    tnSetActiveTin(t);
    tnSetCurrentTool(kToolSelectVertices);
    return t;
  }();
  return *tin;
}

// Every vertex lies in the box.
const ScreenRect kBox{-1, -1, kSide + 1, kSide + 1};

void BM_ProjectAndSetBits(benchmark::State& state) {
  tinrec& tin = latticeTin();
  for (auto _ : state) {
    for (vertexrec* v = tin.vertices.head; v; v = v->next) {
      double sx, sy;
      maWorldToScreen({v->x, v->y, v->z}, &sx, &sy);
      if (kBox.Contains(static_cast<int>(sx), static_cast<int>(sy))) v->flags |= VERTEX_SELECTED;
    }
    state.PauseTiming();
    for (vertexrec* v = tin.vertices.head; v; v = v->next) v->flags &= ~VERTEX_SELECTED;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ProjectAndSetBits)->Unit(benchmark::kMillisecond);

void BM_BoxSelectVertices(benchmark::State& state) {
  tinrec& tin = latticeTin();
  for (auto _ : state) {
    seSelectVerticesInRect(tin.vertices, kBox);
    benchmark::DoNotOptimize(seSelectedVertices().size());
    state.PauseTiming();
    seClearSelectedVertices(true);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BoxSelectVertices)->Unit(benchmark::kMillisecond);

}  // namespace
