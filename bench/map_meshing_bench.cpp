// Map -> 2D Mesh of the 100 x 100 square at element size 1: paving, adaptive tessellation and the
// rectangular patch, and gmsh's Frontal-Delaunay and transfinite quadrilateral mesh of the same square
// in the same run. The targets: paving within 4 times and adaptive tessellation within 2 times gmsh's
// Frontal-Delaunay time, the patch within 3 times gmsh's transfinite time.
#include <benchmark/benchmark.h>

#include "geom/mesh/record/MeshRecord.h"
#include "map/features/CoverageList.h"
#include "map/meshgen/MapToMesh.h"
#include "map/meshgen/MeshingCases.h"
#include "platform/RecordingUserInterface.h"
#ifdef ZELT_BENCH_GMSH
#include "GmshReference.h"
#endif

namespace {

const MeshingCase kSquare{"100 x 100 square", {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}}, {}, false};

void meshSquare(benchmark::State& state, int type) {
  RecordingUserInterface ui;
  feResetCoverageList(nullptr, false);
  feResetPolygonBuildState();
  CoverageBuilder b;
  feSetActiveCoverage(b.coverage, false);
  meiSetRefinePointSource([](const coveragerec*) { return std::vector<MeshRefinePoint>{}; });
  buildCase(b, kSquare, type, 1, 1.0);
  for (auto _ : state) {
    me2DMesh().Reset();
    benchmark::DoNotOptimize(meiMapPolygonsToMesh(false, true, true, true, me2DMesh()));
  }
  state.counters["elements"] = me2DMesh().elements.count;
  me2DMesh().Reset();
  feSetActiveCoverage(nullptr, false);
}

void BM_Paving(benchmark::State& state) { meshSquare(state, MESH_PAVE); }
void BM_AdaptiveTessellation(benchmark::State& state) { meshSquare(state, MESH_TESSELLATE); }
// 100 segments on every side: 101 x 101 nodes, 10000 quadrilaterals.
void BM_RectangularPatch(benchmark::State& state) { meshSquare(state, MESH_PATCH); }
BENCHMARK(BM_Paving)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdaptiveTessellation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RectangularPatch)->Unit(benchmark::kMillisecond);

#ifdef ZELT_BENCH_GMSH
void BM_Gmsh(benchmark::State& state) {
  size_t elements = 0;
  for (auto _ : state) elements = gmshTriangles(kSquare, 1.0).size();
  state.counters["elements"] = static_cast<double>(elements);
}
BENCHMARK(BM_Gmsh)->Unit(benchmark::kMillisecond);

void BM_GmshTransfinite(benchmark::State& state) {
  size_t elements = 0;
  for (auto _ : state) elements = gmshTransfiniteQuads(100.0, 101);
  state.counters["elements"] = static_cast<double>(elements);
}
BENCHMARK(BM_GmshTransfinite)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
