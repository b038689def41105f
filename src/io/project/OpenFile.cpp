/*
 * Opens a file from a given path or the Open dialog and brings its data into the program.
 * daOpenFile finishes an interrupted save, finds the file's kind and decides whether this instance
 * or a new one reads it. The read then passes through daReadFileByType and daReadFileWithReader to
 * dispatch, which looks up the reader registered for the kind; projects and templates take the
 * extra steps of readProject. The view is refreshed only after a successful read. Readers share
 * the settingsRead flag with this code, and it is cleared before each open.
 */
#include "io/project/OpenFile.h"

#include <map>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/LineReader.h"
#include "base/io/ProgramFolders.h"
#include "base/text/LowerCase.h"
#include "base/text/PathParts.h"
#include "core/drawing/DispAtt.h"
#include "core/files/FileFilters.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectFileFlags.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "data/tools/ElevationUpdates.h"
#include "data/tools/items/DataSetItems.h"
#include "edit/selection/TinSelections.h"
#include "io/project/ProjectCommands.h"
#include "io/project/ProjectReader.h"
#include "io/project/SaveTempFiles.h"
#include "io/project/SaveTransaction.h"
#include "io/project/kinds/FileDialogRequest.h"
#include "io/project/kinds/FileKinds.h"
#include "platform/BusyState.h"
#include "platform/ChildProcess.h"
#include "platform/MessageBoxes.h"
#include "wingui/output/RecentFiles.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr const char* kUntitled = "untitled.kvj";

std::map<int, FileReader>& readers() {
  static std::map<int, FileReader> table;
  return table;
}

bool settingsRead = false;
// The file type last chosen in the Open dialog, offered again by the next Open.
int lastOpenFilterIndex = 0;

// Whether the running instance may read a project or template file: it holds no data, nothing is
// modified and no project was read or saved; or the user asked to import.
bool readsHere(const std::string& fileName, unsigned options) {
  std::string extension = fileName;
  // Works on the copy, which is left holding just the extension. Lower-casing it makes "Site.KVJ"
  // count as a project.
  ioGetExtension(extension);
  extension = utLowerCase(extension);
  if (extension != "kvj" && extension != "kvm") return true;
  if (options & OPEN_IMPORT_INTO_PROJECT) return true;
  bool noData = true;
  ComputeDataExtents(&noData, 0, kExtentsAllParts);
  // All three must hold: an instance without data still sends the file to a new one while a
  // project counts as loaded.
  return noData && !testProjectModifiedFlags(PM_ALL) && !daIsProjectLoaded();
}

// A project replaces the open one unless it is imported; a template always does.
bool readProject(const FileReader& reader, const FileReadRequest& request) {
  const bool importing = (request.options & OPEN_IMPORT_INTO_PROJECT) != 0;
  // Checked before anything is deleted, so a file that is no project does not cost the user the
  // open data.
  if (!daIsProjectFile(request.file, request.fullPath)) return false;
  if (request.kind == FK_TEMPLATE || !importing) {
    daDeleteAllData(0);
    // Cleared after the deletion, so changes to the discarded data no longer count as unsaved.
    setProjectModifiedFlags(PM_ALL, 0);
  }
  // The project path, the recent files and the loaded state change only once the reader has
  // succeeded.
  if (!reader(request)) return false;
  if (request.kind == FK_PROJECT) {
    if (!importing) daSetProjectPath(request.fullPath);
    ouAddRecentFile(request.fullPath);
    // An import gives an untitled project no file of its own: its next Save still asks where.
    if (!importing || daGetProjectHasFile()) daSetProjectLoaded(true);
  } else {
    // A template chosen in the dialog becomes the project path and a recent file; one opened by a
    // given path leaves both alone.
    if (!(request.options & OPEN_PATH_GIVEN)) {
      daSetProjectPath(request.fullPath);
      ouAddRecentFile(request.fullPath);
    }
    // A template never counts as a loaded project, whichever way it was opened.
    daSetProjectLoaded(false);
  }
  return true;
}

bool dispatch(const FileReadRequest& request) {
  // daOpenFile turns unknown kinds away itself; this test serves the other callers of
  // daReadFileWithReader.
  if (request.kind == FK_UNKNOWN) {
    utMessage(MSG_ERROR, "Unrecognized file.");
    return false;
  }
  if (request.kind == FK_OLD_SAMPLE_DATA) {
    utMessage(MSG_ERROR, "This file format is no longer supported.  You can import sample data via the Text Import "
                         "Wizard or use a previous version of KVX that supports this file format.");
    return false;
  }
  const auto found = readers().find(request.kind);
  // A known kind that nobody registered a reader for gets the same message as a file that cannot
  // be opened.
  if (request.kind == FK_CANNOT_OPEN || found == readers().end()) {
    daReportNotRecognizable(request.fileName);
    return false;
  }
  // A save killed in the project's folder left its file there; projects are saved as ZOPA files.
  if (request.kind == FK_PROJECT || request.kind == FK_ZOPA) daRemoveStaleSaveFiles(ouGetFilePath(request.fullPath));
  if (request.kind == FK_PROJECT || request.kind == FK_TEMPLATE) return readProject(found->second, request);
  return found->second(request);
}

void refreshAfterRead() {
  fnUpdateElevationFunctions();
  fnRefreshAllActiveFunctions();
  // When the read has set settingsRead, a full rebuild is requested and the view is not framed
  // anew.
  if (settingsRead)
    dpSetRebuildAll(1);
  else
    FrameAllData(0, 0);
  seUnselectAll();
  drRequestRedraw(0);
}

}  // namespace

void daSetFileReader(int kind, FileReader reader) {
  if (reader)
    readers()[kind] = std::move(reader);
  else
    readers().erase(kind);
}

bool daHasFileReader(int kind) { return readers().count(kind) != 0; }

void daResetFileReaders() { readers().clear(); }

bool daSettingsRead() { return settingsRead; }

void daSetSettingsRead(bool read) { settingsRead = read; }

bool daReadFileWithReader(const std::string& fullPath, int kind, const std::string& fileName, const std::string& folder,
                          unsigned options) {
  // The handle is opened and closed in this function, so a reader must not close request.file.
  FileReadRequest request{fullPath, fileName, folder, kind, options, std::fopen(fullPath.c_str(), "rb")};
  if (!request.file) {
    utMessage(MSG_ERROR, "Could not open " + fileName);
    return false;
  }
  ioSetLineNumber(request.file, 0);
  // Held in a variable so that the file is closed after a refusal as well as after a success.
  const bool result = dispatch(request);
  std::fclose(request.file);
  return result;
}

bool daReadFileByType(const std::string& fullPath, int kind, const std::string& fileName, const std::string& folder,
                      unsigned options) {
  if (!daReadFileWithReader(fullPath, kind, fileName, folder, options)) return false;
  // readProject has already dealt with the path and the recent list for these two kinds.
  if (kind != FK_PROJECT && kind != FK_TEMPLATE) {
    // Reading "site.dxf" into an untitled session names the project after it; a project that is
    // loaded or already named keeps its name.
    if (!daIsProjectLoaded() && daGetProjectFileName() == kUntitled) daSetProjectPath(fileName);
    if (!(options & OPEN_NO_RECENT_FILE)) ouAddRecentFile(fullPath);
  }
  return true;
}

bool daOpenFile(const std::optional<std::string>& path, bool noRecentFile) {
  std::string fullPath, fileName, folder;
  unsigned options = noRecentFile ? static_cast<unsigned>(OPEN_NO_RECENT_FILE) : 0u;
  if (path) {
    fullPath = *path;
    fileName = ouGetFileName(fullPath);
    folder = ouGetFilePath(fullPath);
    // readProject looks at this flag when it handles a template.
    options |= OPEN_PATH_GIVEN;
  } else {
    EFileDialogRequest request;
    request.title = "Open";
    request.dialogKind = FI_OPEN_ANY;
    request.files = {""};
    request.filterIndex = lastOpenFilterIndex;
    // Cancelling returns false without a message.
    if (!request.DoModal() || request.files.empty()) return false;
    // Remembered only after the dialog was confirmed, so a cancelled one does not change the next
    // offer.
    lastOpenFilterIndex = request.filterIndex;
    // Only the last of the chosen names is opened.
    fileName = request.files.back();
    folder = request.folder;
    fullPath = folder + fileName;
    if (request.importIntoProject) options |= OPEN_IMPORT_INTO_PROJECT;
  }
  // Must come before the read, or refreshAfterRead would act on a flag left by an earlier file.
  settingsRead = false;
  // A save of this project killed while moving its files into place is finished first.
  daFinishInterruptedSave(fullPath);
  // Asked only now, because finishing a save can change which file stands at this path.
  const int kind = daGetFileKind(fullPath);
  if (kind == FK_UNKNOWN || kind == FK_CANNOT_OPEN) {
    utMessage(MSG_ERROR, "Unknown file type.");
    return false;
  }
  // Handing over to a new instance leaves this one's data, view and recent files as they are.
  if (!readsHere(fileName, options)) return daOpenInNewInstance(fullPath);
  if (!daReadFileByType(fullPath, kind, fileName, folder, options)) return false;
  refreshAfterRead();
  return true;
}

bool daOpenInNewInstance(const std::string& fullPath) {
  ChildStart start;
  start.arguments = {ouGetProgramPath(), "-f", fullPath};
  start.shareStreams = true;
  std::string error;
  // True means that the program was started, not that it has read the file.
  if (StartProgram(start, false, nullptr, error)) return true;
  utMessage(MSG_ERROR, "Error Launching Model");
  return false;
}

void daReportNotRecognizable(const std::string& fileName) {
  utWaitCursor(0);
  ouBeep();
  utMessage(MSG_ERROR, "Error: " + fileName + " is not a recognizable file by KVX");
}

void daReportMissingFile(const std::string& name) {
  ouBeep();
  // The count is taken once and used for both loops: with two busy levels the wait cursor is
  // released twice before the message and set twice after it, so the callers' own releases still
  // balance.
  const int cursors = ouBusyCount();
  for (int i = 0; i < cursors; ++i) utWaitCursor(0);
  utMessage(MSG_ERROR, "Error: the file " + name + " does not exist.");
  for (int i = 0; i < cursors; ++i) utWaitCursor(1);
}

void daInstallFileOpener() {
  // The hook passes on just the path and goes through OpenAnyFile, not straight to daOpenFile.
  daSetFileOpener([](const std::string& path) { return OpenAnyFile(path); });
}
