// mriRefineAll3DElementsFineAndRetainTypes on 10^5 hexahedra beside a loop that makes the same
// 8 x 10^5 elements with elNewElement and links them to their nodes, in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/FineRefinement.h"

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

void createAndLinkElements(const std::vector<noderec*>& nodes) {
  meshrec& m = me3DMesh();
  const int count = 8 * kCellsX * kCellsY * kCellsZ;
  for (int n = 0; n < count; ++n) {
    elementrec* e = nullptr;
    elNewElement(&m.elements, &e, 1, 8, -1);
    for (int c = 0; c < 8; ++c)
      e->nodes[static_cast<std::size_t>(c)] = nodes[(static_cast<std::size_t>(n) + c) % nodes.size()];
    noAddElementToNodes(e);
  }
}

template <typename Work>
double secondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration times the refinement and then the loop, so a busy machine slows both alike; the
// benchmark's time is the refinement's, "ratio" the goal's figure (at most 3). The node and element
// stores keep their blocks once grown, so an untimed round first spares the side that happens to run
// first the first touch of those pages.
void BM_FineRefinementAgainstCreateAndLink(benchmark::State& state) {
  buildHexahedra();
  mriRefineAll3DElementsFineAndRetainTypes();
  double refining = 0.0, looping = 0.0;
  for (auto _ : state) {
    buildHexahedra();
    const double refine = secondsOf([] { mriRefineAll3DElementsFineAndRetainTypes(); });
    state.counters["elements"] = me3DMesh().elements.count;
    const std::vector<noderec*> nodes = buildHexahedra();
    const double loop = secondsOf([&nodes] { createAndLinkElements(nodes); });
    state.SetIterationTime(refine);
    refining += refine, looping += loop;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["refine_ms"] = 1e3 * refining / iterations;
  state.counters["create_link_ms"] = 1e3 * looping / iterations;
  state.counters["ratio"] = refining / looping;
  me3DMesh().Reset();
}

BENCHMARK(BM_FineRefinementAgainstCreateAndLink)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
