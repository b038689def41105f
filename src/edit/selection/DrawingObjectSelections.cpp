/*
 * Keeps one id list and one optional highlight for each drawing kind, in two arrays indexed by the
 * enum's value. The four public clears share one helper that pairs the list with its highlight. A
 * further kind needs both arrays enlarged.
 */
#include "edit/selection/DrawingObjectSelections.h"

#include <utility>

namespace {

seSelectedIds selections[4];
seIdHighlight installedDrawingObjectHighlights[4];

void clear(seDrawingKind kind, bool noDraw) {
  const seIdHighlight& installed = installedDrawingObjectHighlights[static_cast<int>(kind)];
  // A kind with no highlight gets an empty function, so the clearing code has something it can
  // call.
  seClearSelectedIds(seSelectedDrawingObjects(kind), noDraw, installed ? installed : [](int) {});
}

}  // namespace

seSelectedIds& seSelectedDrawingObjects(seDrawingKind kind) { return selections[static_cast<int>(kind)]; }

void seSetDrawingObjectHighlight(seDrawingKind kind, seIdHighlight highlight) {
  installedDrawingObjectHighlights[static_cast<int>(kind)] = std::move(highlight);
}

void seClearSelectedDrawingLines(bool noDraw) { clear(seDrawingKind::Line, noDraw); }
void seClearSelectedDrawingVertices(bool noDraw) { clear(seDrawingKind::Vertex, noDraw); }
void seClearSelectedDrawingShapes(bool noDraw) { clear(seDrawingKind::Shape, noDraw); }
void seClearSelectedDrawingTexts(bool noDraw) { clear(seDrawingKind::Text, noDraw); }
