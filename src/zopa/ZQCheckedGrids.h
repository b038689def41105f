/*
 * Declares the throwing versions of the grid routines and gives some of the readers a second name.
 * Apart from zqCreateGridGroup, they take the grid's identifier first, so one identifier serves
 * all the calls on that grid. Readers can ask about optional settings, get the sizes, and then
 * supply arrays for the coordinates.
 */
#pragma once
// The checked layer over grid groups: the procedural routine's result when it is 0 or more, else
// ZQFileError.
#include <hdf5.h>

// group receives the identifier that the other routines take as grid.
hid_t zqCreateGridGroup(hid_t loc, const char* path, hid_t* group);
// "PROPERTIES" and "GridCellProps" of a grid group, opened or created; the caller closes them.
hid_t zqOpenGridPropertyGroup(hid_t grid, hid_t* group);
hid_t zqOpenGridCellPropertyGroup(hid_t grid, hid_t* group);
int zqSetGridType(hid_t grid, int type);
int zqSetExtrusionType(hid_t grid, int type);
int zqSetNumberOfDimensions(hid_t grid, int numDimensions);
int zqSetOrientation(hid_t grid, int orientation);
int zqSetCompOrigin(hid_t grid, int compOrigin);
int zqSetDirection(hid_t grid, int direction);
int zqSetNumI(hid_t grid, int numI);
int zqSetNumJ(hid_t grid, int numJ);
int zqSetNumK(hid_t grid, int numK);
int zqSetOrigin(hid_t grid, double x, double y, double z);
int zqSetBearing(hid_t grid, double bearing);
int zqSetExtrusion(hid_t grid, int layers, int n, const double* values);
int zqSetCoordsI(hid_t grid, int n, const double* values);
int zqSetCoordsJ(hid_t grid, int n, const double* values);
int zqSetCoordsK(hid_t grid, int n, const double* values);

int zqGetGridType(hid_t grid, int* type);
int zqGetNumberOfDimensions(hid_t grid, int* numDimensions);
int zqGetExtrusionType(hid_t grid, int* type);
int zqGetOrigin(hid_t grid, double* x, double* y, double* z);
int zqGetOrientation(hid_t grid, int* orientation);
int zqGetBearing(hid_t grid, double* bearing);
int zqGetCompOrigin(hid_t grid, int* compOrigin);
int zqGetDirection(hid_t grid, int* direction);
int zqGetNumI(hid_t grid, int* numI);
int zqGetNumJ(hid_t grid, int* numJ);
int zqGetNumK(hid_t grid, int* numK);
// The caller allocates values; through a plain pointer the getter can't enlarge it.
int zqGetCoordsI(hid_t grid, int n, double* values);
int zqGetCoordsJ(hid_t grid, int n, double* values);
int zqGetCoordsK(hid_t grid, int n, double* values);

// Four settings have such a question. Orientation has none, so a reader learns of trouble with it
// when zqGetOrientation throws.
int zqOriginExists(hid_t grid, bool* exists);
int zqBearingExists(hid_t grid, bool* exists);
int zqCompOriginExists(hid_t grid, bool* exists);
int zqDirectionExists(hid_t grid, bool* exists);

// The names the grid group readers know these checked readers by.
inline constexpr auto& zqGridOriginExists = zqOriginExists;
// These names are references to functions, not wrappers: a call through either name runs the same
// code, and the type follows the declaration above. If one of the originals gained an overload,
// auto& could no longer tell which function is meant and the alias would stop compiling. inline
// lets the source files that include this header share one definition.
inline constexpr auto& zqGridBearingExists = zqBearingExists;
inline constexpr auto& zqGridCompOriginExists = zqCompOriginExists;
inline constexpr auto& zqGridDirectionExists = zqDirectionExists;
inline constexpr auto& zqReadGridOrigin = zqGetOrigin;
inline constexpr auto& zqReadGridOrientation = zqGetOrientation;
inline constexpr auto& zqReadGridCompOrigin = zqGetCompOrigin;
inline constexpr auto& zqReadGridDirection = zqGetDirection;
inline constexpr auto& zqReadGridBearing = zqGetBearing;
inline constexpr auto& zqReadGridNumI = zqGetNumI;
inline constexpr auto& zqReadGridNumJ = zqGetNumJ;
inline constexpr auto& zqReadGridNumK = zqGetNumK;
inline constexpr auto& zqReadGridCoordsI = zqGetCoordsI;
inline constexpr auto& zqReadGridCoordsJ = zqGetCoordsJ;
inline constexpr auto& zqReadGridCoordsK = zqGetCoordsK;
