#pragma once
// Whether a MODFLOW-88/96 basic package file, and so every package of its simulation, is in free
// format: its fourth line (the options line) holds the word FREE in any case.
#include <string>

// Sets the importer-wide free-format flag; false after a message when the file does not open or has
// fewer than four lines (the flag is then left as it was).
bool mfiFindBasicPackageFileFormat(const std::string& path);
