#pragma once
// The MODPATH name file (which file MODPATH reads or writes on which unit) and the main data file
// (grid-wide settings, layer types, IBOUND and porosity), as written beside the response file.
#include <string>

// Writes the name file and the files it pulls in (main data, starting locations, time data); 1, or
// 0 when the name file cannot be created or written. A pulled-in file that fails reports itself.
int mpWriteNameFile(const std::string& path);
// 1, or 0 when the file cannot be created or written.
int mpWriteMainDataFile(const std::string& path);
