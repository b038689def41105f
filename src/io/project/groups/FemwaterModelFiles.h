#pragma once
// The FEMWATER simulation among the project's model files: saving the project writes its super file
// and the files beside it under the super file's name, and a listed super file, like any FEMWATER
// file opened by its kind, is read back with the 3D mesh reader behind it.

// Registers the FEMWATER writer with the model files (ModelFiles.h), the reader of FEMWATER files
// with the open dispatcher and the text project's cards, and the 3D mesh reader with the FEMWATER
// file reader, and the reader of the FEMWATER solutions the project lists.
void daInstallFemwaterModelFiles();
