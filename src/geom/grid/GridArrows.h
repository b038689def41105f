#pragma once
// The vector arrows of the 2D and 3D grids: one arrow per shown active cell of a cell-centred grid,
// or per shown node of a mesh-centred one, for the current step of the grid's active vector dataset;
// kept as the grid's arrow list until the dataset, the step or the options change. In the 3D grid's
// ortho mode only the shown slice has arrows. Out of memory is reported with the builder's name and
// leaves the list empty. The arrows stand up toward the viewer.

void arCreate2DGridArrows();
void arCreate3DGridArrows();
