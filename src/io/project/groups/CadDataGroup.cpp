/*
 * Keeps one DXF drawing with the project. Writing derives the drawing's path from the project
 * path, writes the file into the staging folder and then stores its relative path in the project.
 * Reading turns that path back into a full one, looks for the file and loads it. A text project's
 * card goes straight to the loader.
 */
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

constexpr const char* kCadDataGroupGroup = "Dxf data";
constexpr const char* kCadDataGroupFiles = "Files";

std::string folderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

// The drawing goes into the save's own folder and takes its place with the project file, or not at
// all: a drawing that cannot be written fails the save.
bool cadDataGroupWriteGroup(ProjectWriteContext& context) {
  // Without CAD data no group is made, which the reader takes as a project without a drawing.
  if (!dxHaveCADData()) return true;
  const std::string drawing = daCadDataPath(context.path);
  const std::string folder = folderOf(drawing);
  const std::string staging = context.transaction->StagingFolder(folder.empty() ? "." : folder);
  if (staging.empty()) return false;
  // The staged file carries the final file name, while a failure is reported with the final path
  // rather than the staging one.
  if (!dxWriteCADFile(staging + "/" + std::filesystem::path(drawing).filename().string())) {
    context.transaction->FailWriting(drawing, errno);
    return false;
  }
  std::string relative = drawing;
  ioMakeRelativePath(folderOf(context.path), relative);
  hid_t id = -1;
  zqCreateGenericGroup(context.file, kCadDataGroupGroup, &id);
  const H5Handle group{id, H5Gclose};
  // Unlike a failure to stage the drawing, a failure here reaches the caller as the return value
  // alone, without a call to FailWriting.
  return zqWriteString(group.get(), kCadDataGroupFiles, relative) >= 0;
}

bool cadDataGroupReadGroup(ProjectReadContext& context) {
  if (!daiHasItem(context.file, kCadDataGroupGroup)) return true;
  const H5Handle group = h5OpenGroup(context.file, kCadDataGroupGroup);
  std::string path;
  // A group without a readable path counts as no drawing, and the project goes on loading.
  if (!group.valid() || !daiHasItem(group.get(), kCadDataGroupFiles) || zqReadString(group.get(), kCadDataGroupFiles, &path) < 0) return true;
  ioMakeFullPath(folderOf(context.path), path);
  if (daFindExternalFile(context.askAgain, path)) daiReadCADFile(path);
  return true;
}

}  // namespace

// The extension is replaced, not added to: "work/site.abc" gives "work/site.dxf". The writer uses
// the same function, so the name follows the project when it is saved under another one.
std::string daCadDataPath(const std::string& projectPath) {
  std::string path = projectPath;
  ioRemoveExtension(path);
  return path + ".dxf";
}

void daInstallCadDataGroup() {
  daSetProjectGroupWriter(ProjectWriteStep::DxfData, cadDataGroupWriteGroup);
  daSetProjectGroupReader(ProjectReadStep::DxfData, cadDataGroupReadGroup);
  daSetProjectCardReader("dxf", [](const std::string& path, std::string&) { daiReadCADFile(path); });
}
