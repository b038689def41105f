#pragma once
// The three standard views of an ART3D solution on the 3D grid: the layer seen from the top, the
// row through the plume's centreline, and ten iso-surfaces over the active dataset's range.
class functionrec;

// The 3D grid's active dataset (one is picked when none is active) when it belongs to an ART3D
// solution; null otherwise.
functionrec* artActiveSolutionDataset();

// Ortho mode, the layer view, contoured cells; no iso-surfaces, no shell.
void artViewTop();
// Ortho mode, the row view, stepped to the middle row (at most one step per row, so that it ends).
void artViewProfile();
// General mode and the oblique view, shell and iso-surfaces: surface j of 1..10 at
// min + j/11 (max - min) of the active dataset, the other entries unset.
void artViewIsoSurfaces();
