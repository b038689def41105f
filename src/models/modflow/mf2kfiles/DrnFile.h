#pragma once
// The drain package file (DRN): the common list-package path of ListPackageFile with the drain
// columns.
#include <string>

class EMfSimulation;
struct mfnamefile;

// Writes basePath + ".drn"; false when the file cannot be made.
bool WriteDrnFile(EMfSimulation& simulation, const std::string& basePath);
// Reads the name file's "DRN" entry into the store; true without one, false on a format error.
bool ReadDrnFile(const mfnamefile& table, EMfSimulation& simulation);
