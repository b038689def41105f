#pragma once
// Importing a MODFLOW-88/96 simulation: from its super file (a card file naming each package file
// with its unit, with grid geometry and options), from a name file, or from a basic package file
// opened directly (the other package files then share its prefix and take the standard extensions).
#include <string>

// The folder of the file being imported, with its separator; card file names are relative to it.
std::string& mfiSuperFileFolder();

bool mfiImportSuperFile(const std::string& path);
// The packages whose IUNIT entry of the basic record is set without a record get one with default
// parameters, each with its warning, as the MODFLOW-2000 super-file import words them.
void mfiCheckPackageTable();
bool mfiImportNameFile(const std::string& path, const std::string& folder);
// Asks first; a cancelled question or a failed basic package leaves without a simulation change
// beyond what the failure reports. True when the basic package was read.
bool mfiImportBasicPackageFile(const std::string& fileName, const std::string& folder);
