#include "edit/tools/GridFrameTool.h"

#include "core/project/ProjectState.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/tools/EditSupport.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/grid/GridFrame.h"
#include "wingui/draw/Attributes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kToolSelectGridFrame = 35341;
constexpr unsigned kMapModified = 0x1;

void frameTool(int, MouseToolEvent event, int x, int y) {
  if (event.button != 1 || event.doubleClick) return;
  gridframerec* frame = gdGetGridFrame();
  if (!frame) return;
  int handle = 0;
  if (frame->selected && frame->FindHandle({x, y}, &handle)) return edDragGridFrame(*frame, handle, x, y);
  const unsigned char hit = frame->HitTest({x, y}) ? 1 : 0;
  if (frame->selected == hit) return;
  frame->selected = hit;
  gdGridFrameDisp.SetDirty(1);
  drRequestRedraw(0);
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
    last = at;
    if (!valid) return;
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

void edInstallGridFrameTool() { edAddModuleToolHandler({kToolSelectGridFrame}, frameTool); }
