// bdBuildAllMeshboundaryTrilists beside bdBuildBoundarySelectionLists on one 100 x 100 x 100
// hexahedron 3D mesh, in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "hexahedron_lattice.h"

namespace {

// Times two ways of deriving boundary data from one shared cube mesh. Whichever benchmark runs
// first builds the mesh, before its timing loop starts, and the other reuses it, so neither may
// alter its nodes or elements.
constexpr int kCells = 100;

// The 3D mesh of kCells^3 unit hexahedra, made once.
meshrec& cubeMesh() {
  // The static initialiser runs on the first call only; the reference is to the global 3D mesh,
  // not a copy.
  static meshrec& mesh = []() -> meshrec& {
    buildHexahedronLattice(me3DMesh(), kCells, kCells, kCells);
    return me3DMesh();
  }();
  return mesh;
}

void BM_BoundarySelectionLists(benchmark::State& state) {
  meshrec& mesh = cubeMesh();
  for (auto _ : state) bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
  // Freed once after the loop, outside the timing.
  bdFreeBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
}

void BM_BoundaryDisplayLists(benchmark::State& state) {
  meshrec& mesh = cubeMesh();
  for (auto _ : state) bdBuildAllMeshboundaryTrilists(0.0, 1.0, "");
  // Read after the loop, from the list the last pass left in material zone 1.
  state.counters["triangles"] = mlFindMaterialzone(mesh.materialZones, 1)->trilist->numTriangles;
}

BENCHMARK(BM_BoundarySelectionLists)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BoundaryDisplayLists)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
