#pragma once
// The SEEP2D simulation among the project's files: saving the project writes its super file and
// input file, and a super file or input file opens from File > Open, from the project's model
// files (the mesh is the project's: only the conditions are read) or from a text project's card.

// Registers the writer with the model files (ModelFiles.h) and the readers with the open dispatcher.
void daInstallSeep2dModelFiles();
