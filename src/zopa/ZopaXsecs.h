#pragma once
// Cross-section groups ("Grouptype" = "XSECS"): per section an id, names, station, type codes,
// database link and note in "XSECS"; its geometry, line properties and point properties in numbered
// groups ("CrossSectionGeometry" + i and so on, i from 0); the property kinds, their material
// enumerations ("Material Enums" + j) and the profiles. Every array has one writer and one reader
// chosen by an XfXsecArray; arrays are created once (a second write fails with HDF5's value).
#include <hdf5.h>

#include <vector>

enum class XfXsecArray {
  // "XSECS": one entry per section.
  CsId, CsName, ReachName, TopoId, Station, Type, PType, CsDbLink, Note,
  // "CrossSectionGeometry" + section.
  GeometryX, GeometryY, GeometryD, GeometryZ,
  // "LineProperties" + section: the intervals.
  LinePropFrom, LinePropTo, LinePropType, LinePropIValue, LinePropFValue,
  // "LineProperties": one entry per line property kind.
  LinePropId, LinePropName, LinePropDescription, LinePropCategory, LinePropFDefault, LinePropExclusive,
  // "Material Enums" + kind: the enumeration entries of one kind.
  EnumCount, EnumId, EnumValue, EnumName,
  // "PointProperties" + section.
  PointPropMeasure, PointPropType,
  // "PointProperties": one entry per point property kind.
  PointPropId, PointPropName, PointPropDesc, PointPropExclusive,
  // "Profiles".
  TopoName, TopoDesc,
};

// The group with its five sub-groups, or -1 (nothing left open).
hid_t xfCreateXsecGroup(hid_t loc, const char* path, hid_t* group);
// Writes "XSECS" / "XSECS" = N and creates the N numbered geometry, line and point property groups
// (existing ones of the right type are reused).
int xfSetXsecCount(hid_t xsec, const int* count, int compression);
// Reads the count when it was written; the output stays as it was otherwise.
int xfGetXsecCount(hid_t xsec, int* count);
// The same for "LineProperties" / "Line Prop. Number" and the groups "Material Enums" + j.
int xfSetLinePropertyCount(hid_t xsec, const int* count, int compression);
int xfGetLinePropertyCount(hid_t xsec, int* count);

// Writers: `number` picks the section or kind of a numbered group and is ignored otherwise. The
// numbered group must exist (the counts come first). -1 when the array holds another kind of value.
int xfWriteXsecInts(hid_t xsec, XfXsecArray array, int number, int n, const int* values, int compression);
int xfWriteXsecDoubles(hid_t xsec, XfXsecArray array, int number, int n, const double* values, int compression);
// count strings in slots of length + 1 bytes.
int xfWriteXsecStrings(hid_t xsec, XfXsecArray array, int number, int count, int length, const char* data);

// Readers: negative when the group can't be opened or a present array can't be read; when the array
// is absent the outputs are left untouched and the result is non-negative.
int xfReadXsecInts(hid_t xsec, XfXsecArray array, int number, std::vector<int>* values);
int xfReadXsecDoubles(hid_t xsec, XfXsecArray array, int number, std::vector<double>* values);
// Count and stored size (terminator included) of a string array.
int xfGetXsecStringsInfo(hid_t xsec, XfXsecArray array, int number, int* count, int* size);
// The strings as count slots of the stored size.
int xfReadXsecStrings(hid_t xsec, XfXsecArray array, int number, int* count, int* size, std::vector<char>* buffer);
