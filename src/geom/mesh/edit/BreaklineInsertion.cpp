#include "geom/mesh/edit/BreaklineInsertion.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <utility>

#include "base/geom/Lines.h"
#include "base/progress/Progress.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/edit/MeshTriangulation.h"
#include "geom/mesh/edit/QuadSplitting.h"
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
  meDeleteMeshNodes(mesh, {node});
}

// The quadrilaterals that a-b passes through (across a side, or as a diagonal) are split into two
// triangles each, so that the diagonal swaps can reach every crossed edge.
void splitCrossedQuadrilaterals(meshrec& mesh, const noderec* a, const noderec* b) {
  std::vector<elementrec*> crossed;
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    if (e->numNodes != 4) continue;
    bool through = elGetNodeIndex(e, a) < 4 && elGetNodeIndex(e, b) < 4;  // corners with no side between
    for (int k = 0; k < 4 && !through; ++k) through = crosses(a, b, e->nodes[k], e->nodes[elNextCorner(e, k)]);
    if (through) crossed.push_back(e);
  }
  for (elementrec* quad : crossed)
    if (!meSplitQuadrilateral(mesh.elements, mesh, quad, false)) return;
}

}  // namespace

bool meiIsMeshingFromMap() { return meshingFromMap; }
void meiSetMeshingFromMap(bool on) { meshingFromMap = on; }

void fpiAddNodesOnNodeString(MeshNodeString& string, meshrec& mesh, const std::set<const noderec*>& kept) {
  for (bool retriangulate = true; retriangulate;) {
    retriangulate = false;
    MeshNodeString walked;
    for (size_t i = 0; i + 1 < string.size(); ++i) {
      walked.push_back(string[i]);
      if (elNodesShareEdge(string[i], string[i + 1]) || elNodesShareEdge(string[i + 1], string[i])) continue;
      splitCrossedQuadrilaterals(mesh, string[i], string[i + 1]);
      for (noderec* on : nodesOnSegment(mesh, string[i], string[i + 1])) {
        if (!meshingFromMap || kept.count(on)) {
          walked.push_back(on);
          continue;
        }
        deleteNodeWithElements(mesh, on);
        retriangulate = true;
      }
    }
    if (!string.empty()) walked.push_back(string.back());
    string = std::move(walked);
    if (retriangulate) meRetriangulateMeshNodes(mesh);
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

namespace {

struct Crossing {
  double t = 2.0;  // along the segment
  double x = 0.0, y = 0.0, zString = 0.0, zEdge = 0.0;
  noderec* p = nullptr;
  noderec* q = nullptr;
};

// The crossing of l-o with an element side that touches neither, nearest l.
Crossing nearestCrossing(const meshrec& mesh, const noderec* l, const noderec* o) {
  Crossing best;
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    for (int k = 0, step = 0; step < elNumCorners(e); ++step, k = elNextCorner(e, k)) {
      noderec* p = e->nodes[k];
      noderec* q = e->nodes[elNextCorner(e, k)];
      if (p == l || p == o || q == l || q == o || !crosses(l, o, p, q)) continue;
      const double rx = o->x - l->x, ry = o->y - l->y, sx = q->x - p->x, sy = q->y - p->y;
      const double d = rx * sy - ry * sx;
      const double t = ((p->x - l->x) * sy - (p->y - l->y) * sx) / d;
      const double u = ((p->x - l->x) * ry - (p->y - l->y) * rx) / d;
      if (t >= best.t) continue;
      best = {t, l->x + t * rx, l->y + t * ry, l->z + t * (o->z - l->z), p->z + u * (q->z - p->z), p, q};
    }
  return best;
}

// Splits the triangles on the edge p-q at the new node n: each (p, q, r) becomes (p, n, r), (n, q, r).
bool splitEdge(meshrec& mesh, noderec* p, noderec* q, noderec* n) {
  for (noderec* a : {p, q}) {
    noderec* b = a == p ? q : p;
    int k = 0, next = 0;
    elementrec* e = elFindElementWithEdge(a, b, &k, &next);
    if (e && !elIsTriangle2D(e) && !meSplitQuadrilateral(mesh.elements, mesh, e, false)) return false;
  }
  for (noderec* a : {p, q}) {
    noderec* b = a == p ? q : p;
    int k = 0, next = 0;
    elementrec* e = elFindElementWithEdge(a, b, &k, &next);
    if (!e || e->numNodes != 3) continue;
    noderec* r = cornerBesides(e, a, b);
    elementrec* second = nullptr;
    elNewElement(&mesh.elements, &second, e->material, 3, e->subdomain);
    if (!second) return false;
    noRemoveElementFromNode(b, e);
    e->nodes[static_cast<size_t>(elGetNodeIndex(e, b))] = n;
    noAddElementToNode(n, e, elGetNodeIndex(e, n));
    second->nodes[0] = n;
    second->nodes[1] = b;
    second->nodes[2] = r;
    noAddElementToNodes(second);
    elComputeCentroid(e);
    elComputeCentroid(second);
  }
  return true;
}

}  // namespace

void fpiInsertNodeStringIntersections(std::vector<MeshNodeString>& strings, bool zFromString, meshrec& mesh) {
  const double tolerance = noGetMergeTolerance();
  for (MeshNodeString& string : strings)
    for (size_t i = 0; i + 1 < string.size(); ++i) {
      noderec* l = string[i];
      noderec* o = string[i + 1];
      const Crossing c = nearestCrossing(mesh, l, o);
      if (c.t > 1.0) continue;
      noderec* n = nullptr;
      for (noderec* m : {c.p, c.q})
        if (std::fabs(m->x - c.x) <= tolerance && std::fabs(m->y - c.y) <= tolerance) n = m;
      if (!n) {
        n = noNewNode(&mesh.nodes, true, false);
        n->x = c.x, n->y = c.y, n->z = zFromString ? c.zString : c.zEdge;
        if (!splitEdge(mesh, c.p, c.q, n)) return;
      }
      // The new node ends the segment's first piece; the rest of the segment is walked next.
      string.insert(string.begin() + static_cast<long>(i + 1), n);
    }
}

bool fpForceNodeStrings(std::vector<MeshNodeString>& strings, meshrec& mesh) {
  // A node of any string is never deleted for lying on another.
  std::set<const noderec*> kept;
  for (const MeshNodeString& string : strings) kept.insert(string.begin(), string.end());
  for (MeshNodeString& string : strings) fpiAddNodesOnNodeString(string, mesh, kept);
  bool forced = true;
  for (MeshNodeString& string : strings) {
    fpiAddNodesOnNodeString(string, mesh, kept);
    for (size_t i = 0; i + 1 < string.size(); ++i)
      forced = fpiRecoverEdge(string[i], string[i + 1], mesh.elements) && forced;
  }
  return forced;
}

bool fpInsertNodeStrings(const std::vector<MeshNodeString>& strings, bool zFromString, bool insertCrossings,
                         elementlisttype& elements, meshrec& mesh) {
  EWaitCursor busy;
  busy.Begin();
  // A plain prompt: the work has no steps worth a percentage.
  EStatusBarPrompt prompt;
  prompt.Set("Inserting Selected Breaklines...");
  bool inserted = true;
  for (const MeshNodeString& string : strings) {
    std::vector<MeshNodeString> one{string};
    if (insertCrossings) fpiInsertNodeStringIntersections(one, zFromString, mesh);
    inserted = fpForceNodeStrings(one, mesh) && inserted;
  }
  elComputeAllCentroids(elements.head);
  return inserted;
}
