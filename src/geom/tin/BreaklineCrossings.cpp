#include "geom/tin/BreaklineCrossings.h"

#include <algorithm>
#include <cmath>

#include "base/geom/Lines.h"
#include "base/geom/Tolerance.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

Point3d at(const vertexrec* v) { return {v->x, v->y, v->z}; }

double crossingTolerance(const vertexrec* a, const vertexrec* s) {
  return ComputeXYTolerance(a->x, s->x, a->y, s->y);
}

// The first edge of t, from edge `first` on, that a-b crosses.
bool crossedEdgeOf(const tintrianglerec* t, int first, const vertexrec* a, const vertexrec* b,
                   bkcrossingrec& crossing) {
  for (int k = 0; k < 3; ++k) {
    const int i = (first + k) % 3;
    if (bkiSegmentCrossesEdge(a, b, t->corner[i], t->corner[(i + 1) % 3], &crossing)) return true;
  }
  return false;
}

}  // namespace

bool bkiSegmentCrossesEdge(const vertexrec* a, const vertexrec* b, vertexrec* s, vertexrec* e, bkcrossingrec* crossing) {
  const double tol = crossingTolerance(a, s);
  Point3d onSegment, onEdge;
  if (!gmSegmentCrossesLine(at(a), at(b), at(s), at(e), onSegment, tol)) return false;
  if (!gmSegmentCrossesLine(at(s), at(e), at(a), at(b), onEdge, tol)) return false;
  if (!crossing) return true;
  const double length2 = (b->x - a->x) * (b->x - a->x) + (b->y - a->y) * (b->y - a->y);
  const double t = length2 > 0.0 ? ((onSegment.x - a->x) * (b->x - a->x) + (onSegment.y - a->y) * (b->y - a->y)) / length2 : 0.0;
  *crossing = {s, e, onSegment.x, onSegment.y, a->z + (b->z - a->z) * t};
  return true;
}

bool bkiFirstCrossing(const vertexrec* a, const vertexrec* b, bkcrossingrec& crossing) {
  for (const trianglelinkrec* l = a->triangleLinks; l; l = l->next) {
    const tintrianglerec* t = l->triangle;
    const int i = trVertexIndex(t, a);
    if (bkiSegmentCrossesEdge(a, b, t->corner[(i + 1) % 3], t->corner[(i + 2) % 3], &crossing)) return true;
  }
  return false;
}

bool bkiNextCrossing(const bkcrossingrec& previous, const vertexrec* a, const vertexrec* b, bkcrossingrec& crossing) {
  const tintrianglerec* beyond = trTriangleWithEdge(previous.end, previous.start);
  if (!beyond) return false;
  const int crossed = trVertexIndex(beyond, previous.end);
  return crossedEdgeOf(beyond, crossed + 1, a, b, crossing);
}

vertexrec* bkiVertexBeyond(const bkcrossingrec& crossing) {
  const tintrianglerec* beyond = trTriangleWithEdge(crossing.end, crossing.start);
  return beyond ? beyond->corner[(trVertexIndex(beyond, crossing.start) + 1) % 3] : nullptr;
}

std::vector<bkcrossingrec> bkiGetListOfIntersectingEdges(const vertexrec* a, const vertexrec* b) {
  std::vector<bkcrossingrec> crossings;
  bkcrossingrec crossing;
  if (!bkiFirstCrossing(a, b, crossing)) return crossings;
  // An edge that meets a-b at one of its ends has a vertex on the segment: every edge around that vertex
  // touches the segment there, and walking on would circle the vertex for ever.
  const auto endsOnSegment = [a, b](const bkcrossingrec& c) {
    return gmPointOnLine(at(a), at(b), c.start->x, c.start->y, gmTolerance) ||
           gmPointOnLine(at(a), at(b), c.end->x, c.end->y, gmTolerance);
  };
  for (;;) {
    if (endsOnSegment(crossing)) break;
    crossings.push_back(crossing);
    const vertexrec* far = bkiVertexBeyond(crossing);
    if (!far || far == b) break;
    bkcrossingrec next;
    if (!bkiNextCrossing(crossing, a, b, next)) break;
    // Only the crossed edge itself, from the far side: stepping back would go to and fro for ever.
    if (next.start == crossing.end && next.end == crossing.start) break;
    crossing = next;
  }
  return crossings;
}
