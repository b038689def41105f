#pragma once
// The volume of each band between consecutive iso values, from the iso-surfaces and the caps that
// close them, and the volume of the model they are compared with.

// The number of leading iso records (from record 0) that hold a surface.
int isiCountIsoSurfaces();
// Fills the band volumes of the model the surfaces came from, sets them valid and returns their sum.
double isComputeIsoSurfaceVolumes();
// The sum of the volumes of the visible (and, for the grid, active) cells or elements; *partial
// tells whether any was left out.
double isModelVolume(int module, bool* partial);
