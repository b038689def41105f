/*
 * Lays out a theme as datasets inside one HDF5 group and reads it back. The templates group is
 * created or opened first, and each theme is a group below it holding the settings choice and,
 * optionally, two lists of setting names and values. Writing reports failure by exceptions,
 * whereas opening reports it by return value or an invalid handle. Reading tolerates a missing
 * choice dataset but not missing lists when they are asked for.
 */
#include "display/themes/DisplayThemeFile.h"

#include "display/DisplayThemeData.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQNumberLists.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

// These names are part of the stored format: if one of the choice names changed, existing files
// would still open, but that part of the choice would silently not be found.
const char* const kObjectNames = "Object names";
const char* const kAutoUpdate = "Auto update";
const char* const kGeneralFlags = "General flags";
const char* const kDatasetFlags = "Dataset flags";
const char* const kModuleFlags = "Module flags";
const char* const kNames = "Names";
const char* const kValues = "Values";

template <size_t N>
void writeFlags(hid_t group, const char* name, const std::array<unsigned char, N>& flags, int compression) {
  zqWriteByteArrayAsInt(group, name, static_cast<int>(N), flags.data(), compression);
}

// A missing dataset leaves the flags as the caller set them, so those values act as the defaults.
template <size_t N>
void readFlags(hid_t group, const char* name, std::array<unsigned char, N>& flags) {
  if (dpDatasetExists(group, name)) zqReadByteArrayFromInt(group, name, static_cast<int>(N), flags.data());
}

}  // namespace

bool dpDatasetExists(hid_t group, const char* name) {
  bool found = false;
  zqDatasetExists(group, name, &found);
  return found;
}

ThemeFile::~ThemeFile() {
  if (m_id < 0) return;
  // A destructor must not let an exception out: during unwinding, or simply because destructors
  // are noexcept by default, the program would end.
  try {
    zqCloseFile(m_id);
  } catch (const ZQexception&) {
    // Nothing more can be done about a file that does not close.
  }
}

void ThemeFile::Create(const std::string& path) { zqCreateFile(path, &m_id, true); }

bool ThemeFile::Open(const std::string& path) {
  hid_t id = -1;
  if (zqOpenFile(path, &id, true) < 0 || id < 0) return false;
  // Stored only after a successful open, so the destructor does not try to close an invalid
  // identifier.
  m_id = id;
  return true;
}

H5Handle dpCreateThemeTemplatesGroup(hid_t file) {
  hid_t group = -1;
  zqCreateGenericGroup(file, kDisplayTemplatesGroup, &group);
  return H5Handle(group, H5Gclose);
}

H5Handle dpOpenThemeTemplatesGroup(hid_t file) {
  hid_t group = -1;
  // Failure is turned into a handle holding -1, which the callers test before reading.
  if (xfOpenGroup(file, kDisplayTemplatesGroup, &group) < 0) group = -1;
  return H5Handle(group, H5Gclose);
}

// Leaves out the setting names and values: during a capture the settings store writes those into
// the same group, and dpWriteThemeGroup adds them itself.
void dpWriteThemeChoice(hid_t group, const EDisplayThemeData& data, int compression) {
  zqWriteStringListChecked(group, kObjectNames, data.objectNames);
  const int autoUpdate = data.autoUpdate ? 1 : 0;
  zqWriteIntArray(group, kAutoUpdate, 1, &autoUpdate, compression);
  writeFlags(group, kGeneralFlags, data.generalFlags, compression);
  writeFlags(group, kDatasetFlags, data.datasetFlags, compression);
  writeFlags(group, kModuleFlags, data.moduleFlags, compression);
}

void dpWriteThemeGroup(hid_t parent, const std::string& groupName, const EDisplayThemeData& data,
                       const std::vector<std::string>& names, const std::vector<std::string>& values,
                       int compression) {
  hid_t created = -1;
  zqCreateGenericGroup(parent, groupName.c_str(), &created);
  // Taken over by the handle at once, so the group is closed even if one of the writes below
  // throws.
  H5Handle group(created, H5Gclose);
  dpWriteThemeChoice(group.get(), data, compression);
  // Names and values belong together by index, so three names with two values write neither list.
  // The choice is already stored by then and can still be read by a caller that does not ask for
  // the lists.
  if (names.size() != values.size() || names.empty()) return;
  zqWriteStringListChecked(group.get(), kNames, names);
  zqWriteStringListChecked(group.get(), kValues, values);
}

// Fills data piece by piece, so a false result can come after some of it has changed; a caller
// that must keep its old data passes a copy.
bool dpReadThemeGroup(hid_t templates, const std::string& groupName, EDisplayThemeData& data,
                      std::vector<std::string>* names, std::vector<std::string>* values) {
  hid_t opened = -1;
  if (xfOpenGroup(templates, groupName.c_str(), &opened) < 0 || opened < 0) return false;
  H5Handle group(opened, H5Gclose);
  if (dpDatasetExists(group.get(), kObjectNames)) {
    // Read into a separate list first, so a failed read keeps the object names already in data.
    std::vector<std::string> objectNames;
    if (zqReadStringList(group.get(), kObjectNames, &objectNames) >= 0) data.objectNames = std::move(objectNames);
  }
  if (dpDatasetExists(group.get(), kAutoUpdate)) {
    int autoUpdate = 0;
    zqReadIntArray(group.get(), kAutoUpdate, 1, &autoUpdate);
    data.autoUpdate = autoUpdate != 0;
  }
  readFlags(group.get(), kGeneralFlags, data.generalFlags);
  readFlags(group.get(), kDatasetFlags, data.datasetFlags);
  readFlags(group.get(), kModuleFlags, data.moduleFlags);
  // A caller that wants only the choice succeeds here, whether or not the group holds the lists.
  if (!names || !values) return true;
  if (!dpDatasetExists(group.get(), kNames) || !dpDatasetExists(group.get(), kValues)) return false;
  if (zqReadStringList(group.get(), kNames, names) < 0 || zqReadStringList(group.get(), kValues, values) < 0)
    return false;
  // Lists of different lengths cannot be paired and count as unreadable, although both have been
  // filled by now.
  return names->size() == values->size();
}
