#pragma once
// The coordinate-system group "Coordinates" (type "Coordinates") below a location: datums, units,
// zones and ellipse as one-value attributes. Int attributes are overwritten, double ones created
// once. "Latitude" and "Longitude" are stored as an int or as a double, as the caller's coordinate
// system wants, and read back with the accessor of the same form (the other form gives -4201).
#include <hdf5.h>

inline constexpr char XF_COORDINATES[] = "Coordinates";

hid_t xfCreateCoordinateGroup(hid_t loc, hid_t* group);
hid_t xfOpenCoordinateGroup(hid_t loc, hid_t* group);

int xfSetHorizontalDatum(hid_t group, int value);
int xfGetHorizontalDatum(hid_t group, int* value);
int xfSetHorizontalUnits(hid_t group, int value);
int xfGetHorizontalUnits(hid_t group, int* value);
int xfSetVerticalDatum(hid_t group, int value);
int xfGetVerticalDatum(hid_t group, int* value);
int xfSetVerticalUnits(hid_t group, int value);
int xfGetVerticalUnits(hid_t group, int* value);
int xfSetLatitudeInt(hid_t group, int value);
int xfGetLatitudeInt(hid_t group, int* value);
int xfSetLatitude(hid_t group, double value);
int xfGetLatitude(hid_t group, double* value);
int xfSetLongitudeInt(hid_t group, int value);
int xfGetLongitudeInt(hid_t group, int* value);
int xfSetLongitude(hid_t group, double value);
int xfGetLongitude(hid_t group, double* value);
int xfSetUtmZone(hid_t group, int value);
int xfGetUtmZone(hid_t group, int* value);
int xfSetSpcZone(hid_t group, int value);
int xfGetSpcZone(hid_t group, int* value);
int xfSetHpgnArea(hid_t group, int value);
int xfGetHpgnArea(hid_t group, int* value);
int xfSetEllipse(hid_t group, int value);
int xfGetEllipse(hid_t group, int* value);
int xfSetMajorR(hid_t group, double value);
int xfGetMajorR(hid_t group, double* value);
int xfSetMinorR(hid_t group, double value);
int xfGetMinorR(hid_t group, double* value);
