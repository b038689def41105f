/*
 * Answers a nearest-point query by testing the triangle of the previous hit, then the whole
 * triangle list, and comparing the three corners of the one that holds the place. If none does,
 * every point is compared.
 */
#include "geom/tin/NearestTriangulationVertex.h"

#include <limits>

#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

double cross(const vertexrec* a, const vertexrec* b, double x, double y) {
  return (b->x - a->x) * (y - a->y) - (b->y - a->y) * (x - a->x);
}

// On an edge counts as inside, whichever way the triangle turns.
bool holds(const tintrianglerec* t, double x, double y) {
  // The sign tells the side of each directed edge. Corners (0,0), (4,0), (0,4) and place (1,1)
  // give 4, 8 and 4, so the place is inside.
  const double c0 = cross(t->corner[0], t->corner[1], x, y);
  const double c1 = cross(t->corner[1], t->corner[2], x, y);
  const double c2 = cross(t->corner[2], t->corner[0], x, y);
  return (c0 >= 0 && c1 >= 0 && c2 >= 0) || (c0 <= 0 && c1 <= 0 && c2 <= 0);
}

double squaredDistance(const vertexrec* v, double x, double y) {
  return (v->x - x) * (v->x - x) + (v->y - y) * (v->y - y);
}

}  // namespace

vertexrec* gnNearestTriangulationVertex(const vertexlistrec& points, const trianglelistrec& triangles, double x,
                                        double y, tintrianglerec*& lastFound) {
  tintrianglerec* found = lastFound && holds(lastFound, x, y) ? lastFound : nullptr;
  for (tintrianglerec* t = triangles.head; !found && t; t = t->next)
    if (holds(t, x, y)) found = t;
  vertexrec* nearest = nullptr;
  double best = std::numeric_limits<double>::max();
  if (found) {
    lastFound = found;
    for (vertexrec* corner : found->corner)
      if (const double d = squaredDistance(corner, x, y); d < best) best = d, nearest = corner;
    return nearest;
  }
  // lastFound keeps its old triangle here, so that triangle must stay alive between calls.
  for (vertexrec* v = points.head; v; v = v->next)
    if (const double d = squaredDistance(v, x, y); d < best) best = d, nearest = v;
  return nearest;
}
