#include "edit/drawing/DrawingCreation.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/drawing/DrawingAttributes.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/drawing/DrawingPainters.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/tools/ToolDispatch.h"
#include "platform/UserInterface.h"
#include "wingui/draw/RubberTracking.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { kToolCreateLine = 0x8A08, kToolCreateRectangle = 0x8A09, kToolCreateOval = 0x8A0A, kToolCreateText = 0x8A0B };
enum { CMD_MOVE_TO_FRONT = 37839, CMD_MOVE_TO_BACK = 37840, CMD_SHUFFLE_UP = 37841, CMD_SHUFFLE_DOWN = 37843 };
constexpr int kStatusPrompt = 1;

void changed() {
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

void creationTool(int tool, MouseToolEvent event, int x, int y) {
  if (event.button != 1 || event.doubleClick) return;
  if (tool == kToolCreateLine)
    mwCreateLine(x, y);
  else if (tool == kToolCreateText)
    mwCreateText(x, y);
  else
    mwCreateRectOval(tool, x, y);
}

}  // namespace

double mwGetDefaultDrawingDepth() {
  double low[3], high[3];
  GetDataExtents(&low[0], &low[1], &low[2], &high[0], &high[1], &high[2]);
  switch (maGetViewMode()) {
    case kViewSide: return (low[0] + high[0]) / 2;
    case kViewFront: return (low[1] + high[1]) / 2;
    default: return (low[2] + high[2]) / 2;
  }
}

void mwScreenToDrawingPoint(int x, int y, Point3d& world, double& depth) {
  depth = mwGetDefaultDrawingDepth();
  maScreenToWorld({x, y}, &world);
  switch (maGetViewMode()) {
    case kViewPlan: world.z = depth; break;
    case kViewFront: world.y = depth; break;
    case kViewSide: world.x = depth; break;
    default: break;
  }
}

void mwCreateRectOval(int tool, int x, int y) {
  // A click makes no box: an object of no size could be neither seen nor picked.
  if (!inWaitForMouseDrag(0, -1, x, y, 1)) return;
  ScreenRect box;
  inDragRectangle(x, y, box);
  DrawingObject& shape = mwAddDrawingObject(tool == kToolCreateOval ? kDrawingOval : kDrawingRectangle);
  const IntPoint2d corners[4] = {{box.left, box.top}, {box.left, box.bottom}, {box.right, box.bottom},
                                 {box.right, box.top}};
  double depth = 0;
  for (int k = 0; k < 4; ++k) mwScreenToDrawingPoint(corners[k].x, corners[k].y, shape.corners[k], depth);
  shape.theta = maGetObliqueTheta();
  shape.alpha = maGetObliqueAlpha();
  changed();
}

void mwCreateLine(int x, int y) {
  userInterface().setStatusBarMessage(
      "Input polyline, double click to end, backspace to backup one vertex, shift to drag polyline, ESC to abort",
      kStatusPrompt);
  std::vector<IntPoint2d> points{{x, y}};
  const bool ended = drTrackRubberPolyline(&points, 0) == 1;
  userInterface().clearStatusBarMessage();
  // An aborted polyline adds nothing: a line without vertices would be invisible and unpickable.
  if (!ended || points.empty()) return;
  DrawingObject& line = mwAddDrawingObject(kDrawingLine);
  double depth = 0;
  for (const IntPoint2d& p : points) {
    DrawingVertex vertex;
    mwScreenToDrawingPoint(p.x, p.y, vertex.at, depth);
    line.vertices.push_back(vertex);
  }
  changed();
}

void mwCreateText(int x, int y) {
  // The dialog edits every selected text: only the new one may be selected while it runs.
  seClearSelectedDrawingTexts(true);
  DrawingObject& text = mwAddDrawingObject(kDrawingText);
  text.text = "text";
  double depth = 0;
  mwScreenToDrawingPoint(x, y, text.anchor, depth);
  mwSetDrawingObjectSelected(text, true);
  mwEditTextAttributes();
  mwSetDrawingObjectSelected(text, false);
  changed();
}

void mwInstallDrawingTools() {
  mwInitDrawingDefaults(2);
  mwInstallDrawingPainters();
  edAddModuleToolHandler({kToolCreateLine, kToolCreateRectangle, kToolCreateOval, kToolCreateText}, creationTool);
  const std::pair<int, void (*)()> orders[] = {{CMD_MOVE_TO_FRONT, mwMoveToFront},
                                               {CMD_MOVE_TO_BACK, mwMoveToBack},
                                               {CMD_SHUFFLE_UP, mwShuffleUp},
                                               {CMD_SHUFFLE_DOWN, mwShuffleDown}};
  for (const auto& [id, reorder] : orders)
    cmSetCommandHandler(id, [reorder] {
      reorder();
      changed();
    });
  daRegisterDeletion(DeletionStep::DrawingObjects, [](int) { mwFreeAllDrawingObjects(); });
}
