#pragma once
// Which selection belongs to a tool, and whether a change of tool keeps the selections or clears them.

// True when the selection the tool works on is not empty. The row tools of the grids ("Select i",
// "Select j", "Select k") count only whole rows: every selected cell's row along the tool's index
// is selected in full.
bool tnToolHasSelection(int tool);

// Whether the selections survive going from one tool to another in the module: they do for a view
// tool, and coming from a view tool to a tool whose selection is not empty. In the 2D mesh, "Select
// Nodes" keeps its nodes for Pan, Zoom and the element-creation tools and "Select Node Strings" its
// strings for the element-creation tools.
bool seToolChangeKeepsSelection(int module, int fromTool, int toTool);

// The selection step of a tool change in the current module: every selection is cleared unless the
// change keeps it.
void seFollowToolChange(int fromTool, int toTool);
