#pragma once
// The package files of the two solvers only MODFLOW-2000 has: GMG (geometric multigrid) and LMG
// (LINK-AMG), written from the simulation's records and read back on import.
#include <cstdio>
#include <string>

#include "models/modflow/simulation/Simulation.h"

// Write the package file; false after the warning "Error opening GMG file. Aborting." (or LMG).
bool WriteGMGFile(const mfgmgsettings& gmg, const std::string& path);
bool WriteLMGFile(const mflmgsettings& lmg, const std::string& path);

// Read an open package file into the record; the values read before an error stay. A missing first
// line warns "Error reading 1st line of file. Aborting.", a bad token "Failed reading <path> at line
// <n>." with the file's path.
bool ReadGMGFile(std::FILE* file, const std::string& path, mfgmgsettings& gmg);
bool ReadLMGFile(std::FILE* file, const std::string& path, mflmgsettings& lmg);
