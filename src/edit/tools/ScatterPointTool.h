#pragma once
// "Create Scatter Points" of the 2D and 3D scatter modules: a point at the click (plan view only) in
// the active set, or in a new set when there is none.

// kind: SCATTER_KIND_2D or SCATTER_KIND_3D; x, y the click in window pixels.
void edCreateScatterPointTool(int kind, int x, int y);
