#pragma once
// Importing a MODPATH response file: its answers become the MODPATH data, the name and main data
// files it names are imported, and its particles come from the starting-locations file or are
// generated in the subregions it gives.
#include <string>

// 1 on success; 0 after the step's error, the MODPATH data then back to fresh defaults.
int mpiImportResponseFile(const std::string& path);
