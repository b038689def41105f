#pragma once
// Gives the DEM import the SDTS transfer readers: the header of a transfer for dmImportDEM and the
// cells for dmiReadDEMs.
#include <string>

#include "io/datafiles/dem/import/DemImportState.h"

// 1 with the DEM's path (the transfer prefix), cell size, extents, rows and columns; 0 when the file
// is no transfer's (no identification module beside it); -1 when the transfer was refused.
int sdtsReadDEMHeader(const std::string& path, demrec& dem);
void sdtsInstallDemReaders();
