#include "io/project/ProjectReader.h"

#include <array>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/ProgramFolders.h"
#include "base/io/RelativePaths.h"
#include "base/io/ResolvePath.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "core/project/ProjectFileFlags.h"
#include "core/project/ProjectFileLocks.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewFit.h"
#include "data/tools/ElevationUpdates.h"
#include "io/project/MeshGroupReaders.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectCards.h"
#include "io/project/ZopaFailureReport.h"
#include "io/project/kinds/FileKinds.h"
#include "wingui/redraw/RedrawRequests.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaFile.h"

namespace {

constexpr const char* kReadErrorsTitle = "File Read Errors";
constexpr const char* kReadErrorsHeader = "KVX couldn't read the file.  The error message(s) are shown below.";

std::array<ProjectGroupReader, static_cast<std::size_t>(ProjectReadStep::Count)>& groupReaders() {
  static std::array<ProjectGroupReader, static_cast<std::size_t>(ProjectReadStep::Count)> readers;
  return readers;
}

// By project card code, so that every keyword of a code ("plv3dm", "3dfemgeo", "mesh3d") reads alike.
std::vector<std::function<void()>>& readStartHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

std::map<int, ProjectCardReader>& cardReaders() {
  static std::map<int, ProjectCardReader> readers;
  return readers;
}

// The line's first token, lower-cased; the line keeps the rest.
std::string takeCard(std::string& line) {
  std::string token;
  ioReadToken(line, token);
  return utLowerCase(token);
}

bool isHdf5File(const std::string& path) {
  htri_t answer;
  H5E_BEGIN_TRY { answer = H5Fis_hdf5(path.c_str()); }
  H5E_END_TRY;
  return answer > 0;
}

bool startsWithProjectCard(std::FILE* file) {
  std::rewind(file);
  std::string line;
  const bool project = ioReadLine(line, file) && takeCard(line) == "project";
  std::rewind(file);
  return project;
}

void runGroupReaders(ProjectReadContext& context) {
  for (std::size_t step = 0; step < groupReaders().size(); ++step) {
    if (static_cast<ProjectReadStep>(step) == ProjectReadStep::ObjectMeshes) daiReadHdf5MeshGroups(context);
    const ProjectGroupReader& reader = groupReaders()[step];
    if (reader && !reader(context) && static_cast<ProjectReadStep>(step) == ProjectReadStep::Materials)
      utMessage(MSG_WARNING, "Could not read material data.");
  }
}

// Reads the file a card names: its name is made absolute against the project folder; a missing
// file is reported and the card skipped.
void readCardFile(const ProjectCardReader& reader, const std::string& folder, std::string& line) {
  std::string name;
  if (!ioReadToken(line, name)) return;
  std::string path = name;
  ioMakeFullPath(folder, path);
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) {
    daReportMissingFile(name);
    return;
  }
  reader(path, line);
}

// Reads the file a super file's card names: a bare name lives beside the super file.
void readSuperCardFile(const ProjectCardReader& reader, const std::string& folder, std::string& line) {
  std::string name;
  if (!ioReadToken(line, name)) return;
  std::string path = name;
  ioAddFolderToBareName(path, folder);
  path = ioResolveExistingPath(path);
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) {
    daReportMissingFile(name);
    return;
  }
  reader(path, line);
}

void readTextProject(std::FILE* file, const std::string& folder) {
  utWaitCursor(1);
  if (!folder.empty()) ouSetCurrentDirectory(folder);
  std::string line;
  // The materials come first, whichever line names them; later material cards are ignored.
  const int materialCard = daiProjectCardCode("mat");
  const auto materials = cardReaders().find(materialCard);
  std::rewind(file);
  ioSetLineNumber(file, 0);
  while (materials != cardReaders().end() && ioReadLine(line, file)) {
    if (daiGetProjectCard(line) != materialCard) continue;
    readCardFile(materials->second, folder, line);
    break;
  }
  std::rewind(file);
  ioSetLineNumber(file, 0);
  while (ioReadLine(line, file)) {
    const int card = daiGetProjectCard(line);
    const auto found = cardReaders().find(card);
    if (card != materialCard && found != cardReaders().end()) readCardFile(found->second, folder, line);
  }
  utWaitCursor(0);
}

}  // namespace

void daSetProjectGroupReader(ProjectReadStep step, ProjectGroupReader reader) {
  groupReaders()[static_cast<std::size_t>(step)] = std::move(reader);
}

void daSetProjectCardReader(const std::string& card, ProjectCardReader reader) {
  const int code = daiProjectCardCode(card);
  if (code == kUnknownProjectCard) return;
  if (reader)
    cardReaders()[code] = std::move(reader);
  else
    cardReaders().erase(code);
}

void daAddProjectReadStartHook(std::function<void()> hook) { readStartHooks().push_back(std::move(hook)); }

void daResetProjectReaders() {
  groupReaders() = {};
  readStartHooks().clear();
  cardReaders().clear();
  daResetProjectMeshGroupReaders();
}

bool daiReadHdf5Project(const std::string& path, bool importIntoProject) {
  utWaitCursor(1);
  ProjectReadContext context;
  context.path = path;
  context.importIntoProject = importIntoProject;
  bool read = false;
  try {
    // Through the library's open-file list, so that datasets read on demand from the file share
    // this open and closing theirs leaves the reader's groups open.
    if (zqOpenFile(path, &context.file, true) < 0) throw ZQFileError();
    // A template is shared by every new project; only a project file is kept from other writers.
    if (daGetFileKind(path) != FK_TEMPLATE && !daLockProjectFile(path)) {
      utMessage(MSG_ERROR, "Could not open the file " + path +
                               " for reading/writing.  File may be open in another process.  Check permissions.");
    } else {
      runGroupReaders(context);
      bool noData = true;
      ComputeDataExtents(&noData, 0, kExtentsAllParts);
      read = true;
    }
  } catch (const ZQexception& failure) {
    daiReportZopaFailure(failure.what(), kReadErrorsTitle, kReadErrorsHeader);
  }
  if (context.file >= 0) {
    try {
      zqCloseFile(context.file);
    } catch (const ZQexception&) {
    }
  }
  utWaitCursor(0);
  return read;
}

void daiFinishProjectRead(const std::string& path, bool importIntoProject) {
  fnUpdateElevationFunctions();
  maSetViewBounds(0, 0, 0, 0, 0, 0, 0, 0, 0);
  drRequestRedraw(0);
  // The start-up template leaves the project untitled.
  if (!importIntoProject && utLowerCase(path).find("normal.kvm") == std::string::npos) daSetProjectPath(path);
  if (!importIntoProject) daSetProjectHasFile(daGetFileKind(path) == FK_PROJECT);
  setProjectModifiedFlags(PM_DATA, 0);
}

bool daReadProject(std::FILE* file, const std::string& folder, const std::string& path, bool importIntoProject) {
  daSetOldObsDataFlag(false);
  for (const std::function<void()>& hook : readStartHooks()) hook();
  if (isHdf5File(path)) {
    if (!daiReadHdf5Project(path, importIntoProject)) return false;
    daiFinishProjectRead(path, importIntoProject);
    return true;
  }
  readTextProject(file, folder);
  daiFinishProjectRead(path, false);
  return true;
}

void daiReadSuperFile(std::FILE* file, const std::string& folder) {
  utWaitCursor(1);
  std::rewind(file);
  ioSetLineNumber(file, 0);
  std::string line;
  while (ioReadLine(line, file)) {
    const auto found = cardReaders().find(daiProjectCodeOfSuperFileCard(daiGetSuperFileCard(line)));
    if (found != cardReaders().end()) readSuperCardFile(found->second, folder, line);
  }
  fnUpdateElevationFunctions();
  utWaitCursor(0);
}

bool daIsProjectFile(std::FILE* file, const std::string& path) {
  // Anything else would read as an empty text project that succeeds and renames the project.
  if (isHdf5File(path) || startsWithProjectCard(file)) return true;
  utMessage(MSG_ERROR, "Unknown file type.");
  return false;
}

void daInstallProjectReader() {
  const FileReader project = [](const FileReadRequest& request) {
    return daReadProject(request.file, request.folder, request.fullPath,
                         (request.options & OPEN_IMPORT_INTO_PROJECT) != 0);
  };
  daSetFileReader(FK_PROJECT, project);
  daSetFileReader(FK_TEMPLATE, project);
  daSetFileReader(FK_SUPER, [](const FileReadRequest& request) {
    daiReadSuperFile(request.file, request.folder);
    if (!daIsProjectLoaded()) daSetProjectName(request.folder, request.fileName);
    return true;
  });
  daSetFileReader(FK_ZOPA, [](const FileReadRequest& request) {
    return daiReadHdf5Project(request.fullPath, (request.options & OPEN_IMPORT_INTO_PROJECT) != 0);
  });
}
