#pragma once
// The grid files in the running program: Export... of the 2D and 3D grid roots, the readers of
// GRID2D, GRID3D and Surfer ASCII grid files for File > Open, and the grid groups of the project file.
void fdiInstallGridFiles();
