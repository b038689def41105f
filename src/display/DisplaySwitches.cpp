#include "display/DisplaySwitches.h"

#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int TOOL_SELECT_VERTICES = 0x8a01, TOOL_CREATE_POINT = 0x8a03, TOOL_CREATE_VERTEX = 0x8a04,
              TOOL_CREATE_ARC = 0x8a05;

VertexDisplaySwitch vertexSwitch = nullptr;
bool shiftRefresh = false;

}  // namespace

void dpSetVertexDisplaySwitch(VertexDisplaySwitch query) { vertexSwitch = query; }

bool dpToolShowsVertices(int tool) {
  if (vertexSwitch && vertexSwitch()) return true;
  return tool == TOOL_SELECT_VERTICES || tool == TOOL_CREATE_POINT || tool == TOOL_CREATE_VERTEX ||
         tool == TOOL_CREATE_ARC;
}

void dpRequestRefresh(bool shiftDown) {
  if (shiftDown) shiftRefresh = true;
  drRequestRedraw(0);
}

bool dpTakeShiftRefresh() {
  const bool was = shiftRefresh;
  shiftRefresh = false;
  return was;
}
