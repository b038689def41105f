// Recording a moving-view film of 50 frames of a 2D mesh of 80 000 triangles (200 x 200 squares, each
// cut in two, faces shown) against 50 plain redraws of the same scene: every film frame is a full
// redraw plus the window's picture taken and coded, and should cost well within three redraws. Run it
// where Qt finds a display (e.g. under xvfb-run); the window is an off-screen OpenGL context of 640 x 480.
// One run on the shared machine (Debug build with sanitizers, Xvfb, Mesa's software renderer): 0.81 s
// for the redraws, 3.4 s for the film.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "offscreen_mesh.h"
#include "app/animation/FilmLoopRecording.h"
#include "display/DrawScene.h"
#include "geom/animation/AnimationOpts.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/output/FilmLoop.h"

namespace {

constexpr int kSquares = 200, kFrames = 50;

// The scene in graphics window 0, for the body of one benchmark.
template <typename Body>
void inGraphicsWindow(benchmark::State& state, Body body) {
  inOffscreenDrawing(state, 640, 480, [&](drDrawingRecord& record) {
    drRegisterGraphicsWindow(0, -1, &record);
    drSetCurrentGraphicsWindow(0, -1);
    mdInstallMeshDisplay();
    static const meshrec& mesh = buildSquaresMesh(kSquares, kSquares);
    (void)mesh;
    mdGet2DMeshDispOpts().elementMaterials.SetOn(1);
    mdSet2DMeshDispAttsChanged(true);
    dpUpdateDisplay();
    body();
    drSetCurrentGraphicsWindow(-1, -1);
    drUnregisterGraphicsWindow(0, -1);
  });
}

void BM_PlainRedraws(benchmark::State& state) {
  inGraphicsWindow(state, [&state] {
    for (auto _ : state)
      for (int k = 0; k < kFrames; ++k) dpUpdateDisplay();
  });
}

void BM_MovingViewFilm(benchmark::State& state) {
  inGraphicsWindow(state, [&state] {
    QTemporaryDir folder;
    EAnimationOpts& o = flFilmLoopOptions;
    o.filmFileName = folder.filePath("bench.avi").toStdString();
    o.movingView = true;
    o.numberOfFrames = kFrames;
    ECameraView first, last;
    first.FromCurrentView();
    last = first;
    last.frame = kFrames - 1;
    last.bearing += 180;
    o.keyViews = {first, last};
    for (auto _ : state) {
      flRecordFilmLoop();
      drCloseFilmLoop();
    }
  });
}

}  // namespace

BENCHMARK(BM_PlainRedraws)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MovingViewFilm)->Unit(benchmark::kMillisecond)->Iterations(1);
