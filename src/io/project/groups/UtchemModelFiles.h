#pragma once
// The UTCHEM simulation among the project's model files: saving the project writes its files under
// its super file's name, with the dimension and input files beside it; opening it reads the saved
// UTCHEM solutions back from their solution lists.

// Registers the UTCHEM writer with the model files (ModelFiles.h), and the reader of saved UTCHEM
// solutions with the project's solutions (SolutionsGroup.h).
void daInstallUtchemModelFiles();
