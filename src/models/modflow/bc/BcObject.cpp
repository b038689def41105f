/*
 * Implements what boundary-condition objects of every kind share: taking on another object's file
 * id and name, creating the group, discarding a scratch file, and turning a period map into
 * explicit source periods.
 */
#include "models/modflow/bc/BcObject.h"

#include <filesystem>

#include "zopa/ZQChecked.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQexception.h"

void EMfBc::DisposeScratchFile() {
  if (fileId != -1) {
    try {
      zqCloseFile(fileId);
    } catch (const ZQFileError&) {
      // The file goes below whether or not the library could close it cleanly.
    }
  }
  if (!filePath.empty()) {
    std::error_code ignored;
    std::filesystem::remove(filePath, ignored);
  }
  filePath.clear();
  fileId = -1;
  ClearCells();
}

void EMfBc::SetFileFrom(const EMfBc& other) {
  fileId = other.fileId;
  bcName = other.bcName;
}

bool EMfBc::CreateGroup() const {
  hid_t group = -1;
  zqCreateGenericGroup(fileId, bcName.c_str(), &group);
  zqCloseGroup(group);
  return true;
}

// The map {-1, 3, -1, 5} gives {0, 3, 3, 5}: a -1 takes the last explicit entry.
std::vector<int> bcResolvePeriodMap(const std::vector<int>& periodMap) {
  std::vector<int> sources;
  sources.reserve(periodMap.size());
  int used = 0;
  for (int entry : periodMap) {
    if (entry != -1) used = entry;
    sources.push_back(used);
  }
  return sources;
}
