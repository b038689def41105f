#pragma once
// The WASH123D simulation among the project's model files: saving the project writes its input files
// under its super file's name, and the ZOPA geometry of its domains through the project's mesh groups.

// Registers the WASH123D writer with the model files (ModelFiles.h) and the mesh-group writers with
// the simulation's geometry.
void daInstallWash123dModelFiles();
