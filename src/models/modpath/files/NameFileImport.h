#pragma once
// Importing an existing MODPATH model's name file and the main data file it names, in the layout
// written here or in the older version-3 layout (grid items in the main data file).
#include <string>

// 1 on success, 0 after the error (the file's own, then "... Aborting prematurely.").
int mpImportNameFile(const std::string& path);
int mfImportMainDataFile(const std::string& path);
// The external-file table entry of a unit, its file open for reading (asked of the user the first
// time); -1 for a unit that is one of MODPATH's own or when the user cancels.
int mpiGetExternalFile(int unit);
// 0 for a starting-locations file whose first line names "MODPATH Version 3.0" or that cannot be
// opened; 1 otherwise (also for an empty file).
int mpiStartingLocationFileType(const std::string& path);
