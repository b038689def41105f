#pragma once
// The general-head package file (GHB): the common list-package path of ListPackageFile with the general-head
// columns.
#include <string>

class EMfSimulation;
struct mfnamefile;

// Writes basePath + ".ghb"; false when the file cannot be made.
bool WriteGhbFile(EMfSimulation& simulation, const std::string& basePath);
// Reads the name file's "GHB" entry into the store; true without one, false on a format error.
bool ReadGhbFile(const mfnamefile& table, EMfSimulation& simulation);
