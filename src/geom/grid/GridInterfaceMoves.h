#pragma once
// Dragging a grid node moves every grid interface through it, along its own axis, to the target:
// the grid stays regular in its own frame, the slices next to the moved interfaces change size,
// and moving a first interface moves the origin so the other interfaces stay where they were.
// Nothing keeps the offsets increasing: the drag tool does not pass a target beyond a neighbour.
struct gridnoderec;

void geMove2DGridInterfaces(const gridnoderec* node, double x, double y, double z);
void geMove3DGridInterfaces(const gridnoderec* node, double x, double y, double z);
// The moves, then the stale boundary lists (and the 3D layer contours) marked and a redraw asked.
void geDrag2DGridNode(const gridnoderec* node, double x, double y, double z);
void geDrag3DGridNode(const gridnoderec* node, double x, double y, double z);
