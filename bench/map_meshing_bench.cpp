// Map -> 2D Mesh of the 100 x 100 square at element size 1: paving and adaptive tessellation, and
// gmsh's Frontal-Delaunay on the same square in the same run. The targets: paving within 4 times
// and adaptive tessellation within 2 times gmsh's time.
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
BENCHMARK(BM_Paving)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdaptiveTessellation)->Unit(benchmark::kMillisecond);

#ifdef ZELT_BENCH_GMSH
void BM_Gmsh(benchmark::State& state) {
  size_t elements = 0;
  for (auto _ : state) elements = gmshTriangles(kSquare, 1.0).size();
  state.counters["elements"] = static_cast<double>(elements);
}
BENCHMARK(BM_Gmsh)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
