#include "data/ZopaDataSetGroup.h"

#include "zopa/ZQFileRegistry.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaState.h"

ZopaDataSetGroup::ZopaDataSetGroup(const std::string& filePath, const std::string& groupPath, bool readOnly) {
  hid_t file = -1;
  if (zqOpenFile(filePath, &file, readOnly) < 0 || file < 0) return;
  file_ = file;
  XfErrorsOff quiet;  // a missing group is the caller's failure to report, not a library error
  xfOpenGroup(file_, groupPath.c_str(), &group_);
}

ZopaDataSetGroup::~ZopaDataSetGroup() {
  if (group_ >= 0) H5Gclose(group_);
  if (file_ < 0) return;
  try {
    zqCloseFile(file_);
  } catch (...) {
    fniDropZopaErrors();
  }
}

void fniDropZopaErrors() { xfiClearErrorMessages(); }
