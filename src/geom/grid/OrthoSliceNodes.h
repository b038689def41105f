#pragma once
// The nodes of one ortho slice plane, for the labels, the layer contours and the selection tools.
#include <vector>

struct gridnoderec;

// Slice and direction meaning the current ones.
inline constexpr int kCurrentOrthoSlice = -9999999;
inline constexpr int kCurrentOrthoDirection = 0;

// Empties the list, then appends the plane's nodes: a layer (1) row by row, i outer and j inner; a
// row (2) j outer and k inner; a column (3) i outer and k inner. A slice or direction outside the
// grid gives none.
void gdiGetOrthoSliceNodes(std::vector<gridnoderec*>& nodes, int slice, int direction);
