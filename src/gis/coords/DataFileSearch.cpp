/*
 * Opens a group of data files that must all come from one folder, widening the search step by step
 * until it reaches the user. The remembered folder lives in the shared coordinate state, as does
 * the aborted flag. Once a search has failed, that flag makes later searches return at once, so a
 * long conversion does not repeat the question for each point.
 */
#include "gis/coords/DataFileSearch.h"

#include "base/Messages.h"
#include "base/io/ProgramFolders.h"
#include "base/text/PathParts.h"
#include "gis/coords/CoordState.h"
#include "platform/UserInterface.h"
#include "uikit/FolderChooser.h"

namespace {

// All or nothing: a single missing file closes those already opened, so files from two folders are
// never mixed.
bool openAllIn(const std::string& folder, const std::vector<std::string>& names, std::vector<FilePtr>& files) {
  files.clear();
  for (const std::string& name : names) {
    FilePtr file = openFile(csJoinFolder(folder, name), "rb");
    if (!file) {
      files.clear();
      return false;
    }
    files.push_back(std::move(file));
  }
  return true;
}

bool askForFolder(const csDataFileSearch& search, std::vector<FilePtr>& files) {
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, search.question, &ok);
  if (!ok) return false;
  userInterface().setStatusBarMessage(search.browseTitle, 0);
  std::string folder;
  csGetDataFolder(folder);
  if (folder.empty()) folder = ouGetCurrentDirectory();
  // The folder goes in as the starting place and is afterwards read as the user's choice.
  const bool chosen = ouChooseFolder(search.browseTitle, folder) != 0;
  userInterface().clearStatusBarMessage();
  if (!chosen) return false;
  if (!openAllIn(folder, search.fileNames, files)) {
    utMessage(MSG_ERROR, search.openError);
    return false;
  }
  // Stored only after every file has opened, so a wrong choice does not displace the remembered
  // folder.
  csSetDataFolder(folder);
  return true;
}

bool findFiles(const csDataFileSearch& search, std::vector<FilePtr>& files) {
  std::string remembered;
  csGetDataFolder(remembered);
  if (openAllIn(remembered, search.fileNames, files)) return true;
  for (const std::string& folder : search.fixedFolders) {
    if (openAllIn(folder, search.fileNames, files)) {
      csSetDataFolder(folder);
      return true;
    }
  }
  return askForFolder(search, files);
}

}  // namespace

std::string csJoinFolder(const std::string& folder, const std::string& name) {
  if (folder.empty() || isPathSeparator(folder.back())) return folder + name;
  return folder + PATH_SEPARATOR + name;
}

bool csOpenDataFiles(const csDataFileSearch& search, std::vector<FilePtr>& files) {
  files.clear();
  if (csConversionAborted()) return false;
  if (findFiles(search, files)) return true;
  csSetConversionAborted(true);
  return false;
}

// The search must name at least one file, because the first one opened is handed over.
bool csOpenDataFile(const csDataFileSearch& search, FilePtr& file) {
  std::vector<FilePtr> files;
  if (!csOpenDataFiles(search, files)) return false;
  file = std::move(files.front());
  return true;
}
