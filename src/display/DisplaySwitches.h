#pragma once
// Small display switches that the tools and the refresh command ask.

// The map module's switch that shows the vertices of every arc, whatever tool is current; until it
// installs its query no such switch is on.
using VertexDisplaySwitch = bool (*)();
void dpSetVertexDisplaySwitch(VertexDisplaySwitch query);

// True when the vertex switch is on or the tool works on vertices: "Select Vertices", "Create Point",
// "Create Vertex" or "Create Arc".
bool dpToolShowsVertices(int tool);

// Display > Refresh: with Shift held the display lists are rebuilt from scratch (the Shift-refresh
// flag), without only the flagged ones; then the main window is redrawn. The caller tells whether
// Shift is down, so the display code needs no keyboard of its own.
void dpRequestRefresh(bool shiftDown);
// The draw routine takes the flag as its force flag: its state, cleared.
bool dpTakeShiftRefresh();
