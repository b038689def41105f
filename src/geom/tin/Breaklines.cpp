#include "geom/tin/Breaklines.h"

#include <cmath>
#include <iterator>

#include "base/Messages.h"
#include "base/geom/Lines.h"
#include "base/geom/PointTests.h"
#include "base/geom/Tolerance.h"
#include "geom/tin/BreaklineCrossings.h"
#include "geom/tin/SurfaceWalker.h"
#include "geom/tin/TinEdgeSwap.h"
#include "geom/tin/TinEditDrawing.h"
#include "geom/tin/TinVertexInsertion.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

Point3d pointOf(const vertexrec* v) { return {v->x, v->y, v->z}; }

// Swaps the diagonal of the two triangles beside s-e; false when their quadrilateral is not convex.
bool swapEdge(vertexlistrec& vertices, vertexrec* s, vertexrec* e, tintrianglerec*& first, tintrianglerec*& second,
              bool draw) {
  first = trTriangleWithEdge(s, e);
  second = trTriangleWithEdge(e, s);
  return first && second && trSwapTrianglePair(vertices, first, second, draw);
}

// The first vertex other than a and b in the diametral circle of a-b and not on its line.
vertexrec* firstVertexInDiametralCircle(const vertexlistrec& vertices, const vertexrec* a, const vertexrec* b) {
  for (vertexrec* v = vertices.head; v; v = v->next)
    if (v != a && v != b && bkiPointInDiametralCircle(a, b, v) && !gmPointOnLine(pointOf(a), pointOf(b), v->x, v->y, gmTolerance))
      return v;
  return nullptr;
}

// The triangle holding (x, y): a walk from one of the segment start's triangles, then every triangle.
// The walk starts there rather than at the program's point-location hint, which may lie in another TIN.
tintrianglerec* triangleHolding(vertexlistrec& vertices, trianglelistrec& triangles, const vertexrec* start, double x,
                                double y) {
  swSetTinSource(&vertices, &triangles);
  swhandlerec handle;
  swInitHandle(handle);
  if (start->triangleLinks) swSetTinHandle(handle, start->triangleLinks->triangle, 0);
  if (!swLocateByWalking(x, y, handle)) {
    swInitHandle(handle);
    if (!swLocateBySearch(x, y, handle)) return nullptr;
  }
  return static_cast<tintrianglerec*>(handle.entity);
}

// A vertex of the triangulation at (x, y) within the tolerance, or null.
vertexrec* triangulatedVertexAt(const vertexlistrec& vertices, double x, double y) {
  for (vertexrec* u = vertices.head; u; u = u->next)
    if (u->triangleLinks && gmPointsEqual2D(u->x, u->y, x, y, gmTolerance)) return u;
  return nullptr;
}

std::vector<const tintrianglerec*> trianglesAround(const vertexrec* v) {
  std::vector<const tintrianglerec*> around;
  for (const trianglelinkrec* l = v->triangleLinks; l; l = l->next) around.push_back(l->triangle);
  return around;
}

}  // namespace

bool bkiPointInDiametralCircle(const vertexrec* a, const vertexrec* b, const vertexrec* v) {
  const double mx = (a->x + b->x) / 2.0, my = (a->y + b->y) / 2.0;
  const double half = std::hypot(b->x - a->x, b->y - a->y) / 2.0;
  return std::hypot(v->x - mx, v->y - my) - half < gmTolerance;
}

void bkiProjectOntoSegment(const vertexrec* a, const vertexrec* b, const vertexrec* v, double& x, double& y, double& z) {
  const double dx = b->x - a->x, dy = b->y - a->y, length2 = dx * dx + dy * dy;
  const double t = length2 > 0.0 ? ((v->x - a->x) * dx + (v->y - a->y) * dy) / length2 : 0.0;
  x = a->x + t * dx;
  y = a->y + t * dy;
  z = a->z + (b->z - a->z) * t;
}

void bkProcessBreakline(vertexlistrec& vertices, trianglelistrec& triangles, bkvertexstring& string, int method,
                        bool& failed) {
  failed = false;
  if (string.size() < 2) return;
  switch (method) {
    case BK_PROJECT_POINTS:
      return bkProcessBreaklineByProjectingPoints(vertices, triangles, string, true);
    case BK_SWAP_EDGES:
      return bkProcessBreaklineBySwapping(vertices, string, failed, true, nullptr);
    case BK_INSERT_INTERSECTIONS:
      return bkProcessBreaklineByInsertingIntersections(vertices, triangles, string, failed);
    default:
      return;
  }
}

void bkProcessBreaklineByProjectingPoints(vertexlistrec& vertices, trianglelistrec& triangles, bkvertexstring& string,
                                          bool draw) {
  for (size_t i = 0; i + 1 < string.size();) {
    vertexrec *a = string[i], *b = string[i + 1];
    if (vrVerticesConnected(a, b)) {
      if (draw) tnDrawEditedSegment(vertices, a, b, false);
      ++i;
      continue;
    }
    const vertexrec* v = firstVertexInDiametralCircle(vertices, a, b);
    if (!v) {
      ++i;
      continue;
    }
    double x = 0, y = 0, z = 0;
    bkiProjectOntoSegment(a, b, v, x, y, z);
    // A foot at an end would be a second vertex on top of it, and no segment would get shorter.
    if (gmPointsEqual2D(x, y, a->x, a->y, gmTolerance) || gmPointsEqual2D(x, y, b->x, b->y, gmTolerance)) {
      ++i;
      continue;
    }
    // A foot on a vertex the segment runs through: the breakline passes through that vertex, and a second
    // vertex on top of it would only make zero-area triangles.
    if (vertexrec* on = triangulatedVertexAt(vertices, x, y)) {
      string.insert(string.begin() + static_cast<std::ptrdiff_t>(i) + 1, on);
      continue;
    }
    vertexrec* w = nullptr;
    vrAddVertex(vertices, w, false);
    w->x = x, w->y = y, w->z = z;
    w->scalarValue = static_cast<float>(z);
    if (tintrianglerec* t = triangleHolding(vertices, triangles, a, x, y)) {
      trInsertVertex(vertices, triangles, w, t, false, true);
      if (draw) tnDrawEditedTriangles(vertices, trianglesAround(w));
    }
    string.insert(string.begin() + static_cast<std::ptrdiff_t>(i) + 1, w);
  }
  // Where the string turns sharply, a vertex put on a later segment can fall in the diametral circle of
  // an earlier one, and the swaps around it take that edge away again. Such segments are forced back by
  // swapping; that swaps only edges crossing the segment, so no other segment of the string is lost.
  for (size_t i = 0; i + 1 < string.size(); ++i)
    if (!vrVerticesConnected(string[i], string[i + 1])) bkiForceEdgeBySwapping(vertices, string[i], string[i + 1], draw);
}

void bkPreProcessBreaklineForSwapping(bkvertexstring& string, bool& failed) {
  failed = false;
  for (size_t i = 0; i + 1 < string.size(); ++i) {
    vertexrec *a = string[i], *b = string[i + 1];
    if (vrVerticesConnected(a, b)) continue;
    bkcrossingrec crossing;
    if (!bkiFirstCrossing(a, b, crossing)) {
      failed = true;
      return;
    }
    for (;;) {
      vertexrec* onLine = nullptr;
      for (vertexrec* c : {crossing.start, crossing.end})
        if (!onLine && gmPointOnLine(pointOf(a), pointOf(b), c->x, c->y, gmTolerance)) onLine = c;
      if (onLine) {
        string.insert(string.begin() + static_cast<std::ptrdiff_t>(i) + 1, onLine);
        break;
      }
      const vertexrec* far = bkiVertexBeyond(crossing);
      if (!far) {
        failed = true;
        return;
      }
      if (far == b) break;
      bkcrossingrec next;
      if (!bkiNextCrossing(crossing, a, b, next)) {
        failed = true;
        return;
      }
      crossing = next;
    }
  }
}

bool bkiForceEdgeBySwapping(vertexlistrec& vertices, vertexrec* a, vertexrec* b, bool draw) {
  std::vector<bkcrossingrec> crossings = bkiGetListOfIntersectingEdges(a, b);
  // A walk that stops short of b left the TIN or met a vertex lying on a-b. Swaps keep the area the
  // triangles cover and their vertices, so none can make a-b an edge then: they would only swap an edge
  // to and fro for ever.
  if (crossings.empty() || bkiVertexBeyond(crossings.back()) != b) return vrVerticesConnected(a, b);
  bool swappedInPass = false;
  for (size_t k = 0; !crossings.empty();) {
    if (k == crossings.size()) {
      if (!swappedInPass) return false;
      k = 0;
      swappedInPass = false;
    }
    bkcrossingrec& crossing = crossings[k];
    tintrianglerec *first = nullptr, *second = nullptr;
    if (!swapEdge(vertices, crossing.start, crossing.end, first, second, draw)) {
      ++k;
      continue;
    }
    swappedInPass = true;
    vertexrec *p = nullptr, *q = nullptr;
    trSharedEdgeVertices(first, second, p, q);
    const bool touchesEnd = p == a || p == b || q == a || q == b;
    if (!touchesEnd && bkiSegmentCrossesEdge(a, b, p, q, nullptr)) {
      crossing.start = p, crossing.end = q;
      ++k;
    } else {
      crossings.erase(crossings.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
  return vrVerticesConnected(a, b);
}

bool bkInsertEdgeBySwapping(vertexlistrec& vertices, vertexrec* a, vertexrec* b, bool& changed) {
  changed = false;
  if (vrVerticesConnected(a, b)) return true;
  changed = bkiForceEdgeBySwapping(vertices, a, b, false);
  return changed;
}

void bkProcessBreaklineBySwapping(vertexlistrec& vertices, bkvertexstring& string, bool& failed, bool draw,
                                  bool* forced) {
  bkPreProcessBreaklineForSwapping(string, failed);
  if (failed) return;
  for (size_t i = 0; i + 1 < string.size(); ++i) {
    vertexrec *a = string[i], *b = string[i + 1];
    if (vrVerticesConnected(a, b)) {
      if (draw) tnDrawEditedSegment(vertices, a, b, true);
      if (forced) *forced = false;
      continue;
    }
    if (!bkiForceEdgeBySwapping(vertices, a, b, draw)) failed = true;
    if (forced) *forced = true;
  }
}

void bkProcessBreaklineByInsertingIntersections(vertexlistrec& vertices, trianglelistrec& triangles,
                                                bkvertexstring& string, bool& failed) {
  failed = false;
  for (size_t i = 0; i + 1 < string.size(); ++i) {
    vertexrec *a = string[i], *b = string[i + 1];
    if (vrVerticesConnected(a, b)) {
      tnDrawEditedSegment(vertices, a, b, false);
      continue;
    }
    // The crossed edges, walked before any changes: splitting one keeps every later one an edge.
    for (const bkcrossingrec& crossing : bkiGetListOfIntersectingEdges(a, b)) {
      tintrianglerec* t = trTriangleWithEdge(crossing.start, crossing.end);
      if (!t) continue;
      vertexrec* w = nullptr;
      vrAddVertex(vertices, w, false);
      w->x = crossing.x, w->y = crossing.y, w->z = crossing.z;
      w->scalarValue = static_cast<float>(crossing.z);
      if (!trInsertVertex(vertices, triangles, w, t, false, false)) {
        failed = true;
        return;
      }
      string.insert(string.begin() + static_cast<std::ptrdiff_t>(++i), w);
    }
  }
}
