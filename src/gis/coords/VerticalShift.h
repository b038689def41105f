#pragma once
// The vertical datum shift NGVD 29 <-> NAVD 88 by the VERTCON grids: height differences over the
// conterminous United States in three files (west, central, east), interpolated bilinearly at the
// point's longitude and latitude. Same file layout as the datum-shift grids (DatumShift.h).
#include <string>

#include "base/geom/Point3d.h"
#include "data/OpenFile.h"

// Changes point.z from fromVertDatum (1 NGVD 29, 2 NAVD 88) to the other datum and from
// fromVertUnits to toVertUnits; x (longitude) and y (latitude) in degrees are only read. A point no
// file covers only changes units. A missing file sets the conversion-aborted flag.
void csVerticalShift(Point3d& point, int fromVertUnits, int fromVertDatum, int toVertUnits);

// The cell of a point in one file (lookupLongitude east-positive 0..360): its corners in millimetres,
// its row and column and the point's grid coordinates X, Y. The one-cell cache is tried first.
// False when the file does not cover the point or cannot be opened.
bool csReadVertconCell(const std::string& fileName, double lookupLongitude, double latitude, double trim, double& q00,
                       double& q01, double& q10, double& q11, int& row, int& col, double& gx, double& gy);

// Finds and opens a VERTCON file: the remembered data folder, the current folder, then by asking.
bool csOpenVertconFile(const std::string& fileName, FilePtr& file);

// Forgets the cell cache and the remembered file.
void csResetVerticalShiftCache();
