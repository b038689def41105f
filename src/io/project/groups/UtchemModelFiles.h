#pragma once
// The UTCHEM simulation among the project's model files: saving the project writes its files under
// its super file's name, with the dimension and input files beside it.

// Registers the UTCHEM writer with the model files (ModelFiles.h).
void daInstallUtchemModelFiles();
