#pragma once
// The ART3D simulation among the project's model files: saving the project writes its ".art" file
// with the grid file beside it; opening reads it back on the project's grid; File > Open reads one
// with its own grid.

// Registers the ART3D writer with the model files (ModelFiles.h), the reader of ".art" files with
// the open dispatcher, and the grid card files with the simulation file.
void daInstallArt3dModelFiles();
