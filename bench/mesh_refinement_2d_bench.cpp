// mrRefine2DM on all 10^6 triangles of a 2D mesh beside a loop that makes the same 4 x 10^6
// triangles with elNewElement and links them to their nodes, in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "element_loop.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/Refine2D.h"
#include "paired_timing.h"

namespace {

constexpr int kCellsX = 1000, kCellsY = 500;  // two triangles each: 10^6

// The 2D mesh afresh: each unit cell of a grid of nodes cut into two triangles, linked to their
// nodes; every element selected when asked.
std::vector<noderec*> buildTriangles(bool selected) {
  meshrec& m = me2DMesh();
  m.Reset();
  const int nx = kCellsX + 1, ny = kCellsY + 1;
  std::vector<noderec*> nodes(static_cast<std::size_t>(nx * ny));
  auto at = [&](int i, int j) { return nodes[static_cast<std::size_t>(j * nx + i)]; };
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      noderec* node = noNewNode(&m.nodes, true, false);
      node->x = i, node->y = j, node->z = 0.01 * i;
      nodes[static_cast<std::size_t>(j * nx + i)] = node;
    }
  auto triangle = [&](noderec* a, noderec* b, noderec* c) {
    elementrec* e = nullptr;
    elNewElement(&m.elements, &e, 1, 3, -1);
    e->nodes[0] = a, e->nodes[1] = b, e->nodes[2] = c;
    if (selected) e->flags |= ELEMENT_SELECTED;
    noAddElementToNodes(e);
    elComputeCentroid(e);
  };
  for (int j = 0; j < kCellsY; ++j)
    for (int i = 0; i < kCellsX; ++i) {
      triangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
      triangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
    }
  return nodes;
}

void BM_Refine2DAgainstCreateAndLink(benchmark::State& state) {
  std::vector<noderec*> nodes;
  timeAgainstReference(
      state, [] { buildTriangles(true); }, [] { mrRefine2DM(); }, [&nodes] { nodes = buildTriangles(false); },
      [&nodes] { createAndLinkElements(me2DMesh(), nodes, 4 * 2 * kCellsX * kCellsY, 3); });
  me2DMesh().Reset();
}

BENCHMARK(BM_Refine2DAgainstCreateAndLink)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
