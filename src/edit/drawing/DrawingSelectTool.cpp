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

struct ClickedObject {
  DrawingObject* object = nullptr;
  bool byCorner = false;  // a rectangle or oval taken by a corner within reach
};

// The object under a click: a line, else a text, else a shape by a corner within reach or by its outline.
ClickedObject clicked(int x, int y) {
  ClickedObject hit;
  bool found = false;
  if (mwDrawingKindShown(kDrawingLine)) seFindDrawingLineAtPoint(x, y, hit.object, found);
  if (!found && mwDrawingKindShown(kDrawingText)) seFindDrawingTextAtPoint(x, y, hit.object, found);
  if (!found && mwDrawingKindShown(kDrawingRectangle)) {
    Point3d handle;
    seFindDrawingShapeHandle(x, y, hit.object, handle, found, hit.byCorner);
    if (!hit.byCorner) seFindDrawingShapeAtPoint(x, y, hit.object, found);
  }
  if (!found) hit.object = nullptr;
  return hit;
}

}  // namespace

void mwSelectDrawingObjectsTool(MouseToolEvent event, int x, int y) {
  // A right click picks as a left one does, with no pop-up of its own; only the left button drags. The
  // second press of a double click would undo the first one's toggle.
  if ((event.button != 1 && event.button != 3) || event.doubleClick) return;
  if (!event.shift && !event.control) {
    seClearSelectedDrawingVertices(true);
    seClearSelectedDrawingLines(true);
    seClearSelectedDrawingShapes(true);
    seClearSelectedDrawingTexts(true);
  }
  if (event.button == 1 && inWaitForMouseDrag(0, -1, x, y, 1)) {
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
    } else if (const ClickedObject hit = clicked(x, y); hit.object) {
      // A whole object taken by Shift or Control still ends the vertex selection; a corner pick keeps it.
      if (!hit.byCorner) seClearSelectedDrawingVertices(true);
      toggle(*hit.object);
    }
  }
  ewUpdateXYZFBar();
  drRequestRedraw(0);
}
