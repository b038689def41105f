#pragma once
// Grid groups ("Grouptype" = "GRID"): the description of a structured grid as attributes of the group
// (type, dimensions, origin, angles, cell counts, extrusion) and the coordinate and extrusion arrays
// as contiguous double datasets. Values are stored as given; only the ranges below are checked, and
// an out-of-range value is refused before anything is written. Int attributes are overwritten, double
// attributes and the arrays are created once (a second write fails with HDF5's value).
#include <hdf5.h>

// The grid group (also in group), or the failure.
hid_t xfCreateGridGroup(hid_t loc, const char* path, hid_t* group);

// 0 to 3, else -4601.
int xfSetGridType(hid_t grid, int type);
int xfGetGridType(hid_t grid, int* type);
// 2 or 3, else -4602.
int xfSetNumberOfDimensions(hid_t grid, int numDimensions);
int xfGetNumberOfDimensions(hid_t grid, int* numDimensions);
// 0 to 3, else -4601.
int xfSetExtrusionType(hid_t grid, int type);
int xfGetExtrusionType(hid_t grid, int* type);
// 0 or 1, else -4601.
int xfSetOrientation(hid_t grid, int orientation);
int xfGetOrientation(hid_t grid, int* orientation);
int xfSetCompOrigin(hid_t grid, int compOrigin);
int xfGetCompOrigin(hid_t grid, int* compOrigin);
int xfSetDirection(hid_t grid, int direction);
int xfGetDirection(hid_t grid, int* direction);
int xfSetNumI(hid_t grid, int numI);
int xfGetNumI(hid_t grid, int* numI);
int xfSetNumJ(hid_t grid, int numJ);
int xfGetNumJ(hid_t grid, int* numJ);
int xfSetNumK(hid_t grid, int numK);
int xfGetNumK(hid_t grid, int* numK);

int xfSetOrigin(hid_t grid, double x, double y, double z);
int xfGetOrigin(hid_t grid, double* x, double* y, double* z);
int xfSetBearing(hid_t grid, double bearing);
int xfGetBearing(hid_t grid, double* bearing);
int xfSetDip(hid_t grid, double dip);
int xfGetDip(hid_t grid, double* dip);
int xfSetRoll(hid_t grid, double roll);
int xfGetRoll(hid_t grid, double* roll);

// Attribute probes: always 1, the flag tells whether the attribute is there.
int xfOriginExists(hid_t grid, bool* exists);
int xfBearingExists(hid_t grid, bool* exists);
int xfDipExists(hid_t grid, bool* exists);
int xfRollExists(hid_t grid, bool* exists);
int xfCompOriginExists(hid_t grid, bool* exists);
int xfDirectionExists(hid_t grid, bool* exists);

// Coordinates along each axis; readers want exactly n values (-4304). "CoordsK" needs
// "Numdimensions" = 3 (-4602; a failed read of it is returned).
int xfSetCoordsI(hid_t grid, int n, const double* values);
int xfSetCoordsJ(hid_t grid, int n, const double* values);
int xfSetCoordsK(hid_t grid, int n, const double* values);
int xfGetCoordsI(hid_t grid, int n, double* values);
int xfGetCoordsJ(hid_t grid, int n, double* values);
int xfGetCoordsK(hid_t grid, int n, double* values);

// Extrusion: n values for `layers` layers. The count must fit "Extrudetype" and the grid: type 0
// needs layers, type 2 (NumI + 1) × (NumJ + 1) × layers, type 3 NumI × NumJ × layers (-4604);
// type 1 takes no values (-4603). Nothing is written when the count is refused.
int xfSetExtrusion(hid_t grid, int layers, int n, const double* values);
int xfGetExtrusionLayerCount(hid_t grid, int* layers);
int xfGetExtrusionValues(hid_t grid, int n, double* values);
