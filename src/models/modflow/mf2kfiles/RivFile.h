#pragma once
// The river package file (RIV): the common list-package path of ListPackageFile with the river
// columns.
#include <string>

class EMfSimulation;
struct mfnamefile;

// Writes basePath + ".riv"; false when the file cannot be made.
bool WriteRivFile(EMfSimulation& simulation, const std::string& basePath);
// Reads the name file's "RIV" entry into the store; true without one, false on a format error.
bool ReadRivFile(const mfnamefile& table, EMfSimulation& simulation);
