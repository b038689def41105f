/*
 * Selects, moves, turns and resizes the map's grid frame with the mouse. While the frame is shown,
 * frameTool passes events to edGridFrameToolEvent, which either starts edDragGridFrame on a frame
 * that was already selected or updates the selection and opens a menu. The drag writes each
 * accepted step straight into the frame, so the dirty and modified flags are set once, after the
 * mouse loop ends.
 */
#include "edit/tools/GridFrameTool.h"

#include "core/project/ProjectState.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/SelectionState.h"
#include "edit/tools/EditSupport.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/grid/GridFrame.h"
#include "wingui/draw/Attributes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr unsigned kMapModified = 0x1;

constexpr int kMenuNothing = 536, kMenuGridFrame = 679;

// Without a shown frame the tool has nothing to pick: a right click opens the menu of nothing, as
// every select tool does.
void frameTool(int, MouseToolEvent event, int x, int y) {
  if (gdGetGridFrame() && gdGridFrameDisp.IsOn())
    edGridFrameToolEvent(event, x, y);
  else if (event.button == 3)
    edShowToolContextMenu(kMenuNothing, x, y);
}

}  // namespace

void edDragGridFrame(gridframerec& frame, int handle, int x, int y) {
  Point3d last;
  if (maScreenToWorld({x, y}, &last) != 0) return;
  const int previousMode = drSetDrawMode(1);
  frame.DrawOutline();
  bool changed = false;
  edFollowMouse([&](int mx, int my) {
    Point3d at;
    if (maScreenToWorld({mx, my}, &at) != 0) return;
    // Each step works on a copy, so a resize that is turned down leaves the frame and its drawn
    // outline as they were.
    gridframerec next = frame;
    bool valid = true;
    if (handle == kFrameHandleOutline)
      next.Move(at.x - last.x, at.y - last.y);
    else if (handle == kFrameHandleRotate)
      next.RotateTowards(at.x, at.y);
    else if (maGetViewMode() == kViewPlan)
      valid = next.ResizeInPlan(handle, at.x, at.y);
    else
      valid = next.ResizeVertically(handle, at.z);
    // Move takes the distance since the previous step, not since the press: a mouse going from x
    // 10 to 14 to 17 moves the frame by 4, then by 3.
    last = at;
    if (!valid) return;
    // Drawing the same outline again in exclusive-or erases it, so this has to come before the
    // fields change; the call after them draws the new place.
    frame.DrawOutline();
    frame.origin = next.origin, frame.dimensions = next.dimensions, frame.angle = next.angle;
    frame.DrawOutline();
    changed = true;
  });
  frame.DrawOutline();
  drSetDrawMode(previousMode);
  if (changed) {
    gdGridFrameDisp.SetDirty(1);
    setProjectModifiedFlags(kMapModified, 1);
  }
  drRequestRedraw(0);
}

bool edGridFrameHitAt(int x, int y) {
  const gridframerec* frame = gdGetGridFrame();
  if (!frame || !gdGridFrameDisp.IsOn()) return false;
  int handle = 0;
  return frame->FindHandle({x, y}, &handle) || frame->HitTest({x, y});
}

bool edGridFrameToolEvent(MouseToolEvent event, int x, int y) {
  if (event.doubleClick || (event.button != 1 && event.button != 3)) return false;
  gridframerec* frame = gdGetGridFrame();
  if (!frame || !gdGridFrameDisp.IsOn()) return false;
  int handle = 0;
  const bool onHandle = frame->FindHandle({x, y}, &handle) && handle != kFrameHandleOutline;
  // Needs a frame selected by an earlier press; the press that selects does not drag.
  if (event.button == 1 && frame->selected && (onHandle || handle == kFrameHandleOutline)) {
    edDragGridFrame(*frame, handle, x, y);
    return true;
  }
  const bool hit = onHandle || frame->HitTest({x, y}) || handle == kFrameHandleOutline;
  if (frame->selected != (hit ? 1 : 0)) {
    frame->selected = hit ? 1 : 0;
    gdGridFrameDisp.SetDirty(1);
    seSetSelectionChanged(1);
    drRequestRedraw(0);
  }
  if (hit && event.button == 3) edShowToolContextMenu(onHandle ? kMenuNothing : kMenuGridFrame, x, y);
  return hit;
}

void edInstallGridFrameTool() { edAddModuleToolHandler({kToolSelectGridFrame}, frameTool); }
