#pragma once
// Where a node lies on the outline of its grid, in world terms (low and high ends of x, y and z
// whatever the numbering order), for the node-drag tools. 0: not on that kind of feature.
struct gridnoderec;

// 1 (low x, low y, low z), 2 (.., .., high z), 3 (low x, high y, low z), 4, then 5..8 at high x.
int geGet3DNodeCorner(const gridnoderec* node);
// 1..12; a node on several edges reports one (see the source for the order).
int geGet3DNodeEdge(const gridnoderec* node);
// Tested in the order 3 (low y), 4 (high y), 1 (low x), 2 (high x), 5 (low z), 6 (high z).
int geGet3DNodeFace(const gridnoderec* node);
// By the plane: x-y 1..4, x-z 5..8, y-z 9..12.
int geGet2DNodeCorner(const gridnoderec* node);
// 1 low x, 2 high x, 3 low y, 4 high y, 5 low z, 6 high z.
int geGet2DNodeSide(const gridnoderec* node);
