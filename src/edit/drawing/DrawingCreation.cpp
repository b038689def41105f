/*
 * Turns mouse presses into lines, rectangles, ovals and texts, reshapes boxes by their handles,
 * and hooks these tools into the program at start-up. A press comes from the tool dispatch to
 * creationTool, which picks the creating routine; pixels then become world points through
 * mwScreenToDrawingPoint, on a plane through the middle of the data. New objects go into the
 * shared drawing lists, and changed() then marks the project modified and asks for a redraw.
 * Reshaping works on a pixel box and rebuilds the four corners from it, so the corner order set by
 * placeCorners must hold for the handle routines.
 */
#include "edit/drawing/DrawingCreation.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/prefs/SettingsLoader.h"
#include "core/project/DataPresence.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "core/shell/ToolIds.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/drawing/DrawingAttributes.h"
#include "edit/drawing/DrawingFeedback.h"
#include "edit/drawing/DrawingFinders.h"
#include "edit/drawing/DrawingHighlights.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/drawing/DrawingPainters.h"
#include "edit/drawing/DrawingSelectTool.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/EditSupport.h"
#include "edit/tools/ToolDispatch.h"
#include "platform/UserInterface.h"
#include "wingui/draw/RubberTracking.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { CMD_MOVE_TO_FRONT = 37839, CMD_MOVE_TO_BACK = 37840, CMD_SHUFFLE_UP = 37841, CMD_SHUFFLE_DOWN = 37843 };
constexpr int kStatusPrompt = 1;

// Call it once the object has its final geometry: the redraw shows whatever the lists then hold.
void changed() {
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

// Takes single presses of button 1. The tools track the rest of the gesture themselves, so a
// double click passed on here would start a second object.
void creationTool(int tool, MouseToolEvent event, int x, int y) {
  if (event.button != 1 || event.doubleClick) return;
  if (tool == kToolCreateLine)
    mwCreateLine(x, y);
  else if (tool == kToolCreateText)
    mwCreateText(x, y);
  else
    mwCreateRectOval(tool, x, y);
}

// Compares each axis on its own, in world units. The slack absorbs rounding between a handle point
// and the same point worked out again from the corners.
bool near(const Point3d& a, double x, double y, double z) {
  return std::abs(a.x - x) <= 1e-6 && std::abs(a.y - y) <= 1e-6 && std::abs(a.z - z) <= 1e-6;
}

// The box edges that move: each of left, top, right, bottom follows the cursor or stays.
struct MovingEdges {
  bool left = false, top = false, right = false, bottom = false;
};

// Writes the corners as (left, top), (left, bottom), (right, bottom), (right, top). A box with
// left 10, top 20, right 50, bottom 80 gives (10,20), (10,80), (50,80), (50,20). The handle tables
// below index corners and sides by this order.
void placeCorners(DrawingObject& shape, const ScreenRect& box) {
  const IntPoint2d corners[4] = {{box.left, box.top}, {box.left, box.bottom}, {box.right, box.bottom},
                                 {box.right, box.top}};
  double depth = 0;
  for (int k = 0; k < 4; ++k) mwScreenToDrawingPoint(corners[k].x, corners[k].y, shape.corners[k], depth);
}

// The shape's box in pixels follows the mouse by its moving edges until the button is released.
void reshape(DrawingObject& shape, MovingEdges edges, bool keepSquare) {
  // Corners 0 and 2 are diagonally opposite, so these two give all four edges of the box.
  const IntPoint2d first = maWorldToScreenRounded(shape.corners[0]), third = maWorldToScreenRounded(shape.corners[2]);
  const ScreenRect start{first.x, first.y, third.x, third.y};
  ScreenRect box = start;
  // The band is drawn from the corners, so they follow the mouse; a drag that ends where it began gets
  // them back as they were, not moved onto the pixel lattice and the current drawing depth.
  Point3d before[4];
  std::copy(std::begin(shape.corners), std::end(shape.corners), before);
  // The feedback draws selected shapes, so the shape must be selected before the drag or the user
  // sees no outline.
  mwFollowMouseWithXor(mwXorSelectedRectOvals, [&](int x, int y) {
    IntPoint2d at{x, y};
    // With alpha at 90 the pixel is snapped here. In other views mwScreenToDrawingPoint snaps the
    // world point instead.
    if (maGetObliqueAlpha() == 90) {
      Point3d snapped;
      maSnapScreenPoint(at, &snapped);
    }
    if (edges.left) box.left = at.x;
    if (edges.right) box.right = at.x;
    if (edges.top) box.top = at.y;
    if (edges.bottom) box.bottom = at.y;
    // The smaller extent wins and the fixed edges stay put. With left and top fixed at 100 and the
    // cursor at (160, 140), side is 40 and the corner lands on (140, 140). The sign keeps the box
    // on the cursor's side after a crossing: at (60, 130), side is 30 and right becomes 70. Moving
    // edges are read afresh from the cursor on each move, so the trimming does not add up.
    if (keepSquare) {
      const int side = std::min(std::abs(box.right - box.left), std::abs(box.bottom - box.top));
      if (edges.left) box.left = box.right + (box.left < box.right ? -side : side);
      if (edges.right) box.right = box.left + (box.right < box.left ? -side : side);
      if (edges.top) box.top = box.bottom + (box.top < box.bottom ? -side : side);
      if (edges.bottom) box.bottom = box.top + (box.bottom < box.top ? -side : side);
    }
    placeCorners(shape, box);
  });
  // The test is on pixels, and this way out leaves the project unmarked.
  if (box.left == start.left && box.top == start.top && box.right == start.right && box.bottom == start.bottom) {
    std::copy(std::begin(before), std::end(before), shape.corners);
    return;
  }
  // An edge may have been dragged past its opposite: left moved to 260 with right at 240 becomes
  // left 240, right 260. Without this the corners would be stored out of creation order, and the
  // next handle drag would move the wrong edges.
  ScreenRect normal{std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
                    std::max(box.top, box.bottom)};
  placeCorners(shape, normal);
  changed();
}

}  // namespace

// Subtracting two transformed points cancels the view's shift, and dividing by the length removes
// its scale. If both points coincide there is nothing to divide by, and (0, 0, -1) is returned.
Point3d mwViewingDirection() {
  Point3d nearEnd{0.0, 0.0, 0.0}, farEnd{0.0, 0.0, -1.0};
  maViewToWorld(nearEnd);
  maViewToWorld(farEnd);
  const Point3d d{farEnd.x - nearEnd.x, farEnd.y - nearEnd.y, farEnd.z - nearEnd.z};
  const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return length > 0 ? Point3d{d.x / length, d.y / length, d.z / length} : Point3d{0.0, 0.0, -1.0};
}

// The result has two meanings: a plain coordinate in the side, front and plan views, a plane
// constant in the others. Looking along (0, 0, -1) at data with z from 0 to 10, the constant is
// -(-1 * 10) / 2 = 5, and the plane -z + 5 = 0 lies at z = 5.
double mwGetDefaultDrawingDepth() {
  double low[3], high[3];
  GetDataExtents(&low[0], &low[1], &low[2], &high[0], &high[1], &high[2]);
  switch (maGetViewMode()) {
    case kViewSide: return (low[0] + high[0]) / 2;
    case kViewFront: return (low[1] + high[1]) / 2;
    case kViewPlan: return (low[2] + high[2]) / 2;
    default: {
      const Point3d d = mwViewingDirection();
      return -(d.x * (low[0] + high[0]) + d.y * (low[1] + high[1]) + d.z * (low[2] + high[2])) / 2;
    }
  }
}

// The depth is worked out anew on each call from the current data extents. In the three axis views
// the conversion runs first and the coordinate along the view is then overwritten with that depth.
void mwScreenToDrawingPoint(int x, int y, Point3d& world, double& depth) {
  depth = mwGetDefaultDrawingDepth();
  switch (maGetViewMode()) {
    case kViewPlan: maScreenToWorld({x, y}, &world), world.z = depth; break;
    case kViewFront: maScreenToWorld({x, y}, &world), world.y = depth; break;
    case kViewSide: maScreenToWorld({x, y}, &world), world.x = depth; break;
    default: {
      const Point3d d = mwViewingDirection();
      maScreenToPlane(x, y, d.x, d.y, d.z, depth, world);
      // The screen snap works on plan-like views only; an oblique point snaps in world space.
      unsigned char snapOn = 0;
      double spacing = 0;
      maGetSnapSettings(&snapOn, &spacing);
      // The check on spacing keeps the division from meeting zero. With spacing 10, a coordinate
      // of 23.7 becomes 20 and 26 becomes 30.
      if (snapOn && spacing > 0)
        for (double* c : {&world.x, &world.y, &world.z}) *c = std::round(*c / spacing) * spacing;
      break;
    }
  }
}

void mwCreateRectOval(int tool, int x, int y) {
  // A click makes no box: an object of no size could be neither seen nor picked.
  if (!inWaitForMouseDrag(0, -1, x, y, 1)) return;
  ScreenRect box;
  inDragRectangle(x, y, box);
  DrawingObject& shape = mwAddDrawingObject(tool == kToolCreateOval ? kDrawingOval : kDrawingRectangle);
  placeCorners(shape, box);
  // The view angles are kept with the shape because its corners form an upright box on the screen
  // in this view; ewiDragShapeCorner compares them before it allows a reshape.
  shape.theta = maGetObliqueTheta();
  shape.alpha = maGetObliqueAlpha();
  changed();
}

std::vector<DrawingVertex> mwiCreateMapLine(int& count, int x, int y) {
  userInterface().setStatusBarMessage(
      "Input polyline, double click to end, backspace to backup one vertex, shift to drag polyline, ESC to abort",
      kStatusPrompt);
  std::vector<IntPoint2d> points{{x, y}};
  // A result of 1 is the one taken as a finished polyline; with any other the list stays empty and
  // count comes back 0.
  const bool ended = drTrackRubberPolyline(&points, 0) == 1;
  userInterface().clearStatusBarMessage();
  std::vector<DrawingVertex> vertices;
  if (ended) {
    double depth = 0;
    for (const IntPoint2d& p : points) {
      DrawingVertex vertex;
      mwScreenToDrawingPoint(p.x, p.y, vertex.at, depth);
      vertices.push_back(vertex);
    }
  }
  count = static_cast<int>(vertices.size());
  return vertices;
}

void mwCreateLine(int x, int y) {
  int count = 0;
  std::vector<DrawingVertex> vertices = mwiCreateMapLine(count, x, y);
  // An aborted polyline adds nothing: a line without vertices would be invisible and unpickable.
  if (count == 0) return;
  mwAddDrawingObject(kDrawingLine).vertices = std::move(vertices);
  changed();
}

// The handle must be one of the shape's corners: when the first three do not match, the fourth is
// assumed without a test. Corner 2 moves right and bottom, which leaves corner 0 where it is.
void mwDragShapeCornerHandle(double x, double y, double z, DrawingObject& shape, bool keepSquare) {
  int corner = 3;
  for (int k = 0; k < 3; ++k)
    if (near(shape.corners[k], x, y, z)) {
      corner = k;
      break;
    }
  // Corners in creation order: (left, top), (left, bottom), (right, bottom), (right, top).
  const MovingEdges edges[4] = {{true, true, false, false},
                                {true, false, false, true},
                                {false, false, true, true},
                                {false, true, true, false}};
  reshape(shape, edges[corner], keepSquare);
}

void mwDragShapeSideHandle(double x, double y, double z, DrawingObject& shape) {
  // Sides from each corner to the next: left, bottom, right, top.
  const MovingEdges edges[4] = {{true, false, false, false},
                                {false, false, false, true},
                                {false, false, true, false},
                                {false, true, false, false}};
  // The modulo closes the ring: k = 3 pairs corner 3 with corner 0, the top side. A handle that
  // matches no side middle changes nothing.
  for (int k = 0; k < 4; ++k) {
    const Point3d& a = shape.corners[k];
    const Point3d& b = shape.corners[(k + 1) % 4];
    if (near({(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}, x, y, z)) return reshape(shape, edges[k], false);
  }
}

void mwCreateText(int x, int y) {
  // The dialog edits every selected text: only the new one may be selected while it runs.
  seClearSelectedDrawingTexts(true);
  DrawingObject& text = mwAddDrawingObject(kDrawingText);
  text.text = "text";
  double depth = 0;
  // The anchor must be set before the dialog runs, since the text is already in the list and may
  // be drawn.
  mwScreenToDrawingPoint(x, y, text.anchor, depth);
  mwSetDrawingObjectSelected(text, true);
  // The dialog's answer is not looked at, so the new text stays in the list after Cancel too.
  mwEditTextAttributes();
  mwSetDrawingObjectSelected(text, false);
  changed();
}

void mwInstallDrawingTools() {
  // Uses the same mode as a settings reset, so defaults exist before a tool can create an object.
  mwInitDrawingDefaults(2);
  mwRegisterDrawingExtents();
  mwInstallDrawingPainters();
  mwInstallDrawingHighlights();
  edAddModuleToolHandler({kToolSelectDrawingObjects}, [](int, MouseToolEvent event, int x, int y) {
    mwSelectDrawingObjectsTool(event, x, y);
  });
  edAddModuleToolHandler({kToolCreateLine, kToolCreateRectangle, kToolCreateOval, kToolCreateText}, creationTool);
  const std::pair<int, void (*)()> orders[] = {{CMD_MOVE_TO_FRONT, mwMoveToFront},
                                               {CMD_MOVE_TO_BACK, mwMoveToBack},
                                               {CMD_SHUFFLE_UP, mwShuffleUp},
                                               {CMD_SHUFFLE_DOWN, mwShuffleDown}};
  for (const auto& [id, reorder] : orders)
    cmSetCommandHandler(id, [reorder = reorder] {
      // The order of the objects is saved as project data here: each of these commands marks the
      // project modified and redraws.
      reorder();
      changed();
    });
  seSetPolySelection(kToolSelectDrawingObjects, seSelectDrawingObjectsInPoly);
  seSetToolSelectAll(kToolSelectDrawingObjects, mwSelectAllDrawingObjects);
  ewAddSelectionInfoBuilder(mwDrawingSelectionInfo);
  // Vertices are deleted first, while the lines that hold them are all still in the list.
  seSetDrawingSelectionDeletion([] {
    mwDeleteSelectedVertices();
    mwDeleteSelectedLines();
    mwDeleteSelectedRectOvals();
    mwDeleteSelectedTexts();
  });
  // The loader reads (0), writes (1) or resets (2) the settings of every module.
  SetSettingsGroupExchange(SettingsGroup::DrawingObjects, [](int mode) {
    // Any mode other than 0 and 1 is treated as a reset.
    if (mode == 1)
      mwExchangeDrawingDefaults(true);
    else
      mwInitDrawingDefaults(mode == 0 ? 0 : 2);
  });
  daRegisterDeletion(DeletionStep::DrawingObjects, [](int) { mwFreeAllDrawingObjects(); });
  // One object in any of the three lists is enough to count as data.
  daRegisterDataPresence([] {
    for (DrawingListKind which : {DrawingListKind::Lines, DrawingListKind::Shapes, DrawingListKind::Texts})
      if (!mwDrawingList(which).empty()) return true;
    return false;
  });
}
