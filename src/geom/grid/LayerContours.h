#pragma once
// Layer contours of a cell-centred 3D grid: each contour plane (the ortho slice, or in the general
// view every layer) gets values at its nodes (corners) and at the middle of its cell edges
// (midsides), made from the per-cell display values with cell gradients; each cell is then cut into
// eight triangles and contoured. Corners and midsides are kept until a change discards them.

// Plane index of node (p, q) of a plane with nb cells along its second axis.
int gdiNodeSliceIndex(int p, int q, int nb);
// The edges of cell (p, q) in the order bottom (p low), left (q low), right (q high), top (p high).
void gdiCellMidsideIndices(int p, int q, int nb, int indices[4]);
// Makes the corner and midside values current; false when they cannot be shown (the general view
// without auto-interpolation, reported in the status bar). allCellsValued: cells count as having a
// value whatever their mark.
bool gdiComputeLayerContourInfo(bool allCellsValued);
// The system's own scheme on every plane: cell gradients from the cells around, then each corner
// and midside the inverse-distance mean of the neighbouring cells' values carried to it along their
// gradients. A uniform field fills every value at once.
void gdiAutoInterpLayerContourInfo(bool allCellsValued);
// Traces the layer contours of the cell-centred grid into its contour list or the prepared fill;
// *abort is set by Escape or when the display values are missing (then false).
bool gdiTraceLayerContours(unsigned char* abort);
// The filled and the line layer contours of either grid type; the line entry keeps its list.
void gdDisplay3DGridLayerFilledContours(unsigned char* abort);
bool gdDisplay3DGridLayerLinearContours(unsigned char* abort);
// The range of the layer-contour source over the active cells with a value; false when none.
bool gdiGetLayerContourDataRange(double& maximum, double& minimum);
