#pragma once
// The rubber-band figures of the grid-node drag: the grid lines through the dragged point drawn
// straight to the window (not into a display list) while the drag tool holds the exclusive-or
// drawing mode, so drawing the same figure again erases it. The codes name the part of the grid the
// node lies on, as the tool's pick found them: corner 1..8 (3D grid only), edge 1..12, face 1..6,
// 0 for none. Both end by flushing the window.

// The 2D grid: edge code 0 draws a segment from the point to every side of the grid's plane but the
// one the face code names; edge codes 1..12 (a corner node) one polyline from a side through the
// point to another.
void gdDrag2DGridNodeFeedback(double x, double y, double z, int edgeCode, int faceCode);
// The 3D grid: the box's bounds that the dragged part names move to the point. In the front, side
// and plan views three lines through the point in the grid's own axes; in the oblique view the
// outlines of the three box sections through the point and the lines along the dragged part.
void gdDrag3DGridNodeFeedback(double x, double y, double z, int cornerCode, int edgeCode, int faceCode);
