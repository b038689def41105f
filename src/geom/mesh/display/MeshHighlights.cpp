#include "geom/mesh/display/MeshHighlights.h"

#include "display/DrawCallbacks.h"
#include "display/HighlightDrawing.h"
#include "geom/mesh/display/MeshDrawing.h"

namespace {

constexpr int kHighlightWidth = 3;

}  // namespace

void dpHighlight2DElement(const elementrec& element, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  dpSetLineStyle(0, kHighlightWidth);
  mdDrawElementOutline(element);
}

void dpHighlight3DElement(const elementrec& element, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  dpSetLineStyle(0, kHighlightWidth);
  mdDraw3DElementEdges(element);
}
