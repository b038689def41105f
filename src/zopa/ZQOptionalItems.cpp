/*
 * Wraps the throwing readers and writers with a presence test, so a missing member is an ordinary
 * result and a damaged one still throws. Readers leave the caller's value as it was when the
 * dataset is missing. Groups come back as handles that close them.
 */
#include "zopa/ZQOptionalItems.h"

#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaGroups.h"

bool zqHasDataset(hid_t loc, const char* name) {
  bool found = false;
  zqDatasetExists(loc, name, &found);
  return found;
}

int zqArraySizeIfPresent(hid_t loc, const char* name) {
  int n = 0;
  if (zqHasDataset(loc, name)) zqGetDatasetSize(loc, name, &n);
  return n < 0 ? 0 : n;
}

void zqWriteOneInt(hid_t loc, const char* name, int value, int compression) {
  zqWriteIntArray(loc, name, 1, &value, compression);
}

bool zqReadOneIntIfPresent(hid_t loc, const char* name, int& value) {
  if (!zqHasDataset(loc, name)) return false;
  zqReadIntArray(loc, name, 1, &value);
  return true;
}

bool zqReadStringIfPresent(hid_t loc, const char* name, std::string& text) {
  if (!zqHasDataset(loc, name)) return false;
  zqReadString(loc, name, &text);
  return true;
}

H5Handle zqOpenGroupIfPresent(hid_t loc, const char* name) {
  hid_t group = -1;
  // H5Lexists itself raises an error when an earlier part of a path is missing, so HDF5's error
  // printing is held off around both calls. The id stays -1 unless the open sets it, which yields
  // the invalid handle.
  H5E_BEGIN_TRY {
    if (H5Lexists(loc, name, H5P_DEFAULT) > 0) xfOpenGroup(loc, name, &group);
  }
  H5E_END_TRY;
  if (group < 0) return {};
  return {group, H5Gclose};
}

H5Handle zqCreateOwnedGroup(hid_t loc, const char* name) {
  hid_t group = -1;
  zqCreateGenericGroup(loc, name, &group);
  return {group, H5Gclose};
}
