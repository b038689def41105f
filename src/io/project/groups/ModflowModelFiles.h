#pragma once
// The MODFLOW simulation among the project's model files: saving the project writes its package
// set under its super file's name, and the simulation takes that name once the save is in place.

// Registers the MODFLOW writer with the model files (ModelFiles.h).
void daInstallModflowModelFiles();
