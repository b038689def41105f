#include "geom/mesh/display/MeshHighlights.h"

#include "core/drawing/DrawCallbacks.h"
#include "display/HighlightDrawing.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshDrawing.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/Attributes.h"

namespace {

constexpr int kHighlightWidth = 3;

}  // namespace

void dpHighlightMeshElement2D(const elementrec& element, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  dpSetLineStyle(0, mdGet2DMeshDispOpts().meshElement.width + 2);
  mdDrawElementOutline(element);
}

void dpHighlightMeshElement3D(const elementrec& element, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  dpSetLineStyle(0, kHighlightWidth);
  mdDraw3DElementEdges(element);
}

void dpHighlightMeshFace(const elementrec& element, int face, bool xorFlag) {
  const int count = elNumFaceNodes(&element, face);
  if (count < 3) return;
  dpHighlightScope highlight(xorFlag);
  dpSetLineStyle(0, kHighlightWidth);
  const noderec* first = elGetFaceNode(&element, face, 0);
  dpMoveTo(first->x, first->y, first->z);
  for (int k = 1; k <= count; ++k) {
    const noderec* n = elGetFaceNode(&element, face, k % count);
    dpDrawTo(n->x, n->y, n->z);
  }
}

void dpHighlight1DElement(const Point3d& first, const Point3d& second, bool xorFlag) {
  EDispAttLine line = mdGet1DMeshDispOpts().meshElement;
  if (!line.IsOn()) return;
  dpHighlightScope highlight(xorFlag);
  drColor background;
  drGetBackgroundColor(&background);
  line.SetColor(background);
  line.width += 2;
  dpSetDispAtt(line);
  drSetPointSize(line.width - 1);
  dpDrawLine(first, second);
}
