/*
 * Maps each array of a cross-section group to its place in the file and reads or writes it there.
 * The functions that take an XfXsecArray look it up in kPlaces together with the kind of value
 * they handle, open its group and pass the dataset name to the int, double or string routines.
 * Order matters: xfCreateXsecGroup makes the five sub-groups, the two count setters then make the
 * numbered groups, and only after that can arrays inside those be written. When reading, 0 means
 * that the dataset is absent and a negative value that something failed.
 */
#include "zopa/ZopaXsecs.h"

#include "zopa/H5Handle.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaStringArrays.h"

#include <string>

namespace {

// Which family of functions may touch an array; placeOf compares it, so an array of doubles cannot
// be written or read as ints.
enum class Kind { Ints, Doubles, Strings };

struct ArrayPlace {
  XfXsecArray array;
  const char* group;     // sub-group of the cross-section group
  const char* numbered;  // prefix of the numbered group inside it, or null
  const char* name;
  Kind kind;
};

// These names are part of the file layout: with another spelling, groups in existing files would
// no longer be found. The first three serve both as a sub-group and as the prefix of the numbered
// groups inside it, while kEnums is only a prefix, used under kLines.
constexpr char kGeometry[] = "CrossSectionGeometry";
constexpr char kLines[] = "LineProperties";
constexpr char kPoints[] = "PointProperties";
constexpr char kProfiles[] = "Profiles";
constexpr char kSections[] = "XSECS";
constexpr char kEnums[] = "Material Enums";

// Where every array of a cross-section group lives; the writers, readers and tests share it.
constexpr ArrayPlace kPlaces[] = {
    {XfXsecArray::CsId, kSections, nullptr, "CS ID", Kind::Ints},
    {XfXsecArray::CsName, kSections, nullptr, "CS Name", Kind::Strings},
    {XfXsecArray::ReachName, kSections, nullptr, "Reach Name", Kind::Strings},
    {XfXsecArray::TopoId, kSections, nullptr, "Topo ID", Kind::Strings},
    {XfXsecArray::Station, kSections, nullptr, "Station", Kind::Doubles},
    {XfXsecArray::Type, kSections, nullptr, "Type", Kind::Ints},
    {XfXsecArray::PType, kSections, nullptr, "pType", Kind::Ints},
    {XfXsecArray::CsDbLink, kSections, nullptr, "CSDBlink", Kind::Ints},
    {XfXsecArray::Note, kSections, nullptr, "Note", Kind::Strings},
    {XfXsecArray::GeometryX, kGeometry, kGeometry, "Geometry X", Kind::Doubles},
    {XfXsecArray::GeometryY, kGeometry, kGeometry, "Geometry Y", Kind::Doubles},
    {XfXsecArray::GeometryD, kGeometry, kGeometry, "Geometry D", Kind::Doubles},
    {XfXsecArray::GeometryZ, kGeometry, kGeometry, "Geometry Z", Kind::Doubles},
    {XfXsecArray::LinePropFrom, kLines, kLines, "Line Prop. From", Kind::Doubles},
    {XfXsecArray::LinePropTo, kLines, kLines, "Line Prop. To", Kind::Doubles},
    {XfXsecArray::LinePropType, kLines, kLines, "Line Prop. Type", Kind::Ints},
    {XfXsecArray::LinePropIValue, kLines, kLines, "Line Prop. I-Value", Kind::Ints},
    {XfXsecArray::LinePropFValue, kLines, kLines, "Line Prop. F-Value", Kind::Doubles},
    {XfXsecArray::LinePropId, kLines, nullptr, "Line Prop. ID", Kind::Ints},
    {XfXsecArray::LinePropName, kLines, nullptr, "Line Prop. Name", Kind::Strings},
    {XfXsecArray::LinePropDescription, kLines, nullptr, "Line Prop. Description", Kind::Strings},
    {XfXsecArray::LinePropCategory, kLines, nullptr, "Line Prop. Category", Kind::Ints},
    {XfXsecArray::LinePropFDefault, kLines, nullptr, "Line Prop. F-Default", Kind::Doubles},
    {XfXsecArray::LinePropExclusive, kLines, nullptr, "Line Prop. Exclusive", Kind::Ints},
    {XfXsecArray::EnumCount, kLines, kEnums, "Number of Enums", Kind::Ints},
    {XfXsecArray::EnumId, kLines, kEnums, "Line Prop. ID", Kind::Ints},
    {XfXsecArray::EnumValue, kLines, kEnums, "Line Prop. Enum", Kind::Ints},
    {XfXsecArray::EnumName, kLines, kEnums, "Line Prop. Name", Kind::Strings},
    {XfXsecArray::PointPropMeasure, kPoints, kPoints, "Point Prop. Measure", Kind::Doubles},
    {XfXsecArray::PointPropType, kPoints, kPoints, "Point Prop. Type", Kind::Ints},
    {XfXsecArray::PointPropId, kPoints, nullptr, "Point Prop. ID", Kind::Ints},
    {XfXsecArray::PointPropName, kPoints, nullptr, "Point Prop. Name", Kind::Strings},
    {XfXsecArray::PointPropDesc, kPoints, nullptr, "Point Prop. Desc", Kind::Strings},
    {XfXsecArray::PointPropExclusive, kPoints, nullptr, "Point Prop. Exclusive", Kind::Ints},
    {XfXsecArray::TopoName, kProfiles, nullptr, "Topo Name", Kind::Strings},
    {XfXsecArray::TopoDesc, kProfiles, nullptr, "Topo Desc", Kind::Strings},
};

// Null stands both for an array missing from the table and for one of another kind: Station asked
// for as Ints gives null, which callers turn into XF_FAILURE.
const ArrayPlace* placeOf(XfXsecArray array, Kind kind) {
  for (const ArrayPlace& place : kPlaces)
    if (place.array == array) return place.kind == kind ? &place : nullptr;
  return nullptr;
}

// The number follows the prefix directly, without padding: geometry 3 is
// "CrossSectionGeometry/CrossSectionGeometry3", and the first enum group is
// "LineProperties/Material Enums0".
std::string numberedPath(const char* group, const char* prefix, int number) {
  return std::string(group) + "/" + prefix + std::to_string(number);
}

// number matters only for places with a numbered prefix; for the others any value opens the same
// sub-group. Numbers start at 0, so a count of n allows 0 to n - 1.
H5Handle openPlaceGroup(hid_t xsec, const ArrayPlace& place, int number) {
  const std::string path = place.numbered ? numberedPath(place.group, place.numbered, number) : place.group;
  return h5OpenGroup(xsec, path.c_str());
}

// One family of groups for setCount to make. The parent is a path relative to the cross-section
// group, and type goes to xfiCreateGroupOfType.
struct NumberedGroup {
  const char* parent;
  const char* prefix;
  const char* type;
};

// Writes the one-value count in its group, then makes the numbered groups it announces.
int setCount(hid_t xsec, const char* group, const char* name, const int* count, int compression,
             std::initializer_list<NumberedGroup> numbered) {
  {
    // The inner block ends the parent handle's life before the numbered groups are made, which are
    // addressed by path from xsec.
    H5Handle parent = h5OpenGroup(xsec, group);
    if (!parent.valid()) return static_cast<int>(parent.get());
    const int status = xfWriteIntArray(parent.get(), name, 1, count, compression);
    if (status < 0) return status;
  }
  // Each index is made in every family before the next one: a count of 2 with three families makes
  // six groups. A count of 0 is stored and makes none. A failure returns at once and leaves the
  // count and the groups made so far in place.
  for (int i = 0; i < *count; ++i) {
    for (const NumberedGroup& kind : numbered) {
      const hid_t created = xfiCreateGroupOfType(xsec, numberedPath(kind.parent, kind.prefix, i).c_str(), kind.type);
      if (created < 0) return static_cast<int>(created);
      // Only the group's existence in the file is wanted, so its id is closed at once; otherwise
      // one would stay open per group.
      H5Gclose(created);
    }
  }
  return 1;
}

// When the count was never written the result is 0 and *count stays untouched, so a caller has to
// test for 0 before using it.
int getCount(hid_t xsec, const char* group, const char* name, int* count) {
  H5Handle parent = h5OpenGroup(xsec, group);
  if (!parent.valid()) return static_cast<int>(parent.get());
  bool exists = false;
  xfDatasetExists(parent.get(), name, &exists);
  return exists ? xfReadIntArray(parent.get(), name, 1, count) : 0;
}

// Opens the array's group and tells whether the array is there: 1 present, 0 absent, or the
// group's failure (-1 for an array of another kind).
int probeArray(hid_t xsec, const ArrayPlace* place, int number, H5Handle* group) {
  // A null place is accepted, so readers can pass on the result of placeOf without testing it.
  if (!place) return XF_FAILURE;
  *group = openPlaceGroup(xsec, *place, number);
  if (!group->valid()) return static_cast<int>(group->get());
  bool exists = false;
  xfDatasetExists(group->get(), place->name, &exists);
  return exists ? 1 : 0;
}

// Takes the length from the dataset itself, so the caller need not know it. The values go into a
// local vector that is moved out only on success; an absent array or a failed read leaves *values
// as it was. The function pointer is what lets ints and doubles share this code.
template <typename T>
int readNumbers(hid_t xsec, const ArrayPlace* place, int number, std::vector<T>* values,
                int (*read)(hid_t, const char*, int, T*)) {
  H5Handle group;
  // The probe hands back the group it opened, and the size query and the read below both use it.
  const int present = probeArray(xsec, place, number, &group);
  if (present <= 0) return present;
  int n = 0;
  const int sized = xfGetDatasetSize(group.get(), place->name, &n);
  if (sized < 0) return sized;
  std::vector<T> stored(static_cast<size_t>(n));
  const int status = read(group.get(), place->name, n, stored.data());
  if (status >= 0) *values = std::move(stored);
  return status;
}

// Unlike readNumbers this does not probe for the dataset: the group must exist, the array need
// not. values holds n elements, and the result of the write function is returned unchanged.
template <typename T>
int writeNumbers(hid_t xsec, const ArrayPlace* place, int number, int n, const T* values, int compression,
                 int (*write)(hid_t, const char*, int, const T*, int)) {
  if (!place) return XF_FAILURE;
  H5Handle group = openPlaceGroup(xsec, *place, number);
  if (!group.valid()) return static_cast<int>(group.get());
  return write(group.get(), place->name, n, values, compression);
}

}  // namespace

// Every early return leaves XF_FAILURE in *group, since the id is stored only after all five
// sub-groups exist.
hid_t xfCreateXsecGroup(hid_t loc, const char* path, hid_t* group) {
  *group = XF_FAILURE;
  H5Handle xsec(xfiCreateGroupOfType(loc, path, XF_XSECS), H5Gclose);
  if (!xsec.valid()) return XF_FAILURE;
  const std::pair<const char*, const char*> subGroups[] = {{kGeometry, "GeomGroup"},
                                                           {kLines, "LineGroup"},
                                                           {kPoints, "PointGroup"},
                                                           {kProfiles, "ProfilesGroup"},
                                                           {kSections, "XSECSGroup"}};
  for (const auto& [name, type] : subGroups) {
    // The second string is the type given to the group, not its name. Each sub-group is closed at
    // the end of its pass, and the numbered groups are later made by path.
    H5Handle sub(xfiCreateGroupOfType(xsec.get(), name, type), H5Gclose);
    if (!sub.valid()) return XF_FAILURE;
  }
  *group = xsec.release();
  // release() takes the id away from the handle, which would otherwise close it on return. From
  // here on the caller owns the id and has to close it.
  return *group;
}

// Geometry, line and point data get one numbered group per cross-section. The places under "XSECS"
// and "Profiles" are not numbered, so each array there exists once for the whole set.
int xfSetXsecCount(hid_t xsec, const int* count, int compression) {
  return setCount(xsec, kSections, "XSECS", count, compression,
                  {{kGeometry, kGeometry, "GeomGroup"}, {kLines, kLines, "LineGroup"}, {kPoints, kPoints, "PointGroup"}});
}
int xfGetXsecCount(hid_t xsec, int* count) { return getCount(xsec, kSections, "XSECS", count); }
// The enum groups are numbered by line property, not by cross-section: three line properties make
// "Material Enums0" to "Material Enums2", and the number passed for EnumId, EnumValue or EnumName
// is the index of the property.
int xfSetLinePropertyCount(hid_t xsec, const int* count, int compression) {
  return setCount(xsec, kLines, "Line Prop. Number", count, compression, {{kLines, kEnums, "LineGroup"}});
}
int xfGetLinePropertyCount(hid_t xsec, int* count) { return getCount(xsec, kLines, "Line Prop. Number", count); }

int xfWriteXsecInts(hid_t xsec, XfXsecArray array, int number, int n, const int* values, int compression) {
  return writeNumbers(xsec, placeOf(array, Kind::Ints), number, n, values, compression, xfWriteIntArray);
}
int xfWriteXsecDoubles(hid_t xsec, XfXsecArray array, int number, int n, const double* values, int compression) {
  return writeNumbers(xsec, placeOf(array, Kind::Doubles), number, n, values, compression, xfWriteDoubleArray);
}
// Strings need a slot length and take no compression level, so they do not fit writeNumbers. data
// holds count slots of length + 1 bytes each, as xfWriteStringArray expects.
int xfWriteXsecStrings(hid_t xsec, XfXsecArray array, int number, int count, int length, const char* data) {
  const ArrayPlace* place = placeOf(array, Kind::Strings);
  if (!place) return XF_FAILURE;
  H5Handle group = openPlaceGroup(xsec, *place, number);
  if (!group.valid()) return static_cast<int>(group.get());
  return xfWriteStringArray(group.get(), place->name, count, length, data);
}

// A result of 0 leaves *values unchanged, so a vector reused from an earlier call still holds the
// earlier array.
int xfReadXsecInts(hid_t xsec, XfXsecArray array, int number, std::vector<int>* values) {
  return readNumbers(xsec, placeOf(array, Kind::Ints), number, values, xfReadIntArray);
}
int xfReadXsecDoubles(hid_t xsec, XfXsecArray array, int number, std::vector<double>* values) {
  return readNumbers(xsec, placeOf(array, Kind::Doubles), number, values, xfReadDoubleArray);
}

// size includes the terminator: 21 means at most 20 characters. With a result of 0 neither output
// is set.
int xfGetXsecStringsInfo(hid_t xsec, XfXsecArray array, int number, int* count, int* size) {
  const ArrayPlace* place = placeOf(array, Kind::Strings);
  H5Handle group;
  const int present = probeArray(xsec, place, number, &group);
  if (present <= 0) return present;
  return xfGetStringArrayInfo(group.get(), place->name, count, size);
}

int xfReadXsecStrings(hid_t xsec, XfXsecArray array, int number, int* count, int* size, std::vector<char>* buffer) {
  const ArrayPlace* place = placeOf(array, Kind::Strings);
  H5Handle group;
  const int present = probeArray(xsec, place, number, &group);
  if (present <= 0) return present;
  int n = 0;
  int width = 0;
  const int info = xfGetStringArrayInfo(group.get(), place->name, &n, &width);
  if (info < 0) return info;
  // Both factors are widened first, so the product is not computed in int. width is the stored
  // size, so it is also the distance between slots: 3 strings of width 21 take 63 bytes, and
  // string 2 starts at byte 42.
  std::vector<char> slots(static_cast<size_t>(n) * static_cast<size_t>(width), '\0');
  const int status = xfReadStringArray(group.get(), place->name, n, width, slots.data());
  // The three outputs are set together and only after a successful read, so count, size and buffer
  // always describe the same array.
  if (status < 0) return status;
  *count = n;
  *size = width;
  *buffer = std::move(slots);
  return status;
}
