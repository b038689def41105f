#pragma once
// Hide, Show and Isolate of the cells and nodes of the 2D and 3D grids and of the 3D grid's material
// zones; start-up calls it.
void gdInstallGridVisibility();
