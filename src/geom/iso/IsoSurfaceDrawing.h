#pragma once
// Drawing the iso-surfaces and caps into the display lists "Mesh_IsoSurface" and "Grid_IsoSurface":
// each surface in the ramp colour of its value, each cap filled by the data values at its points.

// Draws the surfaces of the model named (1 the 3D mesh, 0 the 3D grid) when they were built from it;
// false when nothing was drawn.
bool isDrawIsoSurfaces(int fromMesh);
// The two lists in the iso-surface step of the drawing, and the options' settings exchange.
void isInstallIsoSurfaceDisplay();
