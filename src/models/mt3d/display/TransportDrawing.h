#pragma once
// The transport display lists of the 3D grid: "Mt3d_SourceSinks", "Mt3d_Naples" and
// "Mt3d_ConstConc", each rebuilt when its attribute is dirty and shown while it is on and the grid
// is shown, and the legend list "Legend_Mt3d".

void dpDrawMt3dSymbolLists(unsigned char force);
// Installs the lists and the legend into the display; once per process.
void mtInstallTransportDrawing();
