/*
 * Binds fixed attribute names to typed accessors on an open group id. xfCreateCoordinateGroup or
 * xfOpenCoordinateGroup supplies that id, and each setter or getter then forwards one literal name
 * to a shared int or double value helper and returns its status unchanged. No state is kept
 * between calls, and values are not range-checked here.
 */
#include "zopa/ZopaCoordinates.h"

#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaGroups.h"

namespace {
// The link name below the location, used by both create and open. It has the same text as
// XF_COORDINATES, which is passed as the group's type, but the two play separate roles.
constexpr char kGroupName[] = "Coordinates";
}

// The result and *group hold the same value, so a negative code from a failed creation appears in
// both. On success the id is left open for the caller.
hid_t xfCreateCoordinateGroup(hid_t loc, hid_t* group) {
  *group = xfiCreateGroupOfType(loc, kGroupName, XF_COORDINATES);
  return *group;
}
hid_t xfOpenCoordinateGroup(hid_t loc, hid_t* group) { return xfOpenGroup(loc, kGroupName, group); }

// The literal is the key stored in the file, so a setter and its getter must spell it alike.
// Renaming it would cut off values in existing files.
int xfSetHorizontalDatum(hid_t group, int value) { return xfiWriteIntValue(group, "HorizontalDatum", value); }
int xfGetHorizontalDatum(hid_t group, int* value) { return xfiReadIntValue(group, "HorizontalDatum", value); }
int xfSetHorizontalUnits(hid_t group, int value) { return xfiWriteIntValue(group, "HorizontalUnits", value); }
int xfGetHorizontalUnits(hid_t group, int* value) { return xfiReadIntValue(group, "HorizontalUnits", value); }
int xfSetVerticalDatum(hid_t group, int value) { return xfiWriteIntValue(group, "VerticalDatum", value); }
int xfGetVerticalDatum(hid_t group, int* value) { return xfiReadIntValue(group, "VerticalDatum", value); }
int xfSetVerticalUnits(hid_t group, int value) { return xfiWriteIntValue(group, "VerticalUnits", value); }
int xfGetVerticalUnits(hid_t group, int* value) { return xfiReadIntValue(group, "VerticalUnits", value); }
// The int and double accessors share the name "Latitude". HDF5 attribute names are unique on an
// object, so a group holds one form at a time. "Longitude" works the same way.
int xfSetLatitudeInt(hid_t group, int value) { return xfiWriteIntValue(group, "Latitude", value); }
int xfGetLatitudeInt(hid_t group, int* value) { return xfiReadIntValue(group, "Latitude", value); }
int xfSetLatitude(hid_t group, double value) { return xfiWriteDoubleValue(group, "Latitude", value); }
int xfGetLatitude(hid_t group, double* value) { return xfiReadDoubleValue(group, "Latitude", value); }
int xfSetLongitudeInt(hid_t group, int value) { return xfiWriteIntValue(group, "Longitude", value); }
int xfGetLongitudeInt(hid_t group, int* value) { return xfiReadIntValue(group, "Longitude", value); }
int xfSetLongitude(hid_t group, double value) { return xfiWriteDoubleValue(group, "Longitude", value); }
int xfGetLongitude(hid_t group, double* value) { return xfiReadDoubleValue(group, "Longitude", value); }
int xfSetUtmZone(hid_t group, int value) { return xfiWriteIntValue(group, "UtmZone", value); }
int xfGetUtmZone(hid_t group, int* value) { return xfiReadIntValue(group, "UtmZone", value); }
int xfSetSpcZone(hid_t group, int value) { return xfiWriteIntValue(group, "SpcZone", value); }
int xfGetSpcZone(hid_t group, int* value) { return xfiReadIntValue(group, "SpcZone", value); }
int xfSetHpgnArea(hid_t group, int value) { return xfiWriteIntValue(group, "HpgnArea", value); }
int xfGetHpgnArea(hid_t group, int* value) { return xfiReadIntValue(group, "HpgnArea", value); }
int xfSetEllipse(hid_t group, int value) { return xfiWriteIntValue(group, "Ellipse", value); }
int xfGetEllipse(hid_t group, int* value) { return xfiReadIntValue(group, "Ellipse", value); }
int xfSetMajorR(hid_t group, double value) { return xfiWriteDoubleValue(group, "MajorR", value); }
int xfGetMajorR(hid_t group, double* value) { return xfiReadDoubleValue(group, "MajorR", value); }
int xfSetMinorR(hid_t group, double value) { return xfiWriteDoubleValue(group, "MinorR", value); }
int xfGetMinorR(hid_t group, double* value) { return xfiReadDoubleValue(group, "MinorR", value); }
