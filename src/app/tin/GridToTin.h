#pragma once
// A TIN of the 2D grid: one vertex per cell centre (cell-centred grid) or per node (mesh-centred),
// triangulated, with the vertices of inactive cells (or of nodes without an active cell) deleted
// and the grid's active dataset copied onto the vertices that remain.

// Minimum and maximum of the values; both 0 for none.
void tnFloatRange(const float* values, int count, float* minimum, float* maximum);
// A new TIN shown in its properties first (Cancel: false, the TIN deleted), made active. False also
// when an array cannot be had; the TIN then stays as far as it was built.
bool tnConvertCellCentered2DGridtoTin();
// "Grid -> TIN": warns without a 2D grid, converts, redraws and marks the project modified.
void tnGridToTinCommand();
// Binds "Grid -> TIN" (37151), enabled while the 2D grid exists.
void tnInstallGridToTinCommand();
