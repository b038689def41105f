#pragma once
// "Select Boundary Triangles": the long thin triangles that can be peeled off a TIN's boundary join
// the triangle selection.
struct trianglelistrec;

// Selects, through the triangle toggle (flags SE_NO_DRAW leaves the window alone), every triangle of
// the list (null: the active TIN's) whose boundary edge is at least ratio times the sum of its other
// two edges, going on inward from each; SE_STOP_AT_TAGS ends a path at an edge between vertices of
// the same tags. Nothing without triangles.
inline constexpr double SE_STORED_BOUNDARY_RATIO = -9999999.0;  // the ratio of the TIN preferences
void seSelectBoundaryTriangles(int flags, double ratio, trianglelistrec* triangles);
