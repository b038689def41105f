#pragma once
// "Create Vertices" of the TIN module: a vertex at the click (plan view only) in the active TIN, or in
// a new TIN when there is none, joined to the triangulation it falls in.

// x, y: the click in window pixels.
void edCreateVertexTool(int x, int y);
