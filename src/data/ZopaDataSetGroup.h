#pragma once
// An open dataset group of a ZOPA file for the length of one read or write: the file and the group
// are closed again, group first, when it goes out of scope, also when the checked layer throws.
#include <hdf5.h>

#include <string>

class ZopaDataSetGroup {
 public:
  // Opens the file (read-only or for writing) and the group at groupPath; valid() tells whether both
  // opened. Never throws.
  ZopaDataSetGroup(const std::string& filePath, const std::string& groupPath, bool readOnly);
  ~ZopaDataSetGroup();
  ZopaDataSetGroup(const ZopaDataSetGroup&) = delete;
  ZopaDataSetGroup& operator=(const ZopaDataSetGroup&) = delete;

  bool valid() const { return group_ >= 0; }
  hid_t group() const { return group_; }
  hid_t file() const { return file_; }

 private:
  hid_t file_ = -1;
  hid_t group_ = -1;
};

// Drops the checked layer's pending error texts after a failure that the caller reports its own way.
void fniDropZopaErrors();
