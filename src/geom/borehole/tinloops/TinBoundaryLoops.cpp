#include "geom/borehole/tinloops/TinBoundaryLoops.h"

#include <new>
#include <set>
#include <utility>

#include "base/Messages.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TriangleRecords.h"

namespace {

struct BoundaryEdge {
  tintrianglerec* triangle;
  int edge;
};
using TracedEdges = std::set<std::pair<const tintrianglerec*, int>>;

int cornerOf(const tintrianglerec* t, const vertexrec* v) {
  for (int k = 0; k < 3; ++k)
    if (t->corner[k] == v) return k;
  return -1;
}

// The boundary edge that ends at the first vertex of the given one: turn around that vertex through
// the triangles across the other edge at it. The turn is bounded by the triangle count, so a
// vertex whose triangles do not close a fan cannot hold the walk.
bool nextBoundaryEdge(BoundaryEdge& at, int triangleCount) {
  const vertexrec* pivot = at.triangle->corner[at.edge];
  tintrianglerec* t = at.triangle;
  int edge = (at.edge + 2) % 3;
  for (int turns = 0; tintrianglerec* across = trAdjacentTriangle(t, edge); ++turns) {
    const int j = cornerOf(across, pivot);
    if (j < 0 || turns > triangleCount) return false;
    t = across;
    edge = (j + 2) % 3;
  }
  at = {t, edge};
  return true;
}

// Records one loop from the start edge until the walk is back at it; the loop is closed by its first
// vertex. A walk that does not come back within the boundary-edge bound ends the loop where it is.
void traceLoop(BoundaryEdge start, int triangleCount, std::vector<vertexrec*>& loop, TracedEdges& traced) {
  loop.reserve(100);
  BoundaryEdge at = start;
  const long bound = 3L * triangleCount;
  for (long step = 0; step <= bound; ++step) {
    traced.insert({at.triangle, at.edge});
    loop.push_back(at.triangle->corner[at.edge]);
    if (!nextBoundaryEdge(at, triangleCount)) break;
    if (at.triangle == start.triangle && at.edge == start.edge) break;
  }
  loop.push_back(loop.front());
}

}  // namespace

bool bhGetTinBoundaryLoops(tinrec& tin, tinboundaryloops& result) {
  result.loops.clear();
  const int count = tin.triangles.count;
  try {
    // Every boundary edge lies on one loop: a loop starts at each edge, in list and edge order, that
    // no loop traced so far has passed.
    TracedEdges traced;
    for (tintrianglerec* t = tin.triangles.head; t; t = t->next)
      for (int edge = 0; edge < 3; ++edge) {
        if (trAdjacentTriangle(t, edge) || traced.count({t, edge})) continue;
        result.loops.emplace_back();
        traceLoop({t, edge}, count, result.loops.back(), traced);
      }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("bhGetTinBoundaryLoops");
    return true;
  }
  return result.loops.size() > 1;
}
