#pragma once
// What the DEM fuzz targets share: the headers of the named files read as the type, the grid built
// over all of them at thinning 1 and 2, and the import state emptied for the next input.
#include <string>

void fuzzDemImport(int type, const std::string& path);
