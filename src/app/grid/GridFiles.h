#pragma once
// The grid files in the running program: Export... of the 2D and 3D grid roots, the readers of
// GRID2D and GRID3D files for File > Open, and the grid groups of the project file.
void fdiInstallGridFiles();
