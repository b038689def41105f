#pragma once
// Horizontal datum shifts of geographic points: NAD 27 <-> NAD 83 by the NADCON grids and NAD 83 <->
// HPGN by the state high-precision grids. Each area has a ".las" (latitude shift) and a ".los"
// (longitude shift) file, arc seconds on a regular grid, interpolated bilinearly. The files are not
// shipped; they are looked for at run time (DataFileSearch.h). A one-cell cache per kind of grid
// serves consecutive points of one cell without opening the files again.
#include <cstdio>

#include "base/geom/Point3d.h"
#include "data/OpenFile.h"

// Header of a grid file (also the layout of the vertical-shift files).
struct csGridHeader {
  int nc = 0, nr = 0, nz = 0;
  double xmin = 0, dx = 0, ymin = 0, dy = 0, angle = 0;
  bool operator==(const csGridHeader&) const = default;
};

// Shifts the point (x longitude, y latitude, degrees; z untouched) in place. nadcon true: NAD 27 ->
// NAD 83 (forward) with a search over the NADCON areas; false: NAD 83 -> HPGN (forward) in hpgnArea.
// forward false: the inverse, by iteration. lonSense is the source system's geoLon (1 West: a
// positive longitude means west). On any failure the point is put back as it came in; false then.
bool csDatumShift(Point3d& point, int hpgnArea, int lonSense, bool nadcon, bool forward);

// One forward shift: NADCON tries the remembered area first, then the others in order, and remembers
// the one that served; HPGN uses the given area only.
bool csDatumShiftSearch(bool nadcon, int area, const Point3d& point, Point3d& shifted, double& dLon, double& dLat);
// One forward shift with one area's grid pair; dLon, dLat in arc seconds.
bool csDatumShiftInArea(bool nadcon, int area, const Point3d& point, Point3d& shifted, double& dLon, double& dLat);

// Finds and opens an area's two files: the remembered data folder, the current folder, then by asking.
bool csOpenDatumGridFiles(bool nadcon, int area, FilePtr& lasFile, FilePtr& losFile);

// Reads the header and tells the byte order (swap true for a big-endian file).
bool csReadDatumGridHeader(std::FILE* file, bool& swap, csGridHeader& header);
// Reads the corners (row, col), (row, col + 1), (row + 1, col), (row + 1, col + 1) (counted from 1)
// and closes the file. The NADCON areas "prvi", "stlrnc", "stgeorge" and "stpaul" store every fourth record.
bool csReadDatumGridCell(bool swap, FilePtr file, bool nadcon, int area, int row, int col, double& q00, double& q01,
                         double& q10, double& q11, int nc);
// Bilinear value of a cell at the fractions fx (columns), fy (rows).
double csInterpolateGridCell(double q00, double q01, double q10, double q11, double fx, double fy);

// Forgets the cell caches and the remembered NADCON area.
void csResetDatumShiftCache();
