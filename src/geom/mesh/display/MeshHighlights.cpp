/*
 * Draws highlight marks over mesh elements through the drawing callbacks. Every entry point opens
 * a dpHighlightScope before it draws, and the highlight lasts until that scope ends on return. The
 * two 3D entry points share fillFace, and the one for a whole element first passes its faces
 * through faceOnSurface.
 */
#include "geom/mesh/display/MeshHighlights.h"

#include "core/drawing/DrawCallbacks.h"
#include "display/HighlightDrawing.h"
#include "geom/mesh/BoundaryFacing.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshDrawing.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/Attributes.h"

namespace {

// The face filled through its three or four nodes.
void fillFace(const elementrec& element, int face) {
  const int count = elNumFaceNodes(&element, face);
  // Fewer than three nodes enclose no area. The corner array holds four, so no face may report
  // more than that.
  if (count < 3) return;
  Point3d corners[4];
  for (int k = 0; k < count; ++k) {
    const noderec* n = elGetFaceNode(&element, face, k);
    if (!n) return;
    corners[k] = {n->x, n->y, n->z};
  }
  dpDrawFacet(count, corners, nullptr, 0, nullptr, 0, 1);
}

// Only faces the viewer sees are filled: the back face over the front one would take the
// exclusive-or highlight off again.
bool faceOnSurface(const elementrec& element, int face) {
  // A hidden neighbour counts as no neighbour, so the face against it is filled as if it lay on
  // the mesh boundary.
  const elementrec* neighbour = elGetAdjacentElement(&element, face);
  return (!neighbour || !(neighbour->flags & ELEMENT_SHOWN)) && bdFaceFacesViewer(&element, face);
}

}  // namespace

void dpHighlightMeshElement2D(const elementrec& element, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  dpSetLineStyle(0, mdGet2DMeshDispOpts().meshElement.width + 2);
  mdDrawElementOutline(element);
}

void dpHighlightMeshElement3D(const elementrec& element, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  for (int f = 0; f < elNumFaces(&element); ++f)
    if (faceOnSurface(element, f)) fillFace(element, f);
}

void dpHighlightMeshFace(const elementrec& element, int face, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  fillFace(element, face);
}

void dpHighlight1DElement(const Point3d& first, const Point3d& second, bool xorFlag) {
  const EDispAttLine& line = mdGet1DMeshDispOpts().meshElement;
  // Tested before the scope opens, so a line that is off changes no drawing state.
  if (!line.IsOn()) return;
  dpHighlightScope highlight(xorFlag);
  dpSetBackgroundHighlightLine(line);
  dpDrawLine(first, second);
}
