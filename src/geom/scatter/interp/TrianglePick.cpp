#include "geom/scatter/interp/TrianglePick.h"

#include "base/geom/Lines.h"
#include "core/view/ViewTransform.h"
#include "geom/scatter/interp/ClosestPoints.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

Point3d at(const vertexrec* v) { return {v->x, v->y, v->z}; }

// The first triangle of the list that holds (x, y), null when none does.
tintrianglerec* firstHolding(trianglelistrec& triangles, double x, double y) {
  for (tintrianglerec* t = triangles.head; t; t = t->next)
    if (gmPointInTriangle2DG(at(t->corner[0]), at(t->corner[1]), at(t->corner[2]), x, y)) return t;
  return nullptr;
}

}  // namespace

void inFindTriangleAtPoint(trianglelistrec& triangles, const IntPoint2d& cursor, tintrianglerec*& triangle,
                           double& x, double& y, bool& notFound) {
  triangle = nullptr;
  notFound = true;
  Point3d world;
  if (maScreenToWorld(cursor, &world) != 0) return;
  x = world.x;
  y = world.y;
  // The walk starts from the list's own first triangle, never from one an earlier search left behind
  // (it may lie in another TIN or have been freed), and reads only the triangles and their corners'
  // links, so nothing is built over every vertex at each mouse move. It stops at the boundary: the
  // point may still lie in the TIN beyond a concave stretch, a hole or a triangle the links miss.
  tintrianglerec* last = nullptr;
  tintrianglerec* t = iniWalkToTriangle(triangles, nullptr, x, y, last);
  if (!t) t = firstHolding(triangles, x, y);
  if (!t) return;
  triangle = t;
  notFound = false;
}
