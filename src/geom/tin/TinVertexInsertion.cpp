#include "geom/tin/TinVertexInsertion.h"

#include <cfloat>
#include <cmath>

#include "base/geom/Distances.h"
#include "base/geom/Lines.h"
#include "base/geom/Tetrahedra.h"
#include "base/geom/Tolerance.h"
#include "base/progress/Progress.h"
#include "geom/tin/TinEditDrawing.h"
#include "geom/tin/TinPolygonTriangulation.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

Point3d tinVertexInsertionAt(const vertexrec* v) { return {v->x, v->y, v->z}; }

// The edge of t that runs from a to b, or -1.
int edgeFromTo(const tintrianglerec* t, const vertexrec* a, const vertexrec* b) {
  for (int i = 0; i < 3; ++i)
    if (t->corner[i] == a && t->corner[(i + 1) % 3] == b) return i;
  return -1;
}

// The edge te of t that n holds the other way round, as n's edge ne; by the corners alone, since the
// neighbour lookups through the link lists are what insertion spends its time on.
bool sharedEdge(const tintrianglerec* t, const tintrianglerec* n, int& te, int& ne) {
  for (int i = 0; i < 3; ++i) {
    const vertexrec *a = t->corner[i], *b = t->corner[(i + 1) % 3];
    for (int j = 0; j < 3; ++j)
      if (n->corner[j] == b && n->corner[(j + 1) % 3] == a) {
        te = i, ne = j;
        return true;
      }
  }
  return false;
}

void swapAcross(vertexlistrec& vertices, tintrianglerec* t, const vertexrec* a, const vertexrec* b, bool redraw) {
  const int e = edgeFromTo(t, a, b);
  if (e < 0) return;
  bool swapped = false;
  trSwapIfNotDelaunay(vertices, t, trAdjacentTriangle(t, e), swapped, redraw);
}

bool makeTriangle(trianglelistrec& list, tintrianglerec*& t, vertexrec* a, vertexrec* b, vertexrec* c) {
  trNewTriangle(list, t);
  if (!t) return false;
  t->corner[0] = a, t->corner[1] = b, t->corner[2] = c;
  return true;
}

// Plan distance from p to the segment a-b.
double distanceToSegment(const vertexrec* p, const vertexrec* a, const vertexrec* b) {
  const double dx = b->x - a->x, dy = b->y - a->y, length2 = dx * dx + dy * dy;
  double s = length2 > 0.0 ? ((p->x - a->x) * dx + (p->y - a->y) * dy) / length2 : 0.0;
  s = std::fmax(0.0, std::fmin(1.0, s));
  return gmDistance2DCoords(p->x, p->y, a->x + s * dx, a->y + s * dy);
}

// The hull edge nearest to p among those p is not strictly inside of; false
// when there is none.
bool nearestFacingHullEdge(const trianglelistrec& list, const vertexrec* p, tintrianglerec*& edgeTriangle, int& edge) {
  double best = DBL_MAX;
  for (tintrianglerec* t = list.head; t; t = t->next)
    for (int i = 0; i < 3; ++i) {
      const vertexrec *a = t->corner[i], *b = t->corner[(i + 1) % 3];
      if (trAdjacentTriangle(t, i) || gmIsLeftTurn(tinVertexInsertionAt(a), tinVertexInsertionAt(b), tinVertexInsertionAt(p))) continue;
      const double d = distanceToSegment(p, a, b);
      if (d < best) best = d, edgeTriangle = t, edge = i;
    }
  return best < DBL_MAX;
}

void firstTriangle(vertexlistrec& vertices, trianglelistrec& triangles, bool redraw) {
  if (vertices.count != 3) return;
  vertexrec *a = vertices.head, *b = a->next, *c = b->next;
  if (gmTriangleIsDegenerate2D(tinVertexInsertionAt(a), tinVertexInsertionAt(b), tinVertexInsertionAt(c), gmTolerance)) return;
  tintrianglerec* t = nullptr;
  if (!makeTriangle(triangles, t, a, b, c)) return;
  if (trSignedArea2(*t) < 0.0) std::swap(t->corner[0], t->corner[1]);
  trLinkTriangleToVertices(t);
  if (redraw) tnDrawEditedTriangles(vertices, {t});
}

}  // namespace

void trSetTriangleCorner(tintrianglerec* triangle, int k, vertexrec* vertex) {
  if (triangle->corner[k]) trUnlinkTriangleFromVertex(*triangle->corner[k], triangle);
  triangle->corner[k] = vertex;
  trLinkTriangleToVertex(vertex, triangle, k);
}

bool trSwapTest(int apexIndex, const tintrianglerec* t, const tintrianglerec* n) {
  const double tol = gmTolerance, tie = 10.0 * tol;
  if (std::fabs(trSignedArea2(*t)) < tol) return true;
  double cx = 0, cy = 0, r2 = 0;
  gmCircumcircle2D(tinVertexInsertionAt(t->corner[0]), tinVertexInsertionAt(t->corner[1]), tinVertexInsertionAt(t->corner[2]), cx, cy, r2, tol);
  const vertexrec* p = n->corner[apexIndex];
  const double r = std::sqrt(r2), d = gmDistance2DCoords(p->x, p->y, cx, cy);
  if (r - d > tol) return true;
  if (d - r > tol) return false;
  // Four points on one circle: only a rectangle is decided, by where p lies
  // from the centre.
  const vertexrec* a = n->corner[(apexIndex + 1) % 3];
  const vertexrec* b = n->corner[(apexIndex + 2) % 3];
  const vertexrec* q = nullptr;
  for (const vertexrec* c : t->corner)
    if (c != a && c != b) q = c;
  if (!q) return false;
  const double pb = gmDistance2D(tinVertexInsertionAt(p), tinVertexInsertionAt(b)), aq = gmDistance2D(tinVertexInsertionAt(a), tinVertexInsertionAt(q));
  const double pa = gmDistance2D(tinVertexInsertionAt(p), tinVertexInsertionAt(a)), bq = gmDistance2D(tinVertexInsertionAt(b), tinVertexInsertionAt(q));
  if (!(std::fabs(pb - aq) < tie && std::fabs(pa - bq) < tie)) return false;
  const double dx = p->x - cx, dy = p->y - cy;
  if (std::fabs(dy) <= tie) return false;
  return dy > 0.0 ? dx > -tie : dx < tie;
}

void trSwapIfNotDelaunay(vertexlistrec& vertices, tintrianglerec* t, tintrianglerec* n, bool& swapped, bool redraw) {
  swapped = false;
  if (!t || !n) return;
  int te = -1, ne = -1;
  if (!sharedEdge(t, n, te, ne)) return;
  // n = (b, a, p) from ne on; t = (a, b, q) from te on.
  const int apex = (ne + 2) % 3;
  if (!trSwapTest(apex, t, n)) return;
  vertexrec* a = t->corner[te];
  vertexrec* b = t->corner[(te + 1) % 3];
  vertexrec* p = n->corner[apex];
  vertexrec* q = t->corner[(te + 2) % 3];
  if (redraw) tnEraseEditedTriangles(vertices, {t, n});
  trSetTriangleCorner(t, (te + 1) % 3, p);  // t = (a, p, q)
  trSetTriangleCorner(n, (ne + 1) % 3, q);  // n = (b, q, p)
  swapped = true;
  if (redraw) tnDrawEditedTriangles(vertices, {t, n});
  swapAcross(vertices, t, a, p, redraw);
  swapAcross(vertices, n, p, b, redraw);
}

bool trInsertVertex(vertexlistrec& vertices, trianglelistrec& triangles, vertexrec* p, tintrianglerec* t, bool redraw,
                    bool swap) {
  int k = 0;
  bool onEdge = false;
  for (int i = 0; i < 3 && !onEdge; ++i)
    if (gmPointOnLine(tinVertexInsertionAt(t->corner[i]), tinVertexInsertionAt(t->corner[(i + 1) % 3]), p->x, p->y, gmTolerance)) k = i, onEdge = true;
  vertexrec* A = t->corner[k];
  vertexrec* B = t->corner[(k + 1) % 3];
  vertexrec* C = t->corner[(k + 2) % 3];
  tintrianglerec* n = onEdge ? trAdjacentTriangle(t, k) : nullptr;
  vertexrec* D = n ? n->corner[(trNeighborEdgeIndexFrom(n, t) + 2) % 3] : nullptr;

  // Every new triangle is made before anything changes, so a failure leaves the
  // TIN as it was.
  tintrianglerec *t2 = nullptr, *t3 = nullptr;
  if (!makeTriangle(triangles, t2, A, p, C)) return false;
  const bool needsThird = !onEdge || n;
  if (needsThird) {
    const bool made = n ? makeTriangle(triangles, t3, p, A, D) : makeTriangle(triangles, t3, A, B, p);
    if (!made) {
      trDeleteTriangle(triangles, t2);
      return false;
    }
  }
  if (redraw) tnEraseEditedTriangles(vertices, {t, n});
  trSetTriangleCorner(t, k, p);  // t = (p, B, C)
  trLinkTriangleToVertices(t2);
  if (t3) trLinkTriangleToVertices(t3);
  if (n) trSetTriangleCorner(n, trVertexIndex(n, A), p);  // n = (B, p, D)

  if (redraw) tnDrawEditedTriangles(vertices, {t, t2, t3, n});
  if (!swap) return true;
  if (!onEdge) {
    swapAcross(vertices, t2, C, A, redraw);
    swapAcross(vertices, t3, A, B, redraw);
    swapAcross(vertices, t, B, C, redraw);
  } else if (!n) {
    swapAcross(vertices, t2, C, A, redraw);
    swapAcross(vertices, t, B, C, redraw);
  } else {
    swapAcross(vertices, t2, C, A, redraw);
    swapAcross(vertices, t3, A, D, redraw);
    swapAcross(vertices, t, B, C, redraw);
    swapAcross(vertices, n, D, B, redraw);
  }
  return true;
}

void trNextHullEdge(tintrianglerec*& t, int& e) {
  const vertexrec* v = t->corner[(e + 1) % 3];
  int i = (e + 1) % 3;
  while (tintrianglerec* n = trAdjacentTriangle(t, i)) {
    t = n;
    i = trVertexIndex(n, v);
  }
  e = i;
}

void trPreviousHullEdge(tintrianglerec*& t, int& e) {
  const vertexrec* v = t->corner[e];
  int i = (e + 2) % 3;
  while (tintrianglerec* n = trAdjacentTriangle(t, i)) {
    t = n;
    i = (trVertexIndex(n, v) + 2) % 3;
  }
  e = i;
}

void trInsertExteriorVertex(vertexlistrec& vertices, trianglelistrec& triangles, vertexrec* p, bool redraw) {
  EWaitCursor wait;
  if (!triangles.head) return firstTriangle(vertices, triangles, redraw);
  tintrianglerec* t = nullptr;
  int e = 0;
  if (!nearestFacingHullEdge(triangles, p, t, e)) return;
  const auto sees = [p](const tintrianglerec* h, int i) {
    return trVerticesTurnLeftOrStraight(h->corner[(i + 1) % 3], h->corner[i], p);
  };
  // p on the line of the edge, past its start: the triangle over it would be flat.
  const auto inLine = [p](const tintrianglerec* h, int i) {
    return gmTurnDirection(tinVertexInsertionAt(h->corner[(i + 1) % 3]), tinVertexInsertionAt(h->corner[i]),
                           tinVertexInsertionAt(p)) == GM_TURN_STRAIGHT;
  };
  const tintrianglerec* start = t;
  const int startEdge = e;
  const int hullLimit = 3 * triangles.count + 3;
  for (int steps = 0; !sees(t, e) && steps < hullLimit; ++steps) {
    trNextHullEdge(t, e);
    if (t == start && e == startEdge) return;
  }
  // The new triangles stay in their own list until all are made, so running out of memory part way
  // can take them back and leave the TIN as it was.
  trianglelistrec made;
  const tintrianglerec* first = nullptr;
  for (int steps = 0; sees(t, e) && steps < hullLimit; ++steps) {
    tintrianglerec* previous = t;
    int previousEdge = e;
    trPreviousHullEdge(previous, previousEdge);
    // Such an edge stays on the hull: passed over when it is the first one met, else the walk ends.
    if (inLine(t, e)) {
      if (first) break;
      t = previous, e = previousEdge;
      continue;
    }
    tintrianglerec* fresh = nullptr;
    if (!makeTriangle(made, fresh, p, t->corner[(e + 1) % 3], t->corner[e])) {
      while (tintrianglerec* undone = made.head) {
        if (redraw) tnEraseEditedTriangles(vertices, {undone});
        trDeleteTriangleAndUnlink(made, undone);
      }
      return;
    }
    trLinkTriangleToVertices(fresh);
    if (!first) first = fresh;
    if (redraw) tnDrawEditedTriangles(vertices, {fresh});
    if (previous == first) break;
    t = previous, e = previousEdge;
  }
  // In the order they were made: each new triangle went to the head of the list.
  tintrianglerec* last = made.head;
  while (last && last->next) last = last->next;
  for (tintrianglerec* fresh = last; fresh; fresh = fresh->prev)
    for (int i = 0; i < 3; ++i) {
      bool swapped = false;
      trSwapIfNotDelaunay(vertices, fresh, trAdjacentTriangle(fresh, i), swapped, redraw);
    }
  trAppendTriangleList(triangles, made);
}

void trMakeDelaunay(vertexlistrec& vertices, trianglelistrec& triangles, bool redraw) {
  bool any = true;
  while (any) {
    any = false;
    for (tintrianglerec* t = triangles.head; t; t = t->next)
      for (int i = 0; i < 3; ++i) {
        bool swapped = false;
        trSwapIfNotDelaunay(vertices, t, trAdjacentTriangle(t, i), swapped, redraw);
        any = any || swapped;
      }
  }
}
