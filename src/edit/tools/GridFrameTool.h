#pragma once
// The Map module's "Select grid frame" tool: a click on the frame selects it and shows its handles;
// dragging a selected frame's outline moves it, its rotation handle turns it, a corner or edge
// handle resizes it, with the outline drawn in exclusive-or while the button is down.
struct MouseToolEvent;
struct gridframerec;

// A press on the shown frame: selects it (a drag on a selected frame's handle or outline moves or
// reshapes it) and on the right button opens "Grid Frame", or "Nothing" on a handle; a press beside
// it unselects it. True when the press hit the frame.
bool edGridFrameToolEvent(MouseToolEvent event, int x, int y);
// Whether the point lies on the shown frame, its outline or one of its handles.
bool edGridFrameHitAt(int x, int y);

void edDragGridFrame(gridframerec& frame, int handle, int x, int y);
// Claims the tool in the tool dispatch.
void edInstallGridFrameTool();
