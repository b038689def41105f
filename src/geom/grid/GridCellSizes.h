#pragma once
// Sizes, face areas, local centres and elevations of grid cells, from the node offsets of the grid
// (no origin, no rotation) or, under true-layer display, from the cells' tops and bottoms.

double geGet2DCellCentreLocalX(int cellId);
double geGet2DCellCentreLocalY(int cellId);
double geGet3DCellCentreLocalX(int cellId);
double geGet3DCellCentreLocalY(int cellId);
void geGet2DCellSize(int i, int j, double* dx, double* dy);
// Under true layers dz is the cell's top minus its bottom (left as it was for no cell there).
void geGet3DCellSize(int i, int j, int k, double* dx, double* dy, double* dz);
// dy·dz, dx·dz and dx·dy of the cell at position index (id - 1).
void geGet3DCellFaceAreas(int index, double* acrossX, double* acrossY, double* acrossZ);
// A quarter of dx·dy of each cell around the node on its layer side (layer k, or k - 1 below the first).
double geGet3DNodeHorizontalArea(int nodeId);
// bottom + (top - bottom)·t of the cell.
double geGet3DCellElevationAt(int i, int j, int k, double t);
