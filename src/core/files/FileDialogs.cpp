/*
 * Packs title, starting folder and the filter of a dialog kind into a request, runs the dialog
 * through ouAskFileNames and copies the answer to the caller. Open and save of a single file share
 * askOne and differ in one flag; the multiple choice builds its own request. Answers arrive in
 * local variables first, so a cancelled dialog leaves the caller's values alone.
 */
#include "core/files/FileDialogs.h"

#include "core/files/FileFilters.h"
#include "wingui/dialogs/FileNames.h"

namespace {

bool askOne(bool open, const std::string& title, std::string& folder, std::string& fileName, int dialogKind,
            int* filterIndex) {
  FileNameRequest request;
  request.open = open;
  request.title = title;
  request.path = folder;
  request.initialName = fileName;
  request.filter = fiGetFilterBuffer(dialogKind);
  request.filterIndex = filterIndex ? *filterIndex : 0;
  // Starts as the requested index, so the caller gets its own value back if the dialog does not
  // set another.
  int chosenIndex = request.filterIndex;
  request.chosenFilterIndex = &chosenIndex;
  std::string chosenFolder;
  std::vector<std::string> names;
  // An accepted dialog without a name counts as cancelled.
  if (!ouAskFileNames(request, chosenFolder, names) || names.empty()) return false;
  folder = chosenFolder;
  fileName = names.front();
  if (filterIndex) *filterIndex = chosenIndex;
  return true;
}

}  // namespace

bool fiGetOpenFileName(const std::string& title, std::string& folder, std::string& fileName, int dialogKind,
                       int* filterIndex) {
  return askOne(true, title, folder, fileName, dialogKind, filterIndex);
}

bool fiGetSaveFileName(const std::string& title, std::string& folder, std::string& fileName, int dialogKind,
                       int* filterIndex) {
  return askOne(false, title, folder, fileName, dialogKind, filterIndex);
}

bool fiGetOpenFileNames(std::string& folder, std::vector<std::string>& names, int dialogKind, const char* title) {
  FileNameRequest request;
  request.title = title ? title : "Open";
  request.path = folder;
  request.filter = fiGetFilterBuffer(dialogKind);
  request.multiple = true;
  std::string chosenFolder;
  std::vector<std::string> chosen;
  if (!ouAskFileNames(request, chosenFolder, chosen)) return false;
  folder = chosenFolder;
  // Blank names are dropped, so true can come with nothing appended.
  for (std::string& name : chosen)
    if (!name.empty()) names.push_back(std::move(name));
  return true;
}
