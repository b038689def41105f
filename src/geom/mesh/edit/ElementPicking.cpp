/*
 * Turns a click at a world point into an edit of the element under it. The point is first resolved
 * to an element, then, for a triangle, to its nearest side, and the triangle across that side
 * becomes the partner for a merge or a diagonal swap. Distances are measured in world units and
 * compared in pixels, so the reach of a click does not change with the zoom.
 */
#include "geom/mesh/edit/ElementPicking.h"

#include <cmath>

#include "base/Messages.h"
#include "base/geom/Lines.h"
#include "base/geom/Tolerance.h"
#include "base/progress/Progress.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/QuadSplitting.h"
#include "geom/mesh/edit/TriangleMerging.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr double kPickPixels = 8.0;

elementrec* elementAt(meshrec& mesh, double x, double y) {
  mehandle handle;
  bool notFound = true;
  meFindElementAtPoint(mesh.elements, &handle, x, y, &notFound);
  return notFound ? nullptr : handle.element;
}

}  // namespace

// The result is a corner position usable with elGetEdgeNeighbor, not a count of sides, since k
// advances by elNextCorner. On equal distances the side met first wins.
int meiPickedTriangleSide(const elementrec* triangle, double x, double y, double pixelsPerUnit) {
  int nearest = -1;
  double best = 0.0;
  for (int side = 0, k = 0; side < 3; ++side, k = elNextCorner(triangle, k)) {
    const noderec* a = triangle->nodes[k];
    const noderec* b = triangle->nodes[elNextCorner(triangle, k)];
    const double d = gmDistanceToSegment2D({a->x, a->y, 0.0}, {b->x, b->y, 0.0}, x, y, gmTolerance);
    if (nearest < 0 || d < best) nearest = k, best = d;
  }
  // The distance is rounded to whole pixels first: 0.52 units at 16 pixels per unit is 8.32,
  // rounds to 8 and is picked, while 0.55 units is 8.8, rounds to 9 and is not.
  if (nearest < 0 || std::round(best * pixelsPerUnit) > kPickPixels) return -1;
  const elementrec* across = elGetEdgeNeighbor(triangle, nearest);
  return across && elIsTriangle2D(across) ? nearest : -1;
}

bool meMergeTrianglesAtPoint(elementlisttype& list, meshrec& mesh, elementrec* triangle, double x, double y,
                             double pixelsPerUnit) {
  const int side = elIsTriangle2D(triangle) ? meiPickedTriangleSide(triangle, x, y, pixelsPerUnit) : -1;
  if (side < 0) {
    ouBeep();
    return false;
  }
  elementrec* partner = elGetEdgeNeighbor(triangle, side);
  int result = ME_MERGE_NOT_CONVEX;
  meiMergeTwoTriangles(&triangle, &partner, list, mesh, &result);
  if (result != ME_MERGED) ouBeep();
  if (result == ME_MERGE_MATERIALS_DIFFER) utMessage(MSG_WARNING, "Elements of different materials cannot be merged.");
  // Forgotten whatever the outcome, since a merge may have removed the element that the handle
  // names.
  meForgetRememberedHandle();
  return result == ME_MERGED;
}

bool meSwapEdgeAtPoint(meshrec& mesh, double x, double y, double pixelsPerUnit, bool activeIsElevation) {
  elementrec* triangle = elementAt(mesh, x, y);
  const int side = triangle && elIsTriangle2D(triangle) ? meiPickedTriangleSide(triangle, x, y, pixelsPerUnit) : -1;
  // Starts as refused, so a click without a usable side beeps and returns false by the same path
  // as a rejected swap.
  bool refused = true;
  if (side >= 0) meiSwapTriangleDiagonal(triangle, elGetEdgeNeighbor(triangle, side), &refused, activeIsElevation);
  if (refused) ouBeep();
  return !refused;
}

void meSplitOrMergeAtPoint(meshrec& mesh, double x, double y, double pixelsPerUnit) {
  if (!mesh.elements.head) return;
  EWaitCursor busy;
  busy.Begin();
  elementrec* element = elementAt(mesh, x, y);
  if (!element)
    ouBeep();
  else if (elIsTriangle2D(element))
    meMergeTrianglesAtPoint(mesh.elements, mesh, element, x, y, pixelsPerUnit);
  else if (meSplitQuadrilateral(mesh.elements, mesh, element, false))
    meForgetRememberedHandle();
}
