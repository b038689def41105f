#pragma once
// The ZONE (".zon") and MULT (".mlt") files of a simulation with parameters. They are open for the
// length of one package-set write: the package writers add their named arrays, and closing writes
// each file's array count over its blank first line.
#include <string>

struct mfparameterarrays;

// Opens basePath + ".zon" and ".mlt" with a blank first line; false when either cannot be created
// (the other is then not left open).
bool mfOpenZoneAndMultiplierFiles(mfparameterarrays& arrays, const std::string& basePath);
// Writes the counts over the first lines and closes both, their counts back to 0; nothing for files
// not open. False when a write to either was lost.
bool CloseArrayFiles(mfparameterarrays& arrays);
