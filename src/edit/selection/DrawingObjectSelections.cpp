#include "edit/selection/DrawingObjectSelections.h"

#include "edit/selection/DrawingObjectPicking.h"
#include "edit/selection/SelectedIds.h"

namespace {

seSelectedIds selections[4];

seIdHighlight highlightOf(seDrawingKind kind) {
  switch (kind) {
    case seDrawingKind::Line:
      return [](int id) { dpHighlightDrawingLine(id, true); };
    case seDrawingKind::Vertex:
      return [](int id) { dpHighlightDrawingVertex(id, true); };
    case seDrawingKind::Shape:
      return [](int id) { dpHighlightDrawingShape(id, true); };
    default:
      return [](int id) { dpHighlightDrawingText(id); };
  }
}

void clear(seDrawingKind kind, bool noDraw) {
  seClearSelectedIds(seSelectedDrawingObjects(kind), noDraw, highlightOf(kind));
}

}  // namespace

seSelectedIds& seSelectedDrawingObjects(seDrawingKind kind) { return selections[static_cast<int>(kind)]; }

void seClearSelectedDrawingLines(bool noDraw) { clear(seDrawingKind::Line, noDraw); }
void seClearSelectedDrawingVertices(bool noDraw) { clear(seDrawingKind::Vertex, noDraw); }
void seClearSelectedDrawingShapes(bool noDraw) { clear(seDrawingKind::Shape, noDraw); }
void seClearSelectedDrawingTexts(bool noDraw) { clear(seDrawingKind::Text, noDraw); }
