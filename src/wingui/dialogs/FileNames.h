#pragma once
// File names for code of the application thread: the open and save dialogs run on the UI thread
// through an installable asker (the GUI installs the kit's file dialog; until then, and headless,
// every dialog counts as cancelled).
#include <string>
#include <vector>

struct FileNameRequest {
  bool open = true;
  std::string title;
  std::string path;         // the initial folder
  std::string initialName;  // empty: none
  std::string filter;       // description and pattern pairs ended by zero bytes (or '|')
  int filterIndex = 0;      // 0-based starting type
  std::string defaultExtension;
  bool multiple = false;
  bool overwritePrompt = true;  // save dialogs only
  int* chosenFilterIndex = nullptr;  // out, when given: the 0-based type the user confirmed
};

class FileNameAsker {
 public:
  virtual ~FileNameAsker() = default;
  // True when confirmed; then folder and names hold the choice as the kit's file dialog gives it.
  virtual bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) = 0;
};

// Installs the asker (not owned); nullptr restores the cancelling default.
void setFileNameAsker(FileNameAsker* asker);

// Asks through the installed asker; true when confirmed.
bool ouAskFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names);

// The list text of the chosen names: one after the other; with quoted set each one in double
// quotes, separated by a space, as a multiple choice of the open dialog hands them out.
std::string joinChosenNames(const std::vector<std::string>& names, bool quoted);

// 1 when the user confirmed, 0 otherwise. path: in the initial folder, out the chosen folder;
// fileList: in a starting name (or empty), out the chosen names (joinChosenNames, quoted for a
// multiple-choice open). Both are left alone on cancel. overwritePrompt counts for saving only.
int ouGetOpenFileName(const std::string& title, std::string& path, std::string& fileList, const std::string& filter,
                      int filterIndex, const std::string& defaultExtension, bool multiple, bool overwritePrompt);
int ouGetSaveFileName(const std::string& title, std::string& path, std::string& fileList, const std::string& filter,
                      int filterIndex, const std::string& defaultExtension, bool multiple, bool overwritePrompt);
