#pragma once
// What the grids do when contour or label options are accepted: each grid keeps its contour lines
// and labels between drawings, so they are dropped and the grid's contour lists drawn again.

// Registers both grids with the contour list owners; start-up calls it.
void gdInstallGridContourOwners();
