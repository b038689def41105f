/*
 * Shows an edit at once by finding the TIN that a vertex list belongs to, drawing or erasing with
 * that TIN's settings, and flushing. When neither an owner nor an active TIN exists, the routines
 * return without drawing.
 */
#include "geom/tin/TinEditDrawing.h"

#include "core/drawing/DrawCallbacks.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayLists.h"
#include "geom/tin/TinTriangleRedraw.h"
#include "wingui/draw/Primitives2D.h"

namespace {

// Ownership is decided by the address of the list, not its contents, so a temporary list matches
// no TIN and falls through to the active one, which may be null.
const tinrec* ownerOf(const vertexlistrec& vertices) {
  for (tinrec* tin : tnGetTins())
    if (&tin->vertices == &vertices) return tin;
  return tnGetActiveTin();
}

tintrianglelist present(std::initializer_list<const tintrianglerec*> triangles) {
  tintrianglelist list;
  for (const tintrianglerec* t : triangles)
    if (t) list.push_back(t);
  return list;
}

}  // namespace

void tnDrawEditedTriangles(vertexlistrec& vertices, const std::vector<const tintrianglerec*>& triangles) {
  const tinrec* owner = ownerOf(vertices);
  if (!owner) return;
  dpDrawTinTriangles(*owner, triangles);
  drFlush();
}

void tnDrawEditedTriangles(vertexlistrec& vertices, std::initializer_list<const tintrianglerec*> triangles) {
  // The filtered list selects the vector overload, so this does not call itself.
  tnDrawEditedTriangles(vertices, present(triangles));
}

void tnEraseEditedTriangles(vertexlistrec& vertices, std::initializer_list<const tintrianglerec*> triangles) {
  const tinrec* owner = ownerOf(vertices);
  if (!owner) return;
  dpEraseTinTriangles(*owner, present(triangles));
  drFlush();
}

void tnDrawEditedSegment(vertexlistrec& vertices, const vertexrec* a, const vertexrec* b, bool withPoints) {
  const tinrec* owner = ownerOf(vertices);
  if (!owner) return;
  dpSetColor(tnGetTinMaterialColor(*owner));
  dpDrawLine({a->x, a->y, a->z}, {b->x, b->y, b->z});
  if (withPoints) {
    dpDrawPoint(a->x, a->y, a->z, 0);
    dpDrawPoint(b->x, b->y, b->z, 0);
  }
  drFlush();
}
