/*
 * Moves drawing objects, single line vertices and shape handles with the mouse.
 * ewDragDrawingObjects tests the press against shape handles, then line vertices, then whole
 * objects, and the first hit decides the drag. Each drag runs inside mwFollowMouseWithXor, which
 * calls back to change the stored world coordinates while the figure is off the screen. The
 * figures of shapes and whole objects are drawn from the selection, so the selection is set before
 * tracking starts. Moves are applied as differences from the previous cursor point, and in a
 * vertex or object drag the project is marked modified if the end point differs from the start.
 */
#include "edit/drawing/DrawingDragging.h"

#include <vector>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "core/drawing/ArrowHeads.h"
#include "edit/drawing/DrawingCreation.h"
#include "edit/drawing/DrawingFeedback.h"
#include "edit/drawing/DrawingFinders.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/drawing/DrawingPainters.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/SelectedIds.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "edit/tools/EditSupport.h"
#include "edit/tools/ToolDispatch.h"
#include "wingui/draw/TrackWindow.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Handle and vertex drags start with this so that the dragged item ends up alone in the selection;
// a drag of whole objects keeps what was selected.
void clearDrawingSelection() {
  seClearSelectedDrawingVertices(true);
  seClearSelectedDrawingLines(true);
  seClearSelectedDrawingShapes(true);
  seClearSelectedDrawingTexts(true);
}

void translate(Point3d& p, const Point3d& by) { p.x += by.x, p.y += by.y, p.z += by.z; }

// The world point under the cursor; the coordinate across the screen of the plan, front and side
// views keeps the previous point's value. An oblique view has no such coordinate: there the line of
// sight meets the plane through the previous point that faces the viewer.
Point3d cursorPoint(int x, int y, const Point3d& previous) {
  Point3d world = previous;
  const int mode = maGetViewMode();
  if (mode != kViewPlan && mode != kViewFront && mode != kViewSide) {
    // The plane n . p + c = 0 holds the previous point when c is minus their dot product: with n =
    // (0, 0, -1) and previous z = 5, c is 5 and -5 + 5 = 0. If the line of sight misses the plane,
    // the previous point is returned and the object stays still for that move.
    const Point3d n = mwViewingDirection();
    if (!maScreenToPlane(x, y, n.x, n.y, n.z, -(n.x * previous.x + n.y * previous.y + n.z * previous.z), world))
      world = previous;
    return world;
  }
  maScreenToWorld({x, y}, &world);
  if (mode == kViewPlan)
    world.z = previous.z;
  else if (mode == kViewFront)
    world.y = previous.y;
  else
    world.x = previous.x;
  return world;
}

// A point of the object, so that the plane of motion of an oblique view passes through it.
Point3d drawingReferencePoint(const DrawingObject& object) {
  // A line without vertices has no point to offer, so a default point stands in and front() is not
  // called on an empty list.
  if (object.kind == kDrawingLine) return object.vertices.empty() ? Point3d{} : object.vertices.front().at;
  if (object.kind == kDrawingText) return object.anchor;
  return object.corners[0];
}

// The first line, text or shape under the press, in that order.
DrawingObject* objectAt(int x, int y) {
  // The order is a priority: a text is tried if no line was hit, a shape if neither was. Kinds
  // that are not shown are skipped, so a hidden object cannot be picked. The rectangle setting is
  // used for ovals too.
  DrawingObject* object = nullptr;
  bool found = false;
  if (mwDrawingKindShown(kDrawingLine)) seFindDrawingLineAtPoint(x, y, object, found);
  if (!found && mwDrawingKindShown(kDrawingText)) seFindDrawingTextAtPoint(x, y, object, found);
  if (!found && mwDrawingKindShown(kDrawingRectangle)) seFindDrawingShapeAtPoint(x, y, object, found);
  return found ? object : nullptr;
}

}  // namespace

// Changes coordinates and nothing else: the caller marks the project and asks for the redraw. It
// runs on each mouse move, so the offset is the step since the last move and not the whole
// distance.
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
  // Done before the view check, so the shape is left selected even when the reshape is refused.
  clearDrawingSelection();
  mwSetDrawingObjectSelected(shape, true);
  // The reshape rebuilds the corners from an upright pixel box of the current view. In a view with
  // other angles that box would not match the shape's plane, and the shape would be distorted.
  if (maGetObliqueTheta() != shape.theta || maGetObliqueAlpha() != shape.alpha) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING,
                      "The object must be in the plane in which it was created to drag the verticies.  Switch to "
                      "orthogonal plane view?",
                      &ok);
    if (ok) {
      maSetViewAngles(shape.theta, shape.alpha);
      FrameAllData(0, 0);
      // The view turned: what the 3D mesh and the contour labels show depends on it.
      edViewTurned();
      drRequestRedraw(0);
    }
    // Returns even after switching: the press and the handle belong to the old picture, so the
    // user has to press again.
    return;
  }
  if (corner)
    mwDragShapeCornerHandle(handle.x, handle.y, handle.z, shape, keepSquare);
  else
    mwDragShapeSideHandle(handle.x, handle.y, handle.z, shape);
}

void ewiDrawLineVertexBand(drTrackWindow& window, const DrawingObject& line, std::size_t vertex) {
  const std::vector<DrawingVertex>& v = line.vertices;
  const IntPoint2d at = maWorldToScreenRounded(v[vertex].at);
  window.beginXor(line.line.width, line.line.GetColor());
  // For vertex 0 the subtraction wraps round to the largest size_t, which the range check then
  // rejects, as it does the index past the last vertex.
  for (std::size_t neighbour : {vertex - 1, vertex + 1})
    if (neighbour < v.size()) {
      const IntPoint2d n = maWorldToScreenRounded(v[neighbour].at);
      window.xorLine(n.x, n.y, at.x, at.y);
    }
  window.endXor();
  // The head of this end only, when the arrow type puts one there.
  const bool first = vertex == 0, last = vertex + 1 == v.size();
  // These numbers are not the dialog's arrow kinds: here 1 is a head at the end, 2 at the start
  // and 4 at both. With type 1, dragging vertex 0 draws no head.
  const bool headHere = (first && (line.arrowType == 2 || line.arrowType == 4)) ||
                        (last && (line.arrowType == 1 || line.arrowType == 4));
  if (v.size() < 2 || !headHere) return;
  std::vector<Point3d> points;
  for (const DrawingVertex& p : v) points.push_back(p.at);
  Point3d start[kArrowHeadPoints], end[kArrowHeadPoints];
  const int built = mwComputeArrowheads(points.data(), static_cast<int>(points.size()), start, end, line.arrowType,
                                        line.arrowWidth, line.arrowLength);
  // The flags in built tell which heads were really computed; an array without its flag must not
  // be read. With at least two vertices, one vertex cannot be both first and last, so at most one
  // head is drawn.
  const bool startHead = first && (built & kBuiltStartHead), endHead = last && (built & kBuiltEndHead);
  if (!startHead && !endHead) return;
  window.beginXor(line.line.width, line.line.GetColor());
  mwXorArrowhead(window, startHead ? start : end);
  window.endXor();
}

void ewiDragLineVertex(DrawingObject& line, DrawingVertex& vertex) {
  clearDrawingSelection();
  seSelectedDrawingObjects(seDrawingKind::Vertex).Toggle(vertex.id, true);
  // The vertex must be an element of this line's own vector, as the index comes from its address.
  // Nothing may add or remove vertices during the drag, or the reference and the index would go
  // stale.
  const std::size_t index = static_cast<std::size_t>(&vertex - line.vertices.data());
  const Point3d pressed = vertex.at;
  // Starting from the vertex, not the cursor, makes the first move bring the vertex right under
  // the cursor.
  Point3d previous = vertex.at;
  mwFollowMouseWithXor([&](drTrackWindow& window) { ewiDrawLineVertexBand(window, line, index); },
                       [&](int x, int y) {
                         const Point3d now = cursorPoint(x, y, previous);
                         translate(vertex.at, {now.x - previous.x, now.y - previous.y, now.z - previous.z});
                         previous = now;
                       });
  // A vertex brought back to its starting point leaves the project unmarked, though the redraw is
  // still asked for.
  if (previous.x != pressed.x || previous.y != pressed.y || previous.z != pressed.z) setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
  seSetSelectionChanged(1);
}

bool ewDragDrawingObjects(int x, int y, bool control, bool& nothingPicked) {
  ewUpdateXYZFBar();
  drRequestRedraw(0);
  nothingPicked = false;
  DrawingObject* shape = nullptr;
  Point3d handle;
  bool found = false, isCorner = false;
  // Handles come before bodies because they lie on the objects: tested later, a press on a handle
  // would be taken as a press on the object itself.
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
      ewiDragLineVertex(*line, *vertex);
      return true;
    }
  }
  DrawingObject* picked = objectAt(x, y);
  if (!picked) {
    nothingPicked = true;
    return false;
  }
  // An unselected object joins the selection rather than replacing it, so everything selected
  // before moves along.
  if (!mwIsDrawingObjectSelected(*picked)) {
    mwSetDrawingObjectSelected(*picked, true);
    seSetSelectionChanged(1);
  }
  // Unlike the vertex drag, this starts from the cursor, at the object's own depth, so the object
  // keeps its distance from the cursor and does not jump.
  Point3d previous = cursorPoint(x, y, drawingReferencePoint(*picked));
  const Point3d pressed = previous;
  mwFollowMouseWithXor(
      [](drTrackWindow& window) {
        mwXorSelectedLines(window);
        mwXorSelectedRectOvals(window);
        mwXorSelectedTexts(window);
      },
      [&](int mx, int my) {
        const Point3d now = cursorPoint(mx, my, previous);
        mwTranslateSelectedDrawingObjects({now.x - previous.x, now.y - previous.y, now.z - previous.z});
        previous = now;
      });
  // A press and release without net movement still returns true, since an object was picked and no
  // box selection should follow.
  const bool moved = previous.x != pressed.x || previous.y != pressed.y || previous.z != pressed.z;
  if (moved) {
    setProjectModifiedFlags(PM_DATA, 1);
    // The texts show at their new place at once; the redraw asked for below brings the rest.
    mwRedrawSelectedTexts(false);
  }
  ewUpdateXYZFBar();
  drRequestRedraw(0);
  return true;
}
