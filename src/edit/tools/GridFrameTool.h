#pragma once
// The Map module's "Select grid frame" tool: a click on the frame selects it and shows its handles;
// dragging a selected frame's outline moves it, its rotation handle turns it, a corner or edge
// handle resizes it, with the outline drawn in exclusive-or while the button is down.
struct gridframerec;

void edDragGridFrame(gridframerec& frame, int handle, int x, int y);
// Claims the tool in the tool dispatch.
void edInstallGridFrameTool();
