#include "geom/mesh/edit/BreaklineInsertion.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

#include "base/geom/Lines.h"
#include "base/progress/Progress.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/MeshTriangulation.h"
#include "geom/mesh/edit/TriangleMerging.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

using Edge = std::pair<noderec*, noderec*>;

bool meshingFromMap = false;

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

// The mesh nodes other than a and b that lie on the segment, from a to b.
std::vector<noderec*> nodesOnSegment(const meshrec& mesh, const noderec* a, const noderec* b) {
  std::vector<noderec*> inner;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (n != a && n != b && !(n->flags & NODE_MIDSIDE) && n->elementUses &&
        mePointOnLine(plan(a), plan(b), plan(n)) && gmPointOnSegment(plan(a), plan(b), n->x, n->y))
      inner.push_back(n);
  const auto distance = [a](const noderec* n) { return (n->x - a->x) * (n->x - a->x) + (n->y - a->y) * (n->y - a->y); };
  std::sort(inner.begin(), inner.end(), [&](const noderec* p, const noderec* q) { return distance(p) < distance(q); });
  return inner;
}

void deleteNodeWithElements(meshrec& mesh, noderec* node) {
  while (node->elementUses) {
    elementrec* e = node->elementUses->element;
    for (noderec* corner : e->nodes)
      if (corner) noRemoveElementFromNode(corner, e);
    elDeleteElement(&mesh.elements, &e);
  }
  noDeleteNode(&mesh.nodes, &node);
}

}  // namespace

bool meiIsMeshingFromMap() { return meshingFromMap; }
void meiSetMeshingFromMap(bool on) { meshingFromMap = on; }

void fpiAddNodesOnNodeString(MeshNodeString& string, meshrec& mesh) {
  for (bool retriangulate = true; retriangulate;) {
    retriangulate = false;
    MeshNodeString walked;
    for (size_t i = 0; i + 1 < string.size(); ++i) {
      walked.push_back(string[i]);
      if (elNodesShareEdge(string[i], string[i + 1]) || elNodesShareEdge(string[i + 1], string[i])) continue;
      for (noderec* on : nodesOnSegment(mesh, string[i], string[i + 1])) {
        if (!meshingFromMap) {
          walked.push_back(on);
          continue;
        }
        deleteNodeWithElements(mesh, on);
        retriangulate = true;
      }
    }
    if (!string.empty()) walked.push_back(string.back());
    string = std::move(walked);
    if (retriangulate) meRetriangulateMeshNodes(mesh, 1);
  }
}

namespace {

// One attempt at recovering a-b by swaps; sharp swaps are those the 10 degree rule refuses.
bool recoverBySwaps(noderec* a, noderec* b, const elementlisttype& elements, bool allowSharp) {
  bool quadrilateral = false;
  std::deque<Edge> queue;
  for (const Edge& e : crossedEdges(elements, a, b, &quadrilateral)) queue.push_back(e);
  if (quadrilateral) return false;
  // A round is one attempt per listed edge; at most n * n rounds for the n edges first crossed.
  const size_t n = std::max<size_t>(1, queue.size());
  const size_t cap = n * n * n;
  size_t taken = 0;
  // Each refused swap goes to the back; a whole round of refusals, or the cap, ends the attempt.
  for (size_t refusedInARow = 0; !queue.empty() && refusedInARow <= queue.size() && taken < cap;) {
    ++taken;
    const auto [p, q] = queue.front();
    queue.pop_front();
    int k = 0, next = 0;
    elementrec* first = elFindElementWithEdge(p, q, &k, &next);
    elementrec* second = elFindElementWithEdge(q, p, &k, &next);
    if (!first || !second || !elIsTriangle2D(first) || !elIsTriangle2D(second)) return false;
    noderec* r = cornerBesides(first, p, q);
    noderec* s = cornerBesides(second, p, q);
    bool refused = !elSwapEdge(first, second);
    if (refused && allowSharp) meiSwapTriangleDiagonal(first, second, &refused, true);
    if (refused) {
      queue.push_back({p, q});
      ++refusedInARow;
      continue;
    }
    refusedInARow = 0;
    if (crosses(a, b, r, s)) queue.push_back({r, s});
  }
  return elNodesShareEdge(a, b) || elNodesShareEdge(b, a);
}

}  // namespace

bool fpiRecoverEdge(noderec* a, noderec* b, const elementlisttype& elements) {
  if (elNodesShareEdge(a, b) || elNodesShareEdge(b, a)) return true;
  // Swaps that keep every new angle above 10 degrees first; where they cannot make the edge, any
  // convex swap, as a missing boundary edge would let the outside deletion eat the polygon.
  return recoverBySwaps(a, b, elements, false) || recoverBySwaps(a, b, elements, true);
}

bool fpForceNodeStrings(std::vector<MeshNodeString>& strings, meshrec& mesh) {
  for (MeshNodeString& string : strings) fpiAddNodesOnNodeString(string, mesh);
  bool forced = true;
  for (MeshNodeString& string : strings) {
    fpiAddNodesOnNodeString(string, mesh);
    for (size_t i = 0; i + 1 < string.size(); ++i)
      forced = fpiRecoverEdge(string[i], string[i + 1], mesh.elements) && forced;
  }
  return forced;
}

bool fpInsertNodeStrings(const std::vector<MeshNodeString>& strings, elementlisttype& elements, meshrec& mesh) {
  EWaitCursor busy;
  busy.Begin();
  EProgress progress;
  progress.Begin("Inserting Selected Breaklines...");
  bool inserted = true;
  for (size_t s = 0; s < strings.size(); ++s) {
    std::vector<MeshNodeString> one{strings[s]};
    inserted = fpForceNodeStrings(one, mesh) && inserted;
    progress.Update(static_cast<double>(s + 1) / static_cast<double>(strings.size()));
  }
  elComputeAllCentroids(elements.head);
  return inserted;
}
