#include "io/project/ProjectWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/Messages.h"
#include "base/io/TempFolder.h"
#include "base/io/UniqueFileName.h"
#include "core/project/ProjectFileLocks.h"
#include "data/LeftOutDataSets.h"
#include "io/project/SaveTempFiles.h"
#include "io/project/SaveTransaction.h"
#include "zopa/WriteFailureDriver.h"
#include "zopa/ZQErrorReports.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaFile.h"

namespace {

constexpr std::size_t kStepCount = static_cast<std::size_t>(ProjectWriteStep::Count);

struct StepRule {
  unsigned modes;       // bit per ProjectWriteMode
  const char* warning;  // given when the writer returns false; null for none
};

constexpr unsigned bit(ProjectWriteMode mode) { return 1u << mode; }
constexpr unsigned kZopaAndProject = bit(PW_ZOPA) | bit(PW_PROJECT);
constexpr unsigned kProjectAndTemplate = bit(PW_PROJECT) | bit(PW_TEMPLATE);
constexpr unsigned kProject = bit(PW_PROJECT);

// In ProjectWriteStep order.
constexpr std::array<StepRule, kStepCount> kStepRules{{
    {kZopaAndProject, "Error writing 2D Grid data to ZOPA."},
    {kZopaAndProject, "Error writing 3D Grid data to ZOPA."},
    {kZopaAndProject, "Error writing 1D Mesh data to ZOPA."},
    {kZopaAndProject, "Error writing 2D Mesh data to ZOPA."},
    {kZopaAndProject, "Error writing 3D Mesh data to ZOPA."},
    {kProjectAndTemplate, nullptr},  // display templates
    {kProjectAndTemplate, "Error writing materials to ZOPA."},
    {kProject, "Error writing map data to ZOPA."},
    {kProject, "Error writing map attributes to ZOPA."},
    {kProject, "Error writing TIN data to ZOPA."},
    {kProject, "Error writing 2D Scatter data to ZOPA."},
    {kProject, "Error writing 3D SCatter data to ZOPA."},
    {kProject, "Error writing Solids data to ZOPA."},
    {kProject, "Error writing Borehole data to ZOPA."},
    {kProject, "Error writing xsect data to ZOPA."},
    {kProject, nullptr},  // particles
    {kProject, nullptr},  // model files
    {kProject, nullptr},  // solutions
    {kProject, nullptr},  // MODAEM solution
    {kProject, nullptr},  // images
    {kProject, nullptr},  // palettes
    {kProject, nullptr},  // plots
    {kProject, nullptr},  // dxf data: its writer names the drawing it could not save
    {kProject, nullptr},  // ArcObjects
    {kProject, nullptr},  // generic shapefiles
    {kProject, "Error writing Drawing Objects to ZOPA."},
    {kProject, "Error writing the grid frame to ZOPA."},
    {kProjectAndTemplate, nullptr},  // tree
    {kProjectAndTemplate, nullptr},  // settings
}};

std::array<ProjectGroupWriter, kStepCount>& groupWriters() {
  static std::array<ProjectGroupWriter, kStepCount> writers;
  return writers;
}

std::vector<std::function<void(const std::string&)>>& renameActions() {
  static std::vector<std::function<void(const std::string&)>> actions;
  return actions;
}

bool projectWriterIsHdf5File(const std::string& path) {
  htri_t answer;
  H5E_BEGIN_TRY { answer = H5Fis_hdf5(path.c_str()); }
  H5E_END_TRY;
  return answer > 0;
}

void writeItems(ProjectWriteContext& context) {
  for (std::size_t step = 0; step < kStepCount; ++step) {
    // "Project Type" stands between the mesh groups and the display templates; it is never read.
    if (static_cast<ProjectWriteStep>(step) == ProjectWriteStep::DisplayTemplates && context.mode != PW_ZOPA)
      zqWriteString(context.file, "Project Type", "KVX 6.0 1");
    const StepRule& rule = kStepRules[step];
    const ProjectGroupWriter& writer = groupWriters()[step];
    if (!writer || (rule.modes & bit(static_cast<ProjectWriteMode>(context.mode))) == 0) continue;
    if (!writer(context) && rule.warning) utMessage(MSG_WARNING, rule.warning);
  }
}

void reportNotSaved(const std::string& path, int error) {
  utMessage(MSG_ERROR, "The project was not saved to " + path + ": " + daSaveFailureReason(error) + ".");
}

// Writes the file at writePath; false after the failure was reported. The file is closed either
// way. A byte the disk refused fails the save whatever the library answered, and its reason is
// what the user is told.
bool writeFile(ProjectWriteContext& context) {
  bool written = false;
  bool reported = false;
  int systemError = 0;
  try {
    if (xfCreateFile(context.writePath.c_str(), &context.file, true) < 0) throw ZQFileError();
    writeItems(context);
    written = !context.transaction->Failed();
    if (!written) {
      utMessage(MSG_ERROR, "The project was not saved to " + context.path + ". " + context.transaction->Failure());
      reported = true;
    }
  } catch (const ZQexception&) {
    // Reported before the close, which empties the library's list of messages.
    systemError = xfiTakeFileFailure(context.writePath);
    if (systemError == 0)
      zqReportWriteFailure("Could not write the file " + context.path + ".");
    reported = true;
  } catch (const std::exception& failure) {
    utMessage(MSG_ERROR, "Could not write the file " + context.path + ": " + failure.what());
    reported = true;
  }
  int closeError = 0;
  const bool closed = context.file < 0 || xfCloseFile(context.file, &closeError) >= 0;
  context.file = -1;
  if (systemError == 0) systemError = closeError;
  if (systemError != 0) {
    reportNotSaved(context.path, systemError);
    return false;
  }
  if (!closed && !reported)
    zqReportWriteFailure("Could not write the file " + context.path + ".");
  return written && closed;
}

// Flushes the folder's entries to the disk.
void syncFolder(const std::string& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

std::string folderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// Puts the complete file at writePath in place of the file at path; false after a message, the
// project then stays in the file at writePath.
bool replaceFile(const std::string& writePath, const std::string& path) {
  std::error_code missing;
  if (std::filesystem::exists(path, missing)) {
    if (projectWriterIsHdf5File(path)) {
      // The library must not keep reading the old file under the name of the new one.
      hid_t open = -1;
      while (zqFindOpenFile(path, &open)) zqReleaseFile(open);
    } else if (std::rename(path.c_str(), (path + ".bak").c_str()) != 0) {
      utMessage(MSG_WARNING, "Could not rename file " + writePath + " to " + path + ".");
      return false;
    }
  }
  if (std::rename(writePath.c_str(), path.c_str()) != 0) {
    // The save's journal still names the complete file, which the next open puts in place.
    utMessage(MSG_ERROR, "The project was not saved to " + path + ". The file " + path + " could not be put in place: " +
                             daSaveFailureReason(errno) + "; the save is finished when the project is opened again.");
    return false;
  }
  syncFolder(folderOf(path));
  return true;
}

// Datasets the open of this very file left out would be gone from it after the save.
bool refuseSavingWithoutLeftOutDataSets(const std::string& path) {
  const std::vector<std::string> names = fnDataSetsLeftOutOf(path);
  if (names.empty()) return false;
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
  utMessage(MSG_ERROR, "The project was not saved to " + path + ". " + (names.size() == 1 ? "The data set " : "The data sets ") +
                           list + " could not be read when the project was opened: the temporary folder " +
                           ioGetTempFolder() + " took no copy of " + (names.size() == 1 ? "it" : "them") +
                           ". Free space there and open the project again.");
  return true;
}

}  // namespace

void daSetProjectGroupWriter(ProjectWriteStep step, ProjectGroupWriter writer) {
  groupWriters()[static_cast<std::size_t>(step)] = std::move(writer);
}

void daiOnProjectFileRenamed(std::function<void(const std::string& finalPath)> action) {
  renameActions().push_back(std::move(action));
}

void daResetProjectWriters() {
  groupWriters() = {};
  renameActions().clear();
}

bool daiWriteHdf5Project(const std::string& path, int compression, int mode) {
  if (mode != PW_TEMPLATE && refuseSavingWithoutLeftOutDataSets(path)) return false;
  // Another instance holds the project open: replacing the file under it would lose one of the two.
  if (daIsProjectFileLockedElsewhere(path)) {
    utMessage(MSG_ERROR, "The project was not saved to " + path + ": the file is open in another program.");
    return false;
  }
  utWaitCursor(1);
  renameActions().clear();
  ProjectWriteContext context;
  context.path = path;
  // Always through a new file beside the path: a save that fails or is killed midway leaves the
  // old project as it was.
  context.writePath = ioUniqueFileName("tmp", folderOf(path) + "/");
  context.compression = compression;
  context.mode = mode;
  ESaveTransaction transaction(path);
  context.transaction = &transaction;
  const int claim = daClaimSaveFile(context.writePath);
  // The file is synced to the disk as it closes.
  bool saved = writeFile(context);
  // The replaced file is locked anew once saved; a save that fails keeps the project's own locks.
  const std::vector<std::string> held = daLockedProjectFilePaths();
  if (mode != PW_TEMPLATE) daUnlockProjectFiles();
  if (saved) {
    saved = transaction.Commit(context.writePath, [&] { return replaceFile(context.writePath, path); });
    if (transaction.Failed())
      utMessage(MSG_ERROR, "The project was not saved to " + path + ". " + transaction.Failure());
    if (saved)
      for (const auto& action : renameActions()) action(path);
  }
  // Once the journal is written the file is the new project, whose move the next open finishes.
  std::error_code ignored;
  if (!saved && !std::filesystem::exists(daSaveJournalPath(path), ignored)) std::remove(context.writePath.c_str());
  daReleaseSaveFile(claim);
  renameActions().clear();
  if (mode != PW_TEMPLATE)
    for (const std::string& locked : saved ? std::vector<std::string>{path} : held) daLockProjectFile(locked);
  utWaitCursor(0);
  return saved;
}
