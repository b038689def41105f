#pragma once
// The extents of the objects an interpolation runs to (the active TIN, the meshes, the grids), which
// widen the natural-neighbour bounding window.

// Installs the answer for the natural-neighbour runs.
void sciInstallInterpolationTargetExtents();
