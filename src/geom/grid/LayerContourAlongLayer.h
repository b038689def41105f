#pragma once
// Layer contours of a row or column section of a grid in the default orientation: the values are
// reworked to vary along each layer only, as a line between neighbouring cell centres, so that the
// contours do not bend across the layer boundaries.

// Along each layer of the slice, every side shared by two active cells takes, as its midside value
// and at both its corners, the line through the two cells' values at their centres; the sides
// along the layer take the cell's own value; the outer sides of a run of active cells extend the
// line of its end pair (a lone cell keeps its value).
void gdiAlongLayerContourInfo(bool allCellsValued);
