#include "edit/drawing/DrawingSelectTool.h"

#include "edit/drawing/DrawingDragging.h"
#include "edit/drawing/DrawingFinders.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/SelectionInfo.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

void toggle(DrawingObject& object) { mwSetDrawingObjectSelected(object, !mwIsDrawingObjectSelected(object)); }

// The object under a click: a line, else a text, else a shape by a corner within reach or by its outline.
DrawingObject* clicked(int x, int y) {
  DrawingObject* object = nullptr;
  bool found = false;
  if (mwDrawingKindShown(kDrawingLine)) seFindDrawingLineAtPoint(x, y, object, found);
  if (!found && mwDrawingKindShown(kDrawingText)) seFindDrawingTextAtPoint(x, y, object, found);
  if (!found && mwDrawingKindShown(kDrawingRectangle)) {
    Point3d handle;
    bool corner = false;
    seFindDrawingShapeHandle(x, y, object, handle, found, corner);
    if (!corner) seFindDrawingShapeAtPoint(x, y, object, found);
  }
  return found ? object : nullptr;
}

}  // namespace

void mwSelectDrawingObjectsTool(MouseToolEvent event, int x, int y) {
  if (event.button != 1 || event.doubleClick) return;
  if (!event.shift && !event.control) {
    seClearSelectedDrawingVertices(true);
    seClearSelectedDrawingLines(true);
    seClearSelectedDrawingShapes(true);
    seClearSelectedDrawingTexts(true);
  }
  if (inWaitForMouseDrag(0, -1, x, y, 1)) {
    bool nothingPicked = false;
    if (!ewDragDrawingObjects(x, y, event.control != 0, nothingPicked) && nothingPicked) {
      ScreenRect box;
      seDragSelectDrawingObjects(inDragRectangle(x, y, box));
    }
  } else {
    DrawingVertex* vertex = nullptr;
    DrawingObject* line = nullptr;
    bool nearVertex = false;
    if (mwDrawingKindShown(kDrawingLine)) seFindClosestDrawingVertex(x, y, vertex, nearVertex, line);
    if (nearVertex) {
      bool nothingFound = false;
      sePickDrawingVertex(x, y, nothingFound);
    } else if (DrawingObject* object = clicked(x, y)) {
      toggle(*object);
    }
  }
  ewUpdateXYZFBar();
  drRequestRedraw(0);
}
