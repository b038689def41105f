#pragma once
// The header readers of the DEM formats: each fills a demrec with where the DEM lies, how many posts
// it has and how far apart they are. dmImportDEM calls them file by file.
#include <cstdio>
#include <string>

#include "io/datafiles/dem/import/DemImportState.h"

// USGS DEM record A. False after "Error opening %s".
bool dmiReadUSGSHeader(const std::string& path, demrec& dem);
// The DTED header into dem, the open file and the raw header. dtedLevel is the level digit of the
// import, 0 while none is known (then set from this file). False after its message.
bool dmiReadDTEDHeader(const std::string& path, demrec& dem, dtedfilerec& file, DtedHeader& header, char& dtedLevel);
// A DTED corner (DDMMSSH latitude, DDDMMSSH longitude) in UTM metres on the Clarke 1866 ellipsoid;
// zone -1 is filled with that of the longitude.
bool dmiDTEDCornerToUTM(const std::string& longitude, const std::string& latitude, double& x, double& y, int& zone);
// Arc ASCII grid header: 0 when it ended with its NODATA_value line, else 1 (nothing computed).
int dmiReadARCHeader(std::FILE* file, demrec& dem);
// GRIDFLOAT ".hdr" with the Arc keys, or with the BIL keys as GDAL's EHdr driver writes them: every
// line read, unknown keys ignored; also the byte order. 1 when its cells are not square.
int dmiReadGridfloatHeader(std::FILE* file, demrec& dem);
// GRASS ASCII grid header: 0 when all six keys were read, else 1; posts half a cell inside the edges.
int dmiReadGRASSHeader(std::FILE* file, demrec& dem);
// BIL ".hdr": rows, columns, bits per value and byte order. False when it can't be opened.
bool dmiReadBILHeader(const std::string& path, demrec& dem);
