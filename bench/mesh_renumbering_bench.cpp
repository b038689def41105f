// meRenumberNodesAndElements beside a plain breadth-first walk over the node and element links of
// one 1000 x 1000 quadrilateral 2D mesh, in the same run.
#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/edit/MeshRenumbering.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

constexpr int kCells = 1000;

struct QuadMesh {
  meshrec& mesh;
  std::vector<noderec*> nodes;        // in list order as made
  std::vector<elementrec*> elements;  // in list order as made
  noderec* corner;                    // (0, 0)
  noderec* above;                     // (0, 1)
};

// The 2D mesh of kCells^2 unit quadrilaterals, made once.
QuadMesh& quadMesh() {
  static QuadMesh made = [] {
    meshrec& m = me2DMesh();
    const int n = kCells + 1;
    std::vector<noderec*> nodes(static_cast<std::size_t>(n) * n);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        noderec* node = noNewNode(&m.nodes, true, false);
        node->x = i, node->y = j;
        nodes[static_cast<std::size_t>(j) * n + i] = node;
      }
    const auto at = [&nodes, n](int i, int j) { return nodes[static_cast<std::size_t>(j) * n + i]; };
    for (int j = 0; j < kCells; ++j)
      for (int i = 0; i < kCells; ++i) {
        elementrec* e = nullptr;
        elNewElement(&m.elements, &e, 1, 4, -1);
        e->nodes[0] = at(i, j), e->nodes[1] = at(i + 1, j), e->nodes[2] = at(i + 1, j + 1), e->nodes[3] = at(i, j + 1);
        noAddElementToNodes(e);
      }
    std::vector<elementrec*> elements;
    elements.reserve(static_cast<std::size_t>(m.elements.count));
    for (elementrec* e = m.elements.head; e; e = e->next) elements.push_back(e);
    return QuadMesh{m, nodes, std::move(elements), at(0, 0), at(0, 1)};
  }();
  return made;
}

// Renumbering relinks the lists in the order of its front; each run starts again from the lists as
// made, the order the walk meets them in.
void relinkAsMade(QuadMesh& q) {
  noderec* previousNode = nullptr;
  for (noderec* n : q.nodes) noMoveNodeBehind(&q.mesh.nodes, n, previousNode), previousNode = n;
  elementrec* previousElement = nullptr;
  for (elementrec* e : q.elements) elMoveElementBehind(&q.mesh.elements, e, previousElement), previousElement = e;
}

void BM_Renumbering(benchmark::State& state) {
  QuadMesh& q = quadMesh();
  for (auto _ : state) {
    state.PauseTiming();
    relinkAsMade(q);
    state.ResumeTiming();
    meGet2DNodeStrings() = {{q.corner, q.above}};
    meRenumberNodesAndElements(q.mesh.elements, q.mesh);
  }
}

// Visits every element and node once from the same start, through the same links.
void BM_BreadthFirstWalk(benchmark::State& state) {
  QuadMesh& q = quadMesh();
  for (auto _ : state) {
    for (noderec* n = q.mesh.nodes.first.get(); n; n = n->next.get()) n->mark = 0;
    for (elementrec* e = q.mesh.elements.head; e; e = e->next) e->mark = 0;
    std::deque<noderec*> queue{q.corner, q.above};
    q.corner->mark = q.above->mark = 1;
    int visited = 0;
    while (!queue.empty()) {
      noderec* n = queue.front();
      queue.pop_front();
      for (const elementlinkrec* use = n->elementUses; use; use = use->next) {
        elementrec* e = use->element;
        if (e->mark) continue;
        e->mark = 1;
        ++visited;
        for (noderec* corner : e->nodes)
          if (!corner->mark) corner->mark = 1, queue.push_back(corner);
      }
    }
    benchmark::DoNotOptimize(visited);
  }
}

BENCHMARK(BM_BreadthFirstWalk)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Renumbering)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
