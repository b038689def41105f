#include "io/project/groups/CadDataGroup.h"

#include <cerrno>
#include <filesystem>

#include "base/io/FileNames.h"
#include "base/io/RelativePaths.h"
#include "display/CadData.h"
#include "io/datafiles/cad/CadFiles.h"
#include "io/project/CadFileReader.h"
#include "io/project/ExternalFiles.h"
#include "io/project/GroupItems.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"
#include "io/project/SaveTransaction.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"

namespace {

constexpr const char* kGroup = "Dxf data";
constexpr const char* kFiles = "Files";

std::string folderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

// The drawing goes into the save's own folder and takes its place with the project file, or not at
// all: a drawing that cannot be written fails the save.
bool writeGroup(ProjectWriteContext& context) {
  if (!dxHaveCADData()) return true;
  const std::string drawing = daCadDataPath(context.path);
  const std::string folder = folderOf(drawing);
  const std::string staging = context.transaction->StagingFolder(folder.empty() ? "." : folder);
  if (staging.empty()) return false;
  if (!dxWriteCADFile(staging + "/" + std::filesystem::path(drawing).filename().string())) {
    context.transaction->FailWriting(drawing, errno);
    return false;
  }
  std::string relative = drawing;
  ioMakeRelativePath(folderOf(context.path), relative);
  hid_t id = -1;
  zqCreateGenericGroup(context.file, kGroup, &id);
  const H5Handle group{id, H5Gclose};
  return zqWriteString(group.get(), kFiles, relative) >= 0;
}

bool readGroup(ProjectReadContext& context) {
  if (!daiHasItem(context.file, kGroup)) return true;
  const H5Handle group = h5OpenGroup(context.file, kGroup);
  std::string path;
  if (!group.valid() || !daiHasItem(group.get(), kFiles) || zqReadString(group.get(), kFiles, &path) < 0) return true;
  ioMakeFullPath(folderOf(context.path), path);
  if (daFindExternalFile(context.askAgain, path)) daiReadCADFile(path);
  return true;
}

}  // namespace

std::string daCadDataPath(const std::string& projectPath) {
  std::string path = projectPath;
  ioRemoveExtension(path);
  return path + ".dxf";
}

void daInstallCadDataGroup() {
  daSetProjectGroupWriter(ProjectWriteStep::DxfData, writeGroup);
  daSetProjectGroupReader(ProjectReadStep::DxfData, readGroup);
  daSetProjectCardReader("dxf", [](const std::string& path, std::string&) { daiReadCADFile(path); });
}
