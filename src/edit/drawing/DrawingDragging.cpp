#include "edit/drawing/DrawingDragging.h"

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/drawing/DrawingCreation.h"
#include "edit/drawing/DrawingFinders.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/SelectedIds.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "edit/tools/EditSupport.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

void clearDrawingSelection() {
  seClearSelectedDrawingVertices(true);
  seClearSelectedDrawingLines(true);
  seClearSelectedDrawingShapes(true);
  seClearSelectedDrawingTexts(true);
}

void translate(Point3d& p, const Point3d& by) { p.x += by.x, p.y += by.y, p.z += by.z; }

// The world point under the cursor; the coordinate across the screen of the plan, front and side
// views keeps the previous point's value.
Point3d cursorPoint(int x, int y, const Point3d& previous) {
  Point3d world = previous;
  maScreenToWorld({x, y}, &world);
  switch (maGetViewMode()) {
    case kViewPlan: world.z = previous.z; break;
    case kViewFront: world.y = previous.y; break;
    case kViewSide: world.x = previous.x; break;
    default: break;
  }
  return world;
}

// The first line, text or shape under the press, in that order.
DrawingObject* objectAt(int x, int y) {
  DrawingObject* object = nullptr;
  bool found = false;
  if (mwDrawingKindShown(kDrawingLine)) seFindDrawingLineAtPoint(x, y, object, found);
  if (!found && mwDrawingKindShown(kDrawingText)) seFindDrawingTextAtPoint(x, y, object, found);
  if (!found && mwDrawingKindShown(kDrawingRectangle)) seFindDrawingShapeAtPoint(x, y, object, found);
  return found ? object : nullptr;
}

}  // namespace

void mwTranslateSelectedDrawingObjects(const Point3d& by) {
  for (const auto& line : mwDrawingList(DrawingListKind::Lines))
    if (mwIsDrawingObjectSelected(*line))
      for (DrawingVertex& v : line->vertices) translate(v.at, by);
  for (const auto& shape : mwDrawingList(DrawingListKind::Shapes))
    if (mwIsDrawingObjectSelected(*shape))
      for (Point3d& corner : shape->corners) translate(corner, by);
  for (const auto& text : mwDrawingList(DrawingListKind::Texts))
    if (mwIsDrawingObjectSelected(*text)) translate(text->anchor, by);
}

void ewiDragShapeCorner(const Point3d& handle, DrawingObject& shape, bool corner, bool keepSquare) {
  clearDrawingSelection();
  mwSetDrawingObjectSelected(shape, true);
  if (maGetObliqueTheta() != shape.theta || maGetObliqueAlpha() != shape.alpha) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING,
                      "The object must be in the plane in which it was created to drag the verticies.  Switch to "
                      "orthogonal plane view?",
                      &ok);
    if (ok) {
      maSetViewAngles(shape.theta, shape.alpha);
      FrameAllData(0, 0);
      drRequestRedraw(0);
    }
    return;
  }
  if (corner)
    mwDragShapeCornerHandle(handle.x, handle.y, handle.z, shape, keepSquare);
  else
    mwDragShapeSideHandle(handle.x, handle.y, handle.z, shape);
}

void ewiDragLineVertex(DrawingVertex& vertex) {
  clearDrawingSelection();
  seSelectedDrawingObjects(seDrawingKind::Vertex).Toggle(vertex.id, true);
  Point3d previous = vertex.at;
  edFollowMouse([&](int x, int y) {
    const Point3d now = cursorPoint(x, y, previous);
    translate(vertex.at, {now.x - previous.x, now.y - previous.y, now.z - previous.z});
    previous = now;
    drRequestRedraw(0);
  });
  setProjectModifiedFlags(PM_DATA, 1);
  seSetSelectionChanged(1);
}

bool ewDragDrawingObjects(int x, int y, bool control, bool& nothingPicked) {
  ewUpdateXYZFBar();
  drRequestRedraw(0);
  nothingPicked = false;
  DrawingObject* shape = nullptr;
  Point3d handle;
  bool found = false, isCorner = false;
  if (mwDrawingKindShown(kDrawingRectangle)) seFindDrawingShapeHandle(x, y, shape, handle, found, isCorner);
  if (found) {
    ewiDragShapeCorner(handle, *shape, isCorner, control);
    return true;
  }
  if (mwDrawingKindShown(kDrawingLine)) {
    DrawingVertex* vertex = nullptr;
    DrawingObject* line = nullptr;
    seFindClosestDrawingVertex(x, y, vertex, found, line);
    if (found) {
      ewiDragLineVertex(*vertex);
      return true;
    }
  }
  DrawingObject* picked = objectAt(x, y);
  if (!picked) {
    nothingPicked = true;
    return false;
  }
  if (!mwIsDrawingObjectSelected(*picked)) {
    mwSetDrawingObjectSelected(*picked, true);
    seSetSelectionChanged(1);
  }
  Point3d previous;
  maScreenToWorld({x, y}, &previous);
  const Point3d pressed = previous;
  edFollowMouse([&](int mx, int my) {
    const Point3d now = cursorPoint(mx, my, previous);
    mwTranslateSelectedDrawingObjects({now.x - previous.x, now.y - previous.y, now.z - previous.z});
    previous = now;
    drRequestRedraw(0);
  });
  const bool moved = previous.x != pressed.x || previous.y != pressed.y || previous.z != pressed.z;
  if (moved) setProjectModifiedFlags(PM_DATA, 1);
  ewUpdateXYZFBar();
  drRequestRedraw(0);
  return true;
}
