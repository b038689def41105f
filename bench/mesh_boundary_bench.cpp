// bdBuildAllMeshboundaryTrilists beside bdBuildBoundarySelectionLists on one 100 x 100 x 100
// hexahedron 3D mesh, in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

constexpr int kCells = 100;

// The 3D mesh of kCells^3 unit hexahedra, made once.
meshrec& cubeMesh() {
  static meshrec& mesh = [] () -> meshrec& {
    meshrec& m = me3DMesh();
    const int n = kCells + 1;
    std::vector<noderec*> nodes(static_cast<std::size_t>(n * n * n));
    auto at = [n](int i, int j, int k) { return static_cast<std::size_t>((k * n + j) * n + i); };
    for (int k = 0; k < n; ++k)
      for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
          noderec* node = noNewNode(&m.nodes, true, false);
          node->x = i, node->y = j, node->z = k;
          nodes[at(i, j, k)] = node;
        }
    for (int k = 0; k < kCells; ++k)
      for (int j = 0; j < kCells; ++j)
        for (int i = 0; i < kCells; ++i) {
          elementrec* e = nullptr;
          elNewElement(&m.elements, &e, 1, 8, -1);
          const std::size_t corners[8] = {at(i, j, k),         at(i + 1, j, k),         at(i + 1, j + 1, k),
                                          at(i, j + 1, k),     at(i, j, k + 1),         at(i + 1, j, k + 1),
                                          at(i + 1, j + 1, k + 1), at(i, j + 1, k + 1)};
          for (int c = 0; c < 8; ++c) e->nodes[static_cast<std::size_t>(c)] = nodes[corners[c]];
          noAddElementToNodes(e);
        }
    return m;
  }();
  return mesh;
}

void BM_BoundarySelectionLists(benchmark::State& state) {
  meshrec& mesh = cubeMesh();
  for (auto _ : state) bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
  bdFreeBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
}

void BM_BoundaryDisplayLists(benchmark::State& state) {
  meshrec& mesh = cubeMesh();
  for (auto _ : state) bdBuildAllMeshboundaryTrilists(0.0, 1.0, "");
  state.counters["triangles"] = mlFindMaterialzone(mesh.materialZones, 1)->trilist->numTriangles;
}

BENCHMARK(BM_BoundarySelectionLists)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BoundaryDisplayLists)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
