/*
 * Sets up and reads back grid groups, turning a negative status into ZQFileError. A writer creates
 * the group and then makes its settings one by one; nothing here undoes the earlier ones when a
 * later call throws. A reader takes the sizes first, then the coordinate arrays, and can use the
 * four Exists routines before the getters of settings that a grid may lack. Whether the settings
 * agree with one another isn't checked at this level.
 */
#include "zopa/ZQCheckedGrids.h"

#include "zopa/ZQexception.h"
#include "zopa/ZopaGrid.h"
#include "zopa/ZopaGroups.h"

hid_t zqCreateGridGroup(hid_t loc, const char* path, hid_t* group) {
  return zqCheckStatus(xfCreateGridGroup(loc, path, group));
}
hid_t zqOpenGridPropertyGroup(hid_t grid, hid_t* group) { return zqCheckStatus(xfOpenGridPropertyGroup(grid, group)); }
hid_t zqOpenGridCellPropertyGroup(hid_t grid, hid_t* group) {
  return zqCheckStatus(xfOpenGridCellPropertyGroup(grid, group));
}
// type goes on as a bare int with no range test at this level; whether a value is accepted is up
// to xfSetGridType.
int zqSetGridType(hid_t grid, int type) { return zqCheckStatus(xfSetGridType(grid, type)); }
int zqSetExtrusionType(hid_t grid, int type) { return zqCheckStatus(xfSetExtrusionType(grid, type)); }
int zqSetNumberOfDimensions(hid_t grid, int numDimensions) {
  return zqCheckStatus(xfSetNumberOfDimensions(grid, numDimensions));
}
int zqSetOrientation(hid_t grid, int orientation) { return zqCheckStatus(xfSetOrientation(grid, orientation)); }
int zqSetCompOrigin(hid_t grid, int compOrigin) { return zqCheckStatus(xfSetCompOrigin(grid, compOrigin)); }
int zqSetDirection(hid_t grid, int direction) { return zqCheckStatus(xfSetDirection(grid, direction)); }
// The three sizes are separate settings, so a grid of 10 by 20 by 5 takes three calls, each of
// which can throw.
int zqSetNumI(hid_t grid, int numI) { return zqCheckStatus(xfSetNumI(grid, numI)); }
int zqSetNumJ(hid_t grid, int numJ) { return zqCheckStatus(xfSetNumJ(grid, numJ)); }
int zqSetNumK(hid_t grid, int numK) { return zqCheckStatus(xfSetNumK(grid, numK)); }
int zqSetOrigin(hid_t grid, double x, double y, double z) { return zqCheckStatus(xfSetOrigin(grid, x, y, z)); }
int zqSetBearing(hid_t grid, double bearing) { return zqCheckStatus(xfSetBearing(grid, bearing)); }
// n is the length of values; layers is passed beside it and isn't used here to derive or check it.
int zqSetExtrusion(hid_t grid, int layers, int n, const double* values) {
  return zqCheckStatus(xfSetExtrusion(grid, layers, n, values));
}
// n is given afresh and isn't compared with the number that went to zqSetNumI.
int zqSetCoordsI(hid_t grid, int n, const double* values) { return zqCheckStatus(xfSetCoordsI(grid, n, values)); }
int zqSetCoordsJ(hid_t grid, int n, const double* values) { return zqCheckStatus(xfSetCoordsJ(grid, n, values)); }
int zqSetCoordsK(hid_t grid, int n, const double* values) { return zqCheckStatus(xfSetCoordsK(grid, n, values)); }

int zqGetGridType(hid_t grid, int* type) { return zqCheckStatus(xfGetGridType(grid, type)); }
int zqGetNumberOfDimensions(hid_t grid, int* numDimensions) {
  return zqCheckStatus(xfGetNumberOfDimensions(grid, numDimensions));
}
int zqGetExtrusionType(hid_t grid, int* type) { return zqCheckStatus(xfGetExtrusionType(grid, type)); }
// One status covers all three coordinates, so after a throw none of x, y and z can be relied on.
int zqGetOrigin(hid_t grid, double* x, double* y, double* z) { return zqCheckStatus(xfGetOrigin(grid, x, y, z)); }
int zqGetOrientation(hid_t grid, int* orientation) { return zqCheckStatus(xfGetOrientation(grid, orientation)); }
int zqGetBearing(hid_t grid, double* bearing) { return zqCheckStatus(xfGetBearing(grid, bearing)); }
int zqGetCompOrigin(hid_t grid, int* compOrigin) { return zqCheckStatus(xfGetCompOrigin(grid, compOrigin)); }
int zqGetDirection(hid_t grid, int* direction) { return zqCheckStatus(xfGetDirection(grid, direction)); }
int zqGetNumI(hid_t grid, int* numI) { return zqCheckStatus(xfGetNumI(grid, numI)); }
int zqGetNumJ(hid_t grid, int* numJ) { return zqCheckStatus(xfGetNumJ(grid, numJ)); }
int zqGetNumK(hid_t grid, int* numK) { return zqCheckStatus(xfGetNumK(grid, numK)); }
// values must have room for n doubles before the call; n is the caller's figure and isn't looked
// up here.
int zqGetCoordsI(hid_t grid, int n, double* values) { return zqCheckStatus(xfGetCoordsI(grid, n, values)); }
int zqGetCoordsJ(hid_t grid, int n, double* values) { return zqCheckStatus(xfGetCoordsJ(grid, n, values)); }
int zqGetCoordsK(hid_t grid, int n, double* values) { return zqCheckStatus(xfGetCoordsK(grid, n, values)); }

// exists holds the answer; the returned int is the status of asking and shouldn't be read as a yes
// or no.
int zqOriginExists(hid_t grid, bool* exists) { return zqCheckStatus(xfOriginExists(grid, exists)); }
int zqBearingExists(hid_t grid, bool* exists) { return zqCheckStatus(xfBearingExists(grid, exists)); }
int zqCompOriginExists(hid_t grid, bool* exists) { return zqCheckStatus(xfCompOriginExists(grid, exists)); }
int zqDirectionExists(hid_t grid, bool* exists) { return zqCheckStatus(xfDirectionExists(grid, exists)); }
