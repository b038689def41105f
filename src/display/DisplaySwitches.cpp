/*
 * Holds the vertex-display query and the pending Shift-refresh flag, which is set by a refresh
 * request and consumed by the next display pass.
 */
#include "display/DisplaySwitches.h"

#include "core/shell/ToolIds.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

VertexDisplaySwitch vertexSwitch = nullptr;
bool shiftRefresh = false;

}  // namespace

void dpSetVertexDisplaySwitch(VertexDisplaySwitch query) { vertexSwitch = query; }

bool dpToolShowsVertices(int tool) {
  if (vertexSwitch && vertexSwitch()) return true;
  return tool == kToolSelectMapVertices || tool == kToolCreateMapPoint || tool == kToolCreateMapVertex ||
         tool == kToolCreateMapArc;
}

void dpRequestRefresh(bool shiftDown) {
  // Only ever set here: a plain refresh that follows before the redraw does not cancel a pending
  // rebuild.
  if (shiftDown) shiftRefresh = true;
  drRequestRedraw(0);
}

bool dpTakeShiftRefresh() {
  const bool was = shiftRefresh;
  shiftRefresh = false;
  return was;
}
