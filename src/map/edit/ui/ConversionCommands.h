#pragma once
// The commands of the other modules that turn their lines into map arcs: Vertex Strings -> Arcs and
// the Contours -> Arcs of the TIN, the 2D mesh, the 2D grid and the 3D grid.
void feInstallConversionCommands();
