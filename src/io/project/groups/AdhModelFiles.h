#pragma once
// The ADH simulation among the project's files: saving the project writes its super file,
// boundary-condition file and 3D mesh file, and a super file opens from File > Open or from the
// project's model files (where the project's own 3D mesh stays).

// Registers the writer with the model files (ModelFiles.h), the reader with the open dispatcher and
// the 3D mesh card file with the ADH files.
void daInstallAdhModelFiles();
