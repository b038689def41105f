/*
 * Removes a 2D node together with its elements and closes the gap with new triangles. The
 * surrounding corners are gathered into loops while the elements still exist; then elements and
 * node are deleted, and ears are cut from each loop. New triangles collect in a separate list,
 * whose ids continue from the mesh's, and join the mesh after the edge swaps. All geometric tests
 * work in plan, so elevation plays no part in how the hole is divided.
 */
#include "geom/mesh/edit/HoleFilling.h"

#include <algorithm>
#include <utility>

#include "data/materials/MaterialList.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/MeshEditDrawing.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/MeshTriangulator.h"

namespace {

Point3d holeFillingPlan(const noderec* n) { return {n->x, n->y, 0.0}; }

// Asks for the edge in both directions, since a neighbour may run along it the opposite way; only
// an edge without a midside node gets a new one, which keeps the node shared.
noderec* midsideFor(meshrec& mesh, noderec* a, noderec* b) {
  for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
    noderec* existing = nullptr;
    bool linear = false;
    elFindMidsideNode(from, to, &existing, &linear);
    if (existing) return existing;
  }
  return meNewMidsideNode(mesh, a, b, false);
}

// The new triangles join the mesh after swaps towards Delaunay; they are drawn as they end up.
void adoptTriangles(meshrec& mesh, elementlisttype& made, bool draw) {
  meiSwapEdgesUntilDelaunay(made);
  if (draw)
    for (const elementrec* e = made.head; e; e = e->next) meiDrawNewElement(*e);
  elAppendElementList(&mesh.elements, &made);
}

}  // namespace

// Each turn of the outer loop takes one unmarked element, walks back to the start of its fan, then
// forward marking every element passed. Triangles (N,A,B) and (N,Z,A) around N yield B, A and
// finally Z, reversed to Z, A, B. The vector should come in empty, because closed depends on its
// size.
bool meiMakeNodeListsFromElements(const noderec* node, std::vector<MeshLoop>& loops, bool* closed) {
  *closed = false;
  for (const elementlinkrec* use = node->elementUses; use; use = use->next) use->element->mark = 0;
  for (;;) {
    elementrec* e = nullptr;
    for (const elementlinkrec* use = node->elementUses; use && !e; use = use->next)
      if (!use->element->mark) e = use->element;
    if (!e) return true;
    elementrec* start = e;
    bool fanClosed = false;
    for (elementrec* b = meiElementAcrossEdgeBeforeNode(start, node); b;
         b = meiElementAcrossEdgeBeforeNode(start, node)) {
      // Back at the element it began with, the walk has gone all the way round; without this test
      // it would never end.
      if (b == e) {
        fanClosed = true;
        break;
      }
      start = b;
    }
    // Walking forwards turns clockwise; the loop is reversed into counter-clockwise order below.
    MeshLoop loop;
    elementrec* last = start;
    for (elementrec* cur = start; cur && !cur->mark; cur = meiElementAcrossEdgeAfterNode(cur, node)) {
      cur->mark = 1;
      const int k = elGetNodeIndex(cur, node);
      const int before = elPrevCorner(cur, k);
      loop.push_back(cur->nodes[before]);
      // A quadrilateral also has a corner opposite the node, which lies on the rim of the hole.
      if (elNumCorners(cur) == 4) loop.push_back(cur->nodes[elPrevCorner(cur, before)]);
      last = cur;
    }
    // An open fan ends at a corner that no further element will add; in a closed fan it is already
    // the loop's first entry.
    if (!fanClosed) loop.push_back(last->nodes[elNextCorner(last, elGetNodeIndex(last, node))]);
    std::reverse(loop.begin(), loop.end());
    loops.push_back(std::move(loop));
    *closed = fanClosed && loops.size() == 1;
  }
}

void meiFreeLoops(std::vector<MeshLoop>& loops) { loops.clear(); }

// Always takes the head of the use list, which shrinks with each pass because the element is
// unlinked from this node too. The node itself is never counted as an orphan; deleting it is left
// to the caller.
void meiDeleteElementsAroundNode(meshrec& mesh, noderec* node) {
  while (node->elementUses) {
    elementrec* e = node->elementUses->element;
    std::vector<noderec*> orphans;
    for (noderec* n : e->nodes) {
      if (!n) continue;
      noRemoveElementFromNode(n, e);
      if (n != node && (n->flags & NODE_MIDSIDE) && !n->elementUses) orphans.push_back(n);
    }
    elDeleteElement(&mesh.elements, &e);
    meDeleteMeshNodes(mesh, orphans);
  }
}

bool meiDeleteNodeAndFillHole(meshrec& mesh, noderec* node, bool draw) {
  if (!node->elementUses) {
    noDeleteNode(&mesh.nodes, &node);
    return true;
  }
  // Read before the deletion; the first element in the use list decides the kind of all the new
  // triangles.
  const bool quadratic = !elIsLinear2D(node->elementUses->element);
  std::vector<MeshLoop> loops;
  bool closed = false;
  if (!meiMakeNodeListsFromElements(node, loops, &closed)) return false;
  if (draw) meiEraseRingElements(*node);
  meiDeleteElementsAroundNode(mesh, node);
  noDeleteNode(&mesh.nodes, &node);
  meForgetRememberedHandle();
  const bool filled =
      closed ? meiFillClosedLoop(mesh, loops.front(), quadratic, draw) : meiFillOpenLoops(mesh, loops, quadratic, draw);
  meiFreeLoops(loops);
  return filled;
}

// The area test also rejects corners without a turn: (0,0), (1,0), (2,0) has zero area and would
// give a flat triangle.
bool meiIsConvexCorner(const noderec* s, const noderec* next, const noderec* afterNext) {
  return mePointLeftOfLine(holeFillingPlan(s), holeFillingPlan(next), holeFillingPlan(afterNext)) &&
         meTriangleSignedArea(holeFillingPlan(s), holeFillingPlan(next), holeFillingPlan(afterNext)) > 0.0;
}

// A point on an edge counts as inside, so a loop node touching the ear blocks it.
bool meiPointInTriangle(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& p) {
  return mePointOnLineOrSameSide(a, b, c, p) && mePointOnLineOrSameSide(b, c, a, p) &&
         mePointOnLineOrSameSide(c, a, b, p);
}

bool meiIsEmptyEar(const noderec* s, const noderec* next, const noderec* afterNext, const MeshLoop& loop) {
  if (loop.size() == 3) return true;
  for (const noderec* n : loop) {
    if (n == s || n == next || n == afterNext) continue;
    if (meiPointInTriangle(holeFillingPlan(s), holeFillingPlan(next), holeFillingPlan(afterNext), holeFillingPlan(n))) return false;
  }
  return true;
}

bool meiIsEmptyEarOpen(const MeshLoop& chain, size_t at) {
  return meiIsEmptyEar(chain[at], chain[at + 1], chain[at + 2], chain);
}

elementrec* meiAddEarTriangle(meshrec& mesh, elementlisttype& made, noderec* s, noderec* next, noderec* afterNext,
                              bool quadratic) {
  elementrec* e = nullptr;
  const int material = mlGetDefaultMaterialId();
  elNewElement(&made, &e, material, quadratic ? 6 : 3, -1);
  // A null result makes the callers stop cutting; triangles made earlier stay in the list.
  if (!e) return nullptr;
  // Ids continue after the mesh's: the new list started from its last id.
  mesh.elements.lastId = std::max(mesh.elements.lastId, made.lastId);
  if (quadratic) {
    noderec* corners[3] = {s, next, afterNext};
    for (int i = 0; i < 3; ++i) {
      e->nodes[2 * i] = corners[i];
      // Slot 2i+1 lies between corners i and i+1; for i = 2 that is slot 5, between afterNext and
      // s.
      e->nodes[2 * i + 1] = midsideFor(mesh, corners[i], corners[(i + 1) % 3]);
      if (!e->nodes[2 * i + 1]) {
        // The element is not yet linked to its nodes, so it can be deleted without touching a use
        // list.
        elDeleteElement(&made, &e);
        return nullptr;
      }
    }
    e->order = 2;
  } else {
    e->nodes[0] = s, e->nodes[1] = next, e->nodes[2] = afterNext;
  }
  noAddElementToNodes(e);
  mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, material);
  mesh.cellDisplay = false;
  elComputeCentroid(e);
  return e;
}

// Loop A, B, C, D with every ear valid gives (A,B,C), which removes B, then (A,C,D), which removes
// C; two nodes remain and the work ends. The loop is a copy, so the caller's stays whole.
bool meiTriangulateLoop(meshrec& mesh, MeshLoop loop, elementlisttype& made, bool quadratic) {
  size_t at = 0, sinceCut = 0;
  while (loop.size() > 2 && sinceCut < loop.size()) {
    const size_t n = loop.size();
    noderec* s = loop[at % n];
    noderec* next = loop[(at + 1) % n];
    noderec* afterNext = loop[(at + 2) % n];
    if (meiIsConvexCorner(s, next, afterNext) && meiIsEmptyEar(s, next, afterNext, loop)) {
      if (!meiAddEarTriangle(mesh, made, s, next, afterNext, quadratic)) return false;
      loop.erase(loop.begin() + static_cast<std::ptrdiff_t>((at + 1) % n));
      // Erasing can shift s: with five nodes and at = 4, the node removed is index 0 and s moves
      // from 4 to 3.
      at = std::find(loop.begin(), loop.end(), s) - loop.begin();
      sinceCut = 0;
    } else {
      at = (at + 1) % n;
      // Once this count reaches the loop's size, every start has been tried since the last cut,
      // and the loop ends instead of circling forever.
      ++sinceCut;
    }
  }
  return true;
}

bool meiFillClosedLoop(meshrec& mesh, const MeshLoop& loop, bool quadratic, bool draw) {
  elementlisttype made;
  made.lastId = mesh.elements.lastId;
  const bool filled = meiTriangulateLoop(mesh, loop, made, quadratic);
  // Done even after a failure, since the triangles already made are linked to their nodes and must
  // belong to the mesh.
  adoptTriangles(mesh, made, draw);
  return filled;
}

// Only the inner node of an ear is erased, so the two ends of the chain always remain. After a cut
// h stays put to test the same start against its new neighbours, and passes repeat until one cuts
// nothing, because a cut can make an earlier corner convex.
bool meiFillOpenLoop(meshrec& mesh, MeshLoop chain, bool quadratic, bool draw) {
  if (draw) meiDrawChainEdges(chain);
  elementlisttype made;
  made.lastId = mesh.elements.lastId;
  bool filled = true;
  for (bool cut = true; cut && filled && chain.size() > 2;) {
    cut = false;
    for (size_t h = 0; h + 2 < chain.size();) {
      if (!meiIsConvexCorner(chain[h], chain[h + 1], chain[h + 2]) || !meiIsEmptyEarOpen(chain, h)) {
        ++h;
        continue;
      }
      if (!meiAddEarTriangle(mesh, made, chain[h], chain[h + 1], chain[h + 2], quadratic)) {
        filled = false;
        break;
      }
      chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(h + 1));
      cut = true;
    }
  }
  adoptTriangles(mesh, made, draw);
  return filled;
}

bool meiFillOpenLoops(meshrec& mesh, const std::vector<MeshLoop>& loops, bool quadratic, bool draw) {
  bool filled = true;
  // The fill stands before the && so that a failure in one chain does not skip the rest.
  for (const MeshLoop& chain : loops) filled = meiFillOpenLoop(mesh, chain, quadratic, draw) && filled;
  return filled;
}
