/*
 * Runs the open and save dialogs through one installed runner: DoModal hands it the request itself
 * to fill in, and a confirmed save then marks the project modified.
 */
#include "io/project/kinds/FileDialogRequest.h"

#include "core/files/FileFilters.h"
#include "core/project/ProjectState.h"

namespace {

FileDialogRunner& dialogRunner() {
  static FileDialogRunner runner;
  return runner;
}

}  // namespace

EFileDialogRequest::EFileDialogRequest(const EFileDialogRequest& other)
    : openMode(other.openMode),
      title(other.title),
      folder(other.folder),
      files(other.files),
      multipleSelection(other.multipleSelection),
      dialogKind(other.dialogKind),
      filterIndex(other.filterIndex) {}

// Unlike the copy constructor, which leaves the import flag, the save-models flag and the model
// lists at their defaults, assignment keeps the values the target already had.
EFileDialogRequest& EFileDialogRequest::operator=(const EFileDialogRequest& other) {
  openMode = other.openMode;
  title = other.title;
  folder = other.folder;
  files = other.files;
  multipleSelection = other.multipleSelection;
  dialogKind = other.dialogKind;
  filterIndex = other.filterIndex;
  return *this;
}

bool EFileDialogRequest::DoModal() {
  const FileDialogRunner& runner = dialogRunner();
  if (!runner || !runner(*this, fiGetFilterBuffer(dialogKind))) return false;
  if (!openMode) setProjectModifiedFlags(PM_DATA, 1);
  return true;
}

void fiSetFileDialogRunner(FileDialogRunner runner) { dialogRunner() = std::move(runner); }
