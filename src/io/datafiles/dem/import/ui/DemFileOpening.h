#pragma once
// Opening a DEM file: its type, for ASCII grids the choice of scatter points or a grid, the import
// dialog, and on OK the 2D scatter set.
#include <functional>
#include <string>
#include <vector>

// Runs the import dialog for the type on the folder and names; true when it ended with OK.
bool dmRunDEMImportDialog(int type, const std::string& folder, const std::vector<std::string>& names);
// Opens the file as a DEM; false when it was not imported.
bool dmOpenDEMFile(const std::string& fullPath, const std::string& folder, const std::string& fileName);

// Importing an Arc (format 1) or GRASS (format 0) ASCII grid as a 2D grid, installed by the GIS
// exchange; until then such grids are imported as scatter points only.
using GIS2DGridReader = std::function<bool(int format, const std::string& path)>;
void giSetGIS2DGridReader(GIS2DGridReader reader);
bool dmImportASCIIGrid(int format, const std::string& path);

// The open dispatch of the DEM kinds and the smoothing options dialog.
void dmInstallDEMFiles();
