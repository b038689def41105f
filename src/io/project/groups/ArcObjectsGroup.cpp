/*
 * Saves the GIS map's layers as files and lists their paths in the project, then finds and adds
 * them again on reading. Writing puts the files into the transaction's staging folder first and
 * stores the list afterwards. Paths are relative to the project folder in the file and full in
 * memory, so each direction converts them.
 */
#include "io/project/groups/ArcObjectsGroup.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "base/io/RelativePaths.h"
#include "gis/map/GisMap.h"
#include "gis/map/ProjectLayerFiles.h"
#include "io/project/ExternalFiles.h"
#include "io/project/GroupItems.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"
#include "io/project/SaveTransaction.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"

namespace {

constexpr const char* kGroup = "ArcObjects";
constexpr const char* kFiles = "Files";

// The layer files go into the save's own folder and take their places with the project file, or not
// at all: a layer file that cannot be written fails the save.
bool writeGroup(ProjectWriteContext& context) {
  if (!aoGetGisMap() || aoGetGisMap()->GetLayerCount() == 0) return true;
  // A project path without a folder part gives an empty string here, so the staging call gets "."
  // for the current folder.
  const std::string folder = std::filesystem::path(context.path).parent_path().string();
  const std::string staging = context.transaction->StagingFolder(folder.empty() ? "." : folder);
  if (staging.empty()) return false;
  std::vector<std::string> names;
  std::string notWritten;
  if (!aoSaveLayerFiles(folder, staging, names, notWritten)) {
    context.transaction->FailWriting(notWritten, errno);
    return false;
  }
  if (names.empty()) return true;
  // The paths are made relative to the project folder, not to the staging folder, since the files
  // end up beside the project.
  for (std::string& name : names) ioMakeRelativePath(folder, name);
  hid_t id = -1;
  zqCreateGenericGroup(context.file, kGroup, &id);
  const H5Handle group{id, H5Gclose};
  zqWriteStringListChecked(group.get(), kFiles, names);
  return true;
}

bool readGroup(ProjectReadContext& context) {
  // A missing group, a missing list or an unreadable one still returns true, so loading continues
  // without layers.
  if (!daiHasItem(context.file, kGroup)) return true;
  const H5Handle group = h5OpenGroup(context.file, kGroup);
  std::vector<std::string> paths;
  if (!group.valid() || !daiHasItem(group.get(), kFiles) || zqReadStringList(group.get(), kFiles, &paths) < 0)
    return true;
  std::vector<std::string> found;
  const std::string folder = std::filesystem::path(context.path).parent_path().string();
  for (std::string& path : paths) {
    ioMakeFullPath(folder, path);
    // Files that are not found are left out of the list, and the remaining ones are still added in
    // stored order.
    if (daFindExternalFile(context.askAgain, path)) found.push_back(path);
  }
  aoAddProjectLayerFiles(found);
  return true;
}

}  // namespace

void daInstallArcObjectsGroup() {
  daSetProjectGroupWriter(ProjectWriteStep::ArcObjects, writeGroup);
  daSetProjectGroupReader(ProjectReadStep::ArcObjects, readGroup);
  // A text project's "gis" card names one layer file.
  daSetProjectCardReader("gis", [](const std::string& path, std::string&) { aoAddProjectLayerFiles({path}); });
}
