/*
 * Keeps settings in an HDF5 group as two parallel string lists and loads them back into the
 * in-memory table. Opening a group makes the shared settingsState() a sink; the store then gathers
 * names and values in memory, and stiCloseIniGroup writes both lists at once. An empty value marks
 * its name as a section, and the pairs that follow are that section's entries.
 */
#include <hdf5.h>

#include "base/Messages.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/SettingsStoreState.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

const char* const kIniGroup = "Ini";
const char* const kNames = "Names";
const char* const kValues = "Values";

// Earlier settings in the group are replaced, never appended to.
void removeOldLists(hid_t group) {
  zqRemoveDataset(group, kNames);
  zqRemoveDataset(group, kValues);
}

}  // namespace

// Uses the caller's file when its handle is positive; otherwise opens the file at path, or creates
// it when opening fails. Only a file obtained here is marked as the store's, so closing the
// settings leaves a caller's file open.
bool stOpenIniGroupInFile(const std::string& path, hid_t fileId) {
  SettingsStoreState& s = settingsState();
  s.fileOpenedByStore = false;
  hid_t file = fileId;
  if (file <= 0) {
    file = -1;
    if (zqOpenFile(path, &file, false) < 0 || file < 0) {
      file = -1;
      zqCreateFile(path, &file, true);
    }
    s.fileOpenedByStore = file >= 0;
  }
  if (file < 0) return false;
  s.hdfFile = file;
  hid_t group = -1;
  zqCreateGenericGroup(file, kIniGroup, &group);
  // The file is already recorded in the state, so stiCloseIniGroup still closes it if it was
  // opened here.
  if (group < 0) return false;
  s.iniGroup = group;
  s.writingSection.clear();
  removeOldLists(group);
  return true;
}

// Takes the caller's open group, or makes one at location. The file stays the caller's, but
// stiCloseIniGroup closes the group even when the caller supplied it.
bool stOpenIniGroup(hid_t location, const hid_t* openGroup) {
  SettingsStoreState& s = settingsState();
  hid_t group = -1;
  if (openGroup)
    group = *openGroup;
  else
    zqCreateGenericGroup(location, kIniGroup, &group);
  if (group < 0) return false;
  s.hdfFile = location;
  s.fileOpenedByStore = false;
  s.iniGroup = group;
  s.writingSection.clear();
  removeOldLists(group);
  return true;
}

void stiCloseIniGroup() {
  SettingsStoreState& s = settingsState();
  // Lists not written fail the store's writer, but only once the group and the file are let go.
  bool written = true;
  if (s.iniGroup >= 0) {
    try {
      zqWriteStringListChecked(s.iniGroup, kNames, s.names);
      zqWriteStringListChecked(s.iniGroup, kValues, s.values);
    } catch (const ZQexception&) {
      written = false;
    }
    zqCloseGroup(s.iniGroup);
    s.iniGroup = -1;
  }
  // Emptied after a failed write too, so the next export does not begin with these values.
  s.names.clear();
  s.values.clear();
  if (s.fileOpenedByStore && s.hdfFile >= 0) zqCloseFile(s.hdfFile);
  s.fileOpenedByStore = false;
  s.hdfFile = -1;
  if (!written) throw ZQFileError();
}

// Both lists are read and their lengths compared before the table is touched, so each return of
// false leaves the loaded settings as they were.
bool stReadSettingsGroup(hid_t location, const std::string& groupName) {
  std::vector<std::string> names, values;
  {
    hid_t opened = -1;
    if (xfOpenGroup(location, groupName.c_str(), &opened) < 0 || opened < 0) return false;
    H5Handle group(opened, H5Gclose);
    try {
      if (zqReadStringList(group.get(), kNames, &names) < 0) return false;
      if (zqReadStringList(group.get(), kValues, &values) < 0) return false;
    } catch (const ZQexception&) {
      return false;
    }
  }
  if (names.size() != values.size()) return false;

  stiBeginTable();
  auto& sections = settingsState().sections;
  for (size_t i = 0; i < names.size(); ++i) {
    // Names A, x, y, B with the values empty, 1, 2, empty give a section A holding x=1 and y=2,
    // then a section B without entries.
    if (values[i].empty()) {
      SettingsSection section;
      section.name = names[i];
      section.entries.reserve(21);
      sections.push_back(std::move(section));
    } else if (sections.empty()) {
      // An entry before any section: what was read so far stays loaded.
      utMessage(MSG_WARNING, "Error reading settings.");
      break;
    } else {
      sections.back().entries.push_back({names[i], values[i]});
    }
  }
  // Runs after the early break as well, because lookups search the table by halving and need it
  // sorted.
  stiFinishTable();
  return true;
}

// A negative handle makes the call open the start path's file and close it again. The result tells
// whether a file was at hand, not whether the group in it could be read.
bool stReadIniGroup(hid_t fileId) {
  hid_t file = fileId;
  const bool opened = fileId < 0;
  if (opened) {
    file = -1;
    if (zqOpenFile(stGetStartPath(), &file, true) < 0 || file < 0) return false;
  }
  stReadSettingsGroup(file, kIniGroup);
  if (opened) zqCloseFile(file);
  return true;
}

bool stTakeIniLists(std::vector<std::string>& names, std::vector<std::string>& values) {
  SettingsStoreState& s = settingsState();
  if (s.names.size() != s.values.size()) return false;
  names = std::move(s.names);
  values = std::move(s.values);
  // A moved-from vector has an unspecified content, so both are cleared to start the next
  // gathering empty.
  s.names.clear();
  s.values.clear();
  return true;
}
