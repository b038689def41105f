#include "geom/scatter/interp/TrianglePick.h"

#include "base/geom/Lines.h"
#include "core/view/ViewTransform.h"
#include "geom/scatter/interp/ClosestPoints.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

Point3d at(const vertexrec* v) { return {v->x, v->y, v->z}; }

}  // namespace

void inFindTriangleAtPoint(vertexlistrec& vertices, trianglelistrec& triangles, const IntPoint2d& cursor,
                           tintrianglerec*& triangle, double& x, double& y, bool& notFound) {
  triangle = nullptr;
  notFound = true;
  Point3d world;
  if (maScreenToWorld(cursor, &world) != 0) return;
  x = world.x;
  y = world.y;
  closestrec nearest[2];
  iniSetEmpty(nearest, 2);
  iniResetSearchMarks(vertices);
  // The walk starts from the list's own first triangle: a start left by an earlier search may lie in
  // another TIN or in triangles freed since. Nothing is left behind for the next search either.
  iniClearSearchStart();
  const int found = iniFindClosestLocal(triangles, vertices, x, y, 1, nearest, -1);
  iniClearSearchStart();
  if (found < 1 || !nearest[0].vertex) return;
  for (const trianglelinkrec* link = nearest[0].vertex->triangleLinks; link; link = link->next) {
    const tintrianglerec* t = link->triangle;
    if (gmPointInTriangle2DG(at(t->corner[0]), at(t->corner[1]), at(t->corner[2]), x, y)) {
      triangle = link->triangle;
      notFound = false;
      return;
    }
  }
}
