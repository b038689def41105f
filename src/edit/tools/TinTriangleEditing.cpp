/*
 * Adds and deletes triangles and vertices of a TIN while keeping the links between them intact.
 * Corner pointers lead from triangle to vertex and triangleLinks leads back, so triangles are
 * linked after creation and unlinked before their vertices go. When a vertex is deleted with
 * filling, its neighbours are gathered into rings, the hole is cut into triangles by clipCorners,
 * and optimize improves them by swapping edges. The lower-level deletions leave the contours and
 * rebuild flags alone; their callers finish with markEdited or etiRedrawModifiedVertices.
 */
#include "edit/tools/TinTriangleEditing.h"

#include <cmath>
#include <cstddef>
#include <map>
#include <set>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Lines.h"
#include "base/geom/Tolerance.h"
#include "core/prefs/Preferences.h"
#include "core/project/ProjectState.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinEdgeSwap.h"
#include "geom/tin/TinHighlights.h"
#include "geom/tin/TinPolygonTriangulation.h"
#include "geom/tin/TinVertexInsertion.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Positive when a, b, c run counter-clockwise. (0,0), (4,0), (0,3) gives (4*3 - 0*0) / 2 = 6; with
// b and c exchanged it gives -6.
double signedArea(const vertexrec& a, const vertexrec& b, const vertexrec& c) {
  return ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

void markEdited(tinrec& tin) {
  tin.contours.reset();
  tin.contourLabels.reset();
  tin.rebuildFlags = TIN_REBUILD_ALL;
}

}  // namespace

namespace {

// The other triangle of the TIN that holds the triangle's centroid; null for none.
const tintrianglerec* triangleOverlapped(const tinrec& tin, const tintrianglerec& triangle) {
  const double x = (triangle.corner[0]->x + triangle.corner[1]->x + triangle.corner[2]->x) / 3;
  const double y = (triangle.corner[0]->y + triangle.corner[1]->y + triangle.corner[2]->y) / 3;
  for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) {
    // The triangle under test may already be in the TIN's list and would otherwise be found to
    // overlap itself.
    if (t == &triangle) continue;
    const Point3d a{t->corner[0]->x, t->corner[0]->y, 0}, b{t->corner[1]->x, t->corner[1]->y, 0},
        c{t->corner[2]->x, t->corner[2]->y, 0};
    if (gmPointInTriangle2DG(a, b, c, x, y)) return t;
  }
  return nullptr;
}

}  // namespace

bool etiTriangleOverlaps(const tinrec& tin, const tintrianglerec& triangle) {
  return triangleOverlapped(tin, triangle) != nullptr;
}

bool etAddTriangleFromVertices(tinrec& tin, vertexrec* a, vertexrec* b, vertexrec* c) {
  markEdited(tin);
  const double area = signedArea(*a, *b, *c);
  if (std::fabs(area) < 10 * gmTolerance) {
    utMessage(MSG_ERROR, "error: triangle would have zero area");
    return false;
  }
  tintrianglerec* triangle = nullptr;
  trNewTriangle(tin.triangles, triangle);
  if (!triangle) return false;
  triangle->corner[0] = a;
  // A negative area means clockwise order, so b and c change places. For a (0,0), b (0,3), c (4,0)
  // the area is -6 and the corners are stored as a, c, b.
  triangle->corner[1] = area < 0 ? c : b;
  triangle->corner[2] = area < 0 ? b : c;
  // Tested before the triangle is linked to its vertices, so a refused one needs only
  // trDeleteTriangle and no unlinking.
  if (const tintrianglerec* overlapped = triangleOverlapped(tin, *triangle)) {
    // The user sees which triangle is in the way until the next redraw.
    dpHighlightTinTriangle(*overlapped, true);
    trDeleteTriangle(tin.triangles, triangle);
    utMessage(MSG_ERROR, "error: overlapping triangles");
    return false;
  }
  trLinkTriangleToVertices(triangle);
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}

void etiDeleteTriangleList(tinrec& tin, std::vector<tintrianglerec*>& triangles) {
  for (tintrianglerec* triangle : triangles) trDeleteTriangleAndUnlink(tin.triangles, triangle);
  // The pointers lead to deleted triangles by now, so the list must not keep them.
  triangles.clear();
}

void etDeleteSelectedTriangles(tinrec& tin) {
  std::vector<tintrianglerec*> selected = seSelectedTrianglesOf(tin.triangles);
  etiDeleteTriangleList(tin, selected);
  markEdited(tin);
}

namespace {

constexpr double kSineTolerance = 1.74e-6;

// The sine of the turn a -> b -> c in plan; positive for a left turn.
double turnSine(const vertexrec* a, const vertexrec* b, const vertexrec* c) {
  // Dividing the cross product by both lengths makes the result independent of size: (0,0), (1,0),
  // (1,1) gives 1. If two successive points coincide the length is zero and the result 0, which
  // clipCorners treats as no turn.
  const double ux = b->x - a->x, uy = b->y - a->y, vx = c->x - b->x, vy = c->y - b->y;
  const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
  return lengths > 0 ? (ux * vy - uy * vx) / lengths : 0;
}

bool ringVertexInside(const std::vector<vertexrec*>& ring, const vertexrec* a, const vertexrec* b, const vertexrec* c) {
  // The three corners are left out by pointer, since they lie on the triangle's own boundary.
  for (const vertexrec* r : ring)
    if (r != a && r != b && r != c && trPointInTriangle(a, b, c, r)) return true;
  return false;
}

// Fills a counter-clockwise ring (closed) or chain (open) by cutting corners that turn left and hold
// no other ring vertex, pass after pass until a pass cuts none.
void clipCorners(tinrec& tin, std::vector<vertexrec*> ring, bool closed, std::vector<tintrianglerec*>& made) {
  bool cut = true;
  while (cut && ring.size() >= 3) {
    cut = false;
    // A closed ring wraps round through the modulo, while an open chain stops early so that its
    // two end vertices are never cut off. For the closed square (0,0), (1,0), (1,1), (0,1), i = 0
    // cuts off (1,0), then i = 1 cuts off (0,1), and two vertices remain, which ends both loops.
    for (size_t i = 0; ring.size() >= 3 && (closed ? i < ring.size() : i + 2 < ring.size()); ++i) {
      const size_t m = ring.size();
      vertexrec *a = ring[i % m], *b = ring[(i + 1) % m], *c = ring[(i + 2) % m];
      // Right turns and nearly straight corners are passed over; they may become cuttable in a
      // later pass, once their neighbours have gone.
      if (turnSine(a, b, c) <= kSineTolerance || ringVertexInside(ring, a, b, c)) continue;
      tintrianglerec* t = nullptr;
      trNewTriangle(tin.triangles, t);
      if (!t) return;
      t->corner[0] = a, t->corner[1] = b, t->corner[2] = c;
      trLinkTriangleToVertices(t);
      made.push_back(t);
      // Only the middle vertex b leaves the ring, and the edge from a to c becomes part of the
      // remaining outline. The next i then starts at c, not again at a.
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>((i + 1) % m));
      cut = true;
    }
  }
}

// Swaps edges between the new triangles until they are Delaunay among themselves.
void optimize(tinrec& tin, const std::vector<tintrianglerec*>& made) {
  // Limits swapping to pairs of new triangles, so the triangles around the hole keep their shape.
  const std::set<const tintrianglerec*> fresh(made.begin(), made.end());
  // Ends at the first pass without a swap. The bound stops a pair that would swap back and forth
  // for ever: 3 triangles allow at most 10 passes.
  for (size_t pass = 0, swapped = 1; swapped && pass <= made.size() * made.size(); ++pass) {
    swapped = 0;
    for (tintrianglerec* t : made)
      for (int e = 0; e < 3; ++e) {
        tintrianglerec* n = trAdjacentTriangle(t, e);
        if (!n || !fresh.count(n)) continue;
        // The corner of the neighbour that faces the shared edge: edge 0 gives corner 2, edge 1
        // gives corner 0.
        const int apex = (trNeighborEdgeIndexFrom(n, t) + 2) % 3;
        if (trSwapTest(apex, t, n) && trSwapTrianglePair(tin.vertices, t, n, false)) ++swapped;
      }
  }
}

}  // namespace

bool etiMakeVertexListsFromTriangles(const vertexrec& vertex, std::vector<std::vector<vertexrec*>>& rings,
                                     bool& closed) {
  // Each triangle of the vertex gives the edge facing it, counter-clockwise as seen from the vertex.
  std::map<vertexrec*, vertexrec*> following;
  // Holds each vertex that some edge leads to. A key of following that is missing here has no
  // predecessor and so begins an open chain.
  std::set<vertexrec*> ends;
  for (const trianglelinkrec* link = vertex.triangleLinks; link; link = link->next) {
    const tintrianglerec* t = link->triangle;
    const int k = trVertexIndex(t, &vertex);
    // The modulo keeps the triangle's own direction wherever the vertex sits in it: at index 2 the
    // edge runs from corner 0 to corner 1.
    following[t->corner[(k + 1) % 3]] = t->corner[(k + 2) % 3];
    ends.insert(t->corner[(k + 2) % 3]);
  }
  closed = true;
  std::set<vertexrec*> used;
  auto chainFrom = [&](vertexrec* start) {
    std::vector<vertexrec*> ring{start};
    used.insert(start);
    // Follows the edges until one is missing, the end of an open chain, or until it comes back to
    // a used vertex, the end of a ring.
    for (auto it = following.find(start); it != following.end() && !used.count(it->second);
         it = following.find(it->second)) {
      ring.push_back(it->second);
      used.insert(it->second);
    }
    rings.push_back(std::move(ring));
  };
  // Open chains go first, each from its true start. Edges p to q and q to r leave p without a
  // predecessor, giving the open chain p, q, r. With r to p added nothing qualifies here, closed
  // stays true, and the loop below makes the ring from any unused vertex.
  for (const auto& [start, next] : following)
    if (!ends.count(start)) closed = false, chainFrom(start);
  for (const auto& [start, next] : following)
    if (!used.count(start)) chainFrom(start);
  return true;
}

void etiRedrawModifiedVertices(tinrec& tin) {
  markEdited(tin);
  drRequestRedraw(0);
}

bool etiDeleteVertexAndFill(tinrec& tin, vertexrec* vertex) {
  std::vector<std::vector<vertexrec*>> rings;
  bool closed = false;
  // The rings are read from the vertex's triangles, so this has to happen before those are
  // deleted. A vertex without triangles has no rings and is simply removed.
  if (vertex->triangleLinks && !etiMakeVertexListsFromTriangles(*vertex, rings, closed)) return false;
  // Each deletion unlinks the triangle from the vertex, so the head of the links changes until
  // none is left.
  while (vertex->triangleLinks) {
    tintrianglerec* triangle = vertex->triangleLinks->triangle;
    trDeleteTriangleAndUnlink(tin.triangles, triangle);
  }
  vrDeleteVertex(tin.vertices, vertex, VR_DELETE_DATASETS);
  std::vector<tintrianglerec*> made;
  for (const std::vector<vertexrec*>& ring : rings) clipCorners(tin, ring, closed, made);
  // Runs once all rings are filled, because it needs the full list of new triangles to tell them
  // from the old ones.
  optimize(tin, made);
  return true;
}

void etiDeleteVerticesWithTriangles(tinrec& tin, const std::vector<vertexrec*>& vertices) {
  // All triangles go before the first vertex does. One shared by two listed vertices is deleted
  // with the first of them and has left the links of the second by then.
  for (vertexrec* vertex : vertices) {
    while (vertex->triangleLinks) {
      tintrianglerec* triangle = vertex->triangleLinks->triangle;
      trDeleteTriangleAndUnlink(tin.triangles, triangle);
    }
  }
  for (auto it = vertices.rbegin(); it != vertices.rend(); ++it) {
    vertexrec* vertex = *it;
    vrDeleteVertex(tin.vertices, vertex, VR_DELETE_DATASETS);
  }
}

bool etDeleteSelectedVertices(tinrec& tin, bool renumber) {
  const std::vector<vertexrec*> selected = seSelectedVerticesOf(tin.vertices);
  // The list was copied above, so the selection can be emptied before its vertices are deleted.
  // The deletions do not pass VR_DELETE_UNSELECT and rely on this order.
  seClearSelectedVertices(true);
  // Stays true when Escape ends the loop: the vertices not reached remain in the TIN, no longer
  // selected, and this does not count as a failed fill.
  bool filled = true;
  if (prefsrec().tins.retriangulateWhenDeleting) {
    // Refilling hole after hole takes long: Escape stops before the next vertex.
    for (vertexrec* vertex : selected)
      if (utEscapePressed() || !(filled = etiDeleteVertexAndFill(tin, vertex))) break;
  } else {
    etiDeleteVerticesWithTriangles(tin, selected);
  }
  // Done once after all deletions, so that the numbers close up over the removed vertices.
  if (renumber) vrNumberVertices(tin.vertices);
  etiRedrawModifiedVertices(tin);
  return filled;
}
