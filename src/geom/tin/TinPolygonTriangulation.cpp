/*
 * Fills a clockwise polygon by cutting off one ear at a time. The vertex list is closed into a
 * ring, each cut tip moves to a work list, and at the end the ring is opened and the tips are
 * appended, so that the caller gets every vertex back. While the ring is closed, a walk along next
 * does not meet null.
 */
#include "geom/tin/TinPolygonTriangulation.h"

#include "base/geom/Lines.h"
#include "geom/tin/TinEditDrawing.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

Point3d tinPolygonTriangulationAt(const vertexrec* v) { return {v->x, v->y, v->z}; }

void closeRing(vertexlistrec& list) {
  list.tail->next = list.head;
  list.head->prev = list.tail;
}

// Opens the ring after its head's predecessor and hangs the ear tips behind it.
void openRing(vertexlistrec& polygon, vertexlistrec& work) {
  // The last vertex is taken from the head's predecessor because cutting an ear does not update
  // the tail.
  vertexrec* last = polygon.head->prev;
  last->next = nullptr;
  polygon.head->prev = nullptr;
  polygon.tail = last;
  if (work.head) {
    last->next = work.head;
    work.head->prev = last;
    polygon.tail = work.tail;
  }
  polygon.count += work.count;
  // Emptied so that the vertices belong to one list again.
  work.head = work.tail = nullptr;
  work.count = 0;
}

}  // namespace

bool trVerticesTurnLeft(const vertexrec* a, const vertexrec* b, const vertexrec* c) {
  return gmIsLeftTurn(tinPolygonTriangulationAt(a), tinPolygonTriangulationAt(b), tinPolygonTriangulationAt(c));
}

bool trVerticesTurnLeftOrStraight(const vertexrec* a, const vertexrec* b, const vertexrec* c) {
  return gmIsLeftOrStraight(tinPolygonTriangulationAt(a), tinPolygonTriangulationAt(b), tinPolygonTriangulationAt(c));
}

bool trPointInTriangle(const vertexrec* a, const vertexrec* b, const vertexrec* c, const vertexrec* r) {
  return gmPointInTriangle2DG(tinPolygonTriangulationAt(a), tinPolygonTriangulationAt(b),
                              tinPolygonTriangulationAt(c), r->x, r->y);
}

bool trIsEar(const vertexlistrec& polygon, const vertexrec* s) {
  if (polygon.count < 4) return true;
  const vertexrec* p2 = s->next;
  const vertexrec* p3 = p2->next;
  // Visits the ring vertices outside the candidate triangle. The corners are passed as s, p3, p2
  // because the ring is clockwise and this order is counter-clockwise.
  for (const vertexrec* r = p3->next; r != s; r = r->next)
    if (trPointInTriangle(s, p3, p2, r)) return false;
  return true;
}

bool trCutEar(trianglelistrec& triangles, tintrianglerec*& triangle, vertexlistrec& polygon, vertexrec* s,
              vertexlistrec& work) {
  trNewTriangle(triangles, triangle);
  // Nothing has been unlinked yet, so the ring is still whole after a failure.
  if (!triangle) return false;
  vertexrec* p2 = s->next;
  triangle->corner[0] = s, triangle->corner[1] = p2->next, triangle->corner[2] = p2;
  trLinkTriangleToVertices(triangle);
  // The head must not leave with the tip, since openRing starts from it.
  if (polygon.head == p2) polygon.head = p2->next;
  p2->prev->next = p2->next;
  p2->next->prev = p2->prev;
  --polygon.count;
  p2->prev = nullptr;
  p2->next = work.head;
  if (work.head) work.head->prev = p2;
  else work.tail = p2;
  work.head = p2;
  ++work.count;
  return true;
}

void trTriangulatePolygon(vertexlistrec& polygon, trianglelistrec& triangles, bool redraw) {
  // Returns before the list is closed, so a short list stays as it was.
  if (polygon.count < 3 || !polygon.head) return;
  closeRing(polygon);
  vertexlistrec work;
  vertexrec* s = polygon.head;
  // Corners passed over since the last ear: a whole turn without one means no ear is left.
  int passed = 0;
  // Each ear lowers the count by one: a square goes from 4 to 3 to 2 and gives two triangles.
  while (polygon.count > 2 && passed <= polygon.count) {
    vertexrec* p2 = s->next;
    vertexrec* p3 = p2->next;
    // A straight corner is refused as well as a left turn, since it would give a triangle without
    // area.
    if (!trVerticesTurnLeftOrStraight(s, p2, p3) && trIsEar(polygon, s)) {
      tintrianglerec* t = nullptr;
      // Leaves the loop instead of returning, so that openRing still restores the list.
      if (!trCutEar(triangles, t, polygon, s, work)) break;
      if (redraw) tnDrawEditedTriangles(polygon, {t});
      passed = 0;
      // Stays at s, which now has a new successor, so the next ear may start from the same vertex.
      continue;
    }
    s = s->next;
    ++passed;
  }
  openRing(polygon, work);
}
