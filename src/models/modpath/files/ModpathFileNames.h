#pragma once
// The names of MODPATH's files: one base name per particle set, and each file kind's name built
// from a base name (or from the MODFLOW files for the heads, flows, discretization and particles).
#include <string>

// File kinds of mpGetFileName.
enum ModpathFileKind : int {
  kMpListing = 1, kMpResponse = 2, kMpNameFile = 3, kMpMainData = 4, kMpLocations = 5, kMpEndpoints = 6,
  kMpPathlines = 7, kMpTimeSeries = 8, kMpHeads = 9, kMpCellFlows = 10, kMpTimeData = 11, kMpDiscretization = 12,
  kMpParticleFile = 13, kMpCompositeBudget = 14,
};

// The current MODPATH base name (the response file last written or imported).
std::string& mpBaseFileName();
// Set while the MODPATH input files on disk match the MODPATH data.
bool& modpathFilesWritten();

// The kind's file name: its folder (with separator) when withFolder is 1, then the source name's
// file part without extension and the kind's extension. An empty base name means mpBaseFileName. The
// heads and flows are named after the current MODFLOW solution (the one whose dataset the 3D grid
// shows), else after the super file, as the discretization and particle files are.
std::string& mpGetFileName(std::string& result, int kind, int withFolder, const std::string& base);
// While not empty, the heads and flows are those of this heads file (its ".ccf" beside it) instead
// of the MODFLOW run's: the capture-zone analysis tracks each stochastic run through its own.
void mpSetSolutionHeadsFile(const std::string& path);
// The base name of a particle set's files: the specified file with files location 1, else
// "modpath<index>.rsp" in the process's temporary folder.
std::string& mpGetBaseFileName(std::string& result, int setIndex);
