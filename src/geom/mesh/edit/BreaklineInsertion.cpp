#include "geom/mesh/edit/BreaklineInsertion.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

#include "base/geom/Lines.h"
#include "base/progress/Progress.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/TriangleMerging.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

using Edge = std::pair<noderec*, noderec*>;

Point3d plan(const noderec* n) { return {n->x, n->y, 0.0}; }

int side(const noderec* a, const noderec* b, const noderec* p) {
  const double area = meTriangleSignedArea(plan(a), plan(b), plan(p));
  return mePointOnLine(plan(a), plan(b), plan(p)) ? 0 : (area > 0.0 ? 1 : -1);
}

// The segment and the edge cross at a point inside both (touching at an end is no crossing).
bool crosses(const noderec* a, const noderec* b, const noderec* p, const noderec* q) {
  return side(a, b, p) * side(a, b, q) < 0 && side(p, q, a) * side(p, q, b) < 0;
}

// Every element side (each once, by its two corners) that a-b crosses; quadrilateral is set when one
// of them is a quadrilateral's.
std::vector<Edge> crossedEdges(const elementlisttype& elements, const noderec* a, const noderec* b,
                               bool* quadrilateral) {
  std::set<Edge> found;
  for (const elementrec* e = elements.head; e; e = e->next)
    for (int k = 0, step = 0; step < elNumCorners(e); ++step, k = elNextCorner(e, k)) {
      noderec* p = e->nodes[k];
      noderec* q = e->nodes[elNextCorner(e, k)];
      if (!crosses(a, b, p, q)) continue;
      found.insert(std::minmax(p, q));
      if (!elIsTriangle2D(e)) *quadrilateral = true;
    }
  return {found.begin(), found.end()};
}

noderec* cornerBesides(const elementrec* triangle, const noderec* p, const noderec* q) {
  for (int k = 0, step = 0; step < 3; ++step, k = elNextCorner(triangle, k))
    if (triangle->nodes[k] != p && triangle->nodes[k] != q) return triangle->nodes[k];
  return nullptr;
}

}  // namespace

std::vector<noderec*> meiNodesOnSegment(const meshrec& mesh, const noderec* a, const noderec* b) {
  std::vector<noderec*> inner;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (n != a && n != b && !(n->flags & NODE_MIDSIDE) && mePointOnLine(plan(a), plan(b), plan(n)) &&
        gmPointOnSegment(plan(a), plan(b), n->x, n->y))
      inner.push_back(n);
  const auto distance = [a](const noderec* n) { return (n->x - a->x) * (n->x - a->x) + (n->y - a->y) * (n->y - a->y); };
  std::sort(inner.begin(), inner.end(), [&](const noderec* p, const noderec* q) { return distance(p) < distance(q); });
  return inner;
}

bool meiForceEdgeBySwapping(noderec* a, noderec* b, const elementlisttype& elements, bool activeIsElevation) {
  if (elNodesShareEdge(a, b)) return true;
  bool quadrilateral = false;
  std::deque<Edge> queue;
  for (const Edge& e : crossedEdges(elements, a, b, &quadrilateral)) queue.push_back(e);
  if (quadrilateral) return false;
  // Each refused swap goes to the back; a whole round of refusals ends the attempt.
  for (size_t refusedInARow = 0; !queue.empty() && refusedInARow <= queue.size();) {
    const auto [p, q] = queue.front();
    queue.pop_front();
    int k = 0, next = 0;
    elementrec* first = elFindElementWithEdge(p, q, &k, &next);
    elementrec* second = elFindElementWithEdge(q, p, &k, &next);
    if (!first || !second || !elIsTriangle2D(first) || !elIsTriangle2D(second)) return false;
    noderec* r = cornerBesides(first, p, q);
    noderec* s = cornerBesides(second, p, q);
    bool refused = true;
    meiSwapTriangleDiagonal(first, second, &refused, activeIsElevation);
    if (refused) {
      queue.push_back({p, q});
      ++refusedInARow;
      continue;
    }
    refusedInARow = 0;
    if (crosses(a, b, r, s)) queue.push_back({r, s});
  }
  return elNodesShareEdge(a, b);
}

bool meiInsertBreaklines(const std::vector<MeshNodeString>& strings, elementlisttype& elements, meshrec& mesh) {
  EWaitCursor busy;
  busy.Begin();
  EProgress progress;
  progress.Begin("Inserting Selected Breaklines...");
  const bool activeIsElevation = mesh.nodes.scalarDataSets.count() <= 1;
  bool inserted = true;
  for (size_t s = 0; s < strings.size(); ++s) {
    const MeshNodeString& string = strings[s];
    for (size_t i = 0; i + 1 < string.size(); ++i) {
      std::vector<noderec*> path = meiNodesOnSegment(mesh, string[i], string[i + 1]);
      path.insert(path.begin(), string[i]);
      path.push_back(string[i + 1]);
      for (size_t j = 0; j + 1 < path.size(); ++j)
        inserted = meiForceEdgeBySwapping(path[j], path[j + 1], elements, activeIsElevation) && inserted;
    }
    progress.Update(static_cast<double>(s + 1) / static_cast<double>(strings.size()));
  }
  elComputeAllCentroids(elements.head);
  return inserted;
}
