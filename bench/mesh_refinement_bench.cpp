// mriRefineAll3DElementsFineAndRetainTypes on 10^5 hexahedra beside a loop that makes the same
// 8 x 10^5 elements with elNewElement and links them to their nodes, in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "element_loop.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/FineRefinement.h"
#include "paired_timing.h"

namespace {

constexpr int kCellsX = 50, kCellsY = 50, kCellsZ = 40;  // 10^5 hexahedra

// The 3D mesh afresh: unit hexahedra over a grid of nodes, linked to their nodes.
std::vector<noderec*> buildHexahedra() {
  meshrec& m = me3DMesh();
  m.Reset();
  const int nx = kCellsX + 1, ny = kCellsY + 1, nz = kCellsZ + 1;
  std::vector<noderec*> nodes(static_cast<std::size_t>(nx * ny * nz));
  auto at = [&](int i, int j, int k) { return static_cast<std::size_t>((k * ny + j) * nx + i); };
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        noderec* node = noNewNode(&m.nodes, true, false);
        node->x = i, node->y = j, node->z = k;
        nodes[at(i, j, k)] = node;
      }
  for (int k = 0; k < kCellsZ; ++k)
    for (int j = 0; j < kCellsY; ++j)
      for (int i = 0; i < kCellsX; ++i) {
        elementrec* e = nullptr;
        elNewElement(&m.elements, &e, 1, 8, -1);
        const std::size_t corners[8] = {
            at(i, j, k),     at(i + 1, j, k),     at(i + 1, j + 1, k),     at(i, j + 1, k),
            at(i, j, k + 1), at(i + 1, j, k + 1), at(i + 1, j + 1, k + 1), at(i, j + 1, k + 1)};
        for (int c = 0; c < 8; ++c) e->nodes[static_cast<std::size_t>(c)] = nodes[corners[c]];
        noAddElementToNodes(e);
        elComputeCentroid(e);
      }
  return nodes;
}

void BM_FineRefinementAgainstCreateAndLink(benchmark::State& state) {
  std::vector<noderec*> nodes;
  timeAgainstReference(
      state, [] { buildHexahedra(); }, [] { mriRefineAll3DElementsFineAndRetainTypes(); },
      [&nodes] { nodes = buildHexahedra(); },
      [&nodes] { createAndLinkElements(me3DMesh(), nodes, 8 * kCellsX * kCellsY * kCellsZ, 8); });
  me3DMesh().Reset();
}

BENCHMARK(BM_FineRefinementAgainstCreateAndLink)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
