#include "io/project/ProjectReader.h"

#include <algorithm>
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
#include "base/text/PathParts.h"
#include "core/project/ProjectFileFlags.h"
#include "core/project/ProjectFileLocks.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewFit.h"
#include "data/tools/ElevationUpdates.h"
#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/TreeFile.h"
#include "data/tree/TreeServices.h"
#include "io/project/FileSavingDefaults.h"
#include "io/project/MeshGroupReaders.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectCards.h"
#include "io/project/kinds/FileKinds.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "wingui/redraw/RedrawRequests.h"
#include "zopa/ZQErrorReports.h"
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

std::vector<std::function<void()>>& readEndHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

std::map<int, ProjectCardReader>& cardReaders() {
  static std::map<int, ProjectCardReader> readers;
  return readers;
}

std::map<int, ProjectCardReader>& superFileCardReaders() {
  static std::map<int, ProjectCardReader> readers;
  return readers;
}

// The super file's own reader of the card, else the text project's; null when there is none.
const ProjectCardReader* superFileCardReader(int card) {
  for (std::map<int, ProjectCardReader>* readers : {&superFileCardReaders(), &cardReaders()}) {
    const auto found = readers->find(card);
    if (found != readers->end()) return &found->second;
  }
  return nullptr;
}

ProjectCardReader fileReaderOf(ProjectCardFileReader reader) {
  return [reader = std::move(reader)](const std::string& path, std::string&) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return;
    ioSetLineNumber(file, 0);
    reader(file, path);
    std::fclose(file);
  };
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

bool anyCoverageHasObservations() {
  for (const coveragerec* coverage = feCoverageList.head; coverage; coverage = coverage->next)
    if (fcCountObservations(fcGetCoverageAtts(coverage)) > 0) return true;
  return false;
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
    const bool materials = static_cast<ProjectReadStep>(step) == ProjectReadStep::Materials;
    if (reader && !reader(context) && materials) utMessage(MSG_WARNING, "Could not read material data.");
    // Files the project names without a folder, and the file dialogs after the read, start beside it.
    if (materials && !ouGetFilePath(context.path).empty()) ouSetCurrentDirectory(ouGetFilePath(context.path));
  }
}

std::map<std::string, ProjectSolutionCardReader>& solutionCardReaders() {
  static std::map<std::string, ProjectSolutionCardReader> readers;
  return readers;
}

// The solution reader of the line's keyword; null when there is none.
const ProjectSolutionCardReader* solutionCardReader(std::string line) {
  std::string keyword;
  if (!ioReadToken(line, keyword)) return nullptr;
  const auto found = solutionCardReaders().find(utLowerCase(keyword));
  return found != solutionCardReaders().end() ? &found->second : nullptr;
}

void readSolutionCard(const ProjectSolutionCardReader& reader, const std::string& folder, std::string& line,
                      bool& askAgain) {
  std::string path;
  if (!ioReadToken(line, path)) return;
  ioMakeFullPath(folder, path);
  reader(path, askAgain);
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

// The cards the project reader answers itself: they name no file that a module reads.
enum OwnCard { kGageCard = 11, kBeginTreeCard = 40, kVersionCard = 43, kUseProjectNameCard = 44 };
constexpr int kOldPlotCard = 34, kOldPlot2Card = 35;

bool readOwnCard(int card, std::string& line, std::FILE* file, double& version) {
  switch (card) {
    case kGageCard:
      utMessage(MSG_WARNING, "Gages must be imported through the Gages... Dialog");
      return true;
    case kOldPlotCard:
    case kOldPlot2Card:
      utMessage(MSG_WARNING, "Old plotfile version.  Plot file will not be opened");
      return true;
    case kVersionCard:
      ioReadDouble(line, version);
      return true;
    case kUseProjectNameCard: {
      int use = 0;
      if (ioReadInt(line, use)) daSetModelSubfolders(use != 0);
      return true;
    }
    case kBeginTreeCard:
      if (file) ptReadTreeText(file, version);
      return true;
    default:
      return false;
  }
}

// The keywords of a read's lines that nothing read, each once in the order met; shown together at
// the end, so that data a project names is never dropped without a word.
class UnreadCards {
 public:
  void Add(std::string line) {
    std::string keyword;
    if (!ioReadToken(line, keyword)) return;
    keyword = utLowerCase(keyword);
    if (std::find(m_keywords.begin(), m_keywords.end(), keyword) == m_keywords.end()) m_keywords.push_back(keyword);
  }
  void Report() const {
    if (m_keywords.empty()) return;
    std::string names;
    for (const std::string& keyword : m_keywords) names += (names.empty() ? "" : ", ") + keyword;
    utMessage(MSG_WARNING,
              "These cards of the file were not read (no reader for them in this program): " + names + ".");
  }

 private:
  std::vector<std::string> m_keywords;
};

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
  double version = 0.0;
  UnreadCards unread;
  bool first = true;
  bool askAgain = true;
  while (ioReadLine(line, file)) {
    const std::string whole = line;
    const int card = daiGetProjectCard(line);
    if (std::exchange(first, false) || card == materialCard || readOwnCard(card, line, file, version)) continue;
    const auto found = cardReaders().find(card);
    if (found != cardReaders().end())
      readCardFile(found->second, folder, line);
    else if (const ProjectSolutionCardReader* solution = solutionCardReader(whole))
      readSolutionCard(*solution, folder, line, askAgain);
    else
      unread.Add(whole);
  }
  utWaitCursor(0);
  unread.Report();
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

void daSetProjectCardFileReader(const std::string& card, ProjectCardFileReader reader) {
  daSetProjectCardReader(card, fileReaderOf(std::move(reader)));
}

void daSetSuperFileCardFileReader(const std::string& card, ProjectCardFileReader reader) {
  const int code = daiProjectCardCode(card);
  if (code == kUnknownProjectCard) return;
  if (reader)
    superFileCardReaders()[code] = fileReaderOf(std::move(reader));
  else
    superFileCardReaders().erase(code);
}

void daSetProjectSolutionCardReader(const std::string& keyword, ProjectSolutionCardReader reader) {
  if (reader)
    solutionCardReaders()[utLowerCase(keyword)] = std::move(reader);
  else
    solutionCardReaders().erase(utLowerCase(keyword));
}

void daAddProjectReadStartHook(std::function<void()> hook) { readStartHooks().push_back(std::move(hook)); }

void daAddProjectReadEndHook(std::function<void()> hook) { readEndHooks().push_back(std::move(hook)); }

void daResetProjectReaders() {
  groupReaders() = {};
  readStartHooks().clear();
  readEndHooks().clear();
  cardReaders().clear();
  superFileCardReaders().clear();
  solutionCardReaders().clear();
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
    zqReportFailure(failure.what(), kReadErrorsTitle, kReadErrorsHeader);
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
  // An older MODFLOW simulation computes no observations: the coverages' targets wait for a run of MF2K.
  if (daGetOldObsDataFlag() && anyCoverageHasObservations())
    utMessage(MSG_WARNING, std::string("Observation plots and targets associated with models other") +
                               " than MF2K will not display until the file is saved and rerun with" +
                               " the MF2K executable.  Observation data is now computed inside the " +
                               "MF2K executable.");
  for (const std::function<void()>& hook : readEndHooks()) hook();
  fnUpdateElevationFunctions();
  maSetViewBounds(0, 0, 0, 0, 0, 0, 0, 0, 0);
  drRequestRedraw(0);
  // The start-up template leaves the project untitled.
  if (!importIntoProject && utLowerCase(path).find("normal.kvm") == std::string::npos) daSetProjectPath(path);
  if (!importIntoProject) daSetProjectHasFile(daGetFileKind(path) == FK_PROJECT);
  setProjectModifiedFlags(PM_DATA, 0);
  // A root made for nodes whose objects were not read would stand empty in the explorer.
  ptDeleteEmptyRoots();
  // Whatever the readers opened up, the project starts with its tree folded.
  ptCollapseAll();
  // The ids the object files of this read used mean nothing to the next read.
  ptClearObjectGuids();
}

bool daReadProject(std::FILE* file, const std::string& folder, const std::string& path, bool importIntoProject) {
  daSetOldObsDataFlag(false);
  // A tree node that names its object by id finds only an object this read registered.
  ptClearObjectGuids();
  for (const std::function<void()>& hook : readStartHooks()) hook();
  if (isHdf5File(path)) {
    if (!daiReadHdf5Project(path, importIntoProject)) return false;
    daiFinishProjectRead(path, importIntoProject);
    return true;
  }
  readTextProject(file, folder);
  daiFinishProjectRead(path, importIntoProject);
  return true;
}

void daiReadSuperFile(std::FILE* file, const std::string& folder) {
  utWaitCursor(1);
  std::rewind(file);
  ioSetLineNumber(file, 0);
  std::string line;
  double version = 0.0;
  UnreadCards unread;
  bool first = true;
  while (ioReadLine(line, file)) {
    const std::string whole = line;
    const int card = daiProjectCodeOfSuperFileCard(daiGetSuperFileCard(line));
    // Of the reader's own cards a super file knows only the gage card.
    if (std::exchange(first, false) || readOwnCard(card, line, nullptr, version)) continue;
    if (const ProjectCardReader* reader = superFileCardReader(card))
      readSuperCardFile(*reader, folder, line);
    else
      unread.Add(whole);
  }
  fnUpdateElevationFunctions();
  utWaitCursor(0);
  unread.Report();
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
