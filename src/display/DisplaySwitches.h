#pragma once
// Small display switches that the tools, the plots and the main frame's menu updates ask.

// The map module's switch that shows the vertices of every arc, whatever tool is current; until it
// installs its query no such switch is on.
using VertexDisplaySwitch = bool (*)();
void dpSetVertexDisplaySwitch(VertexDisplaySwitch query);

// True when the vertex switch is on or the tool works on vertices: "Select Vertices", "Create Point",
// "Create Vertex" or "Create Arc".
bool dpToolShowsVertices(int tool);

// After a plot's menu action changed what the graphics window shows: with Shift held the display
// lists are rebuilt from scratch (the Shift-refresh flag), then the main window is redrawn. The
// caller tells whether Shift is down, so the display code needs no keyboard of its own.
void dpPlotClickRefresh(bool shiftDown);
// Display > Refresh does the same: with Shift every list is rebuilt, without only the flagged ones.
void dpRequestRefresh(bool shiftDown);
// The draw routine takes the flag as its force flag: its state, cleared.
bool dpTakeShiftRefresh();

// The main frame enables many display commands by it. No command switch exists that could turn the
// commands off, so they are always enabled.
bool dpCommandsEnabled();
