#include "edit/tools/TinTriangleEditing.h"

#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Lines.h"
#include "base/geom/Tolerance.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"

namespace {

double signedArea(const vertexrec& a, const vertexrec& b, const vertexrec& c) {
  return ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

bool centroidInOtherTriangle(const tinrec& tin, const tintrianglerec& triangle) {
  const double x = (triangle.corner[0]->x + triangle.corner[1]->x + triangle.corner[2]->x) / 3;
  const double y = (triangle.corner[0]->y + triangle.corner[1]->y + triangle.corner[2]->y) / 3;
  for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) {
    if (t == &triangle) continue;
    const Point3d a{t->corner[0]->x, t->corner[0]->y, 0}, b{t->corner[1]->x, t->corner[1]->y, 0},
        c{t->corner[2]->x, t->corner[2]->y, 0};
    if (gmPointInTriangle2DG(a, b, c, x, y)) return true;
  }
  return false;
}

void markEdited(tinrec& tin) {
  tin.contours.reset();
  tin.contourLabels.reset();
  tin.rebuildFlags = TIN_REBUILD_ALL;
}

}  // namespace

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
  triangle->corner[1] = area < 0 ? c : b;
  triangle->corner[2] = area < 0 ? b : c;
  if (centroidInOtherTriangle(tin, *triangle)) {
    trDeleteTriangle(tin.triangles, triangle);
    utMessage(MSG_ERROR, "error: overlapping triangles");
    return false;
  }
  trLinkTriangleToVertices(triangle);
  return true;
}

void etDeleteSelectedTriangles(tinrec& tin) {
  const std::vector<tintrianglerec*> selected = seSelectedTriangles();
  for (tintrianglerec* triangle : selected) trDeleteTriangleAndUnlink(tin.triangles, triangle);
  markEdited(tin);
}

bool etDeleteSelectedVertices(tinrec& tin, bool renumber) {
  const std::vector<vertexrec*> selected = seSelectedVertices();
  seClearSelectedVertices(true);
  for (vertexrec* vertex : selected) {
    while (vertex->triangleLinks) {
      tintrianglerec* triangle = vertex->triangleLinks->triangle;
      trDeleteTriangleAndUnlink(tin.triangles, triangle);
    }
  }
  for (vertexrec* vertex : selected) vrDeleteVertex(tin.vertices, vertex, VR_DELETE_DATASETS);
  if (renumber) vrNumberVertices(tin.vertices);
  markEdited(tin);
  return true;
}
