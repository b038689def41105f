#pragma once
// A file chooser that keeps what the program asked it to show and answers as the user would: Cancel, or,
// when confirming, the starting name in the starting folder.
#include <string>
#include <vector>

#include "wingui/dialogs/FileNames.h"

class RecordingFileNameAsker final : public FileNameAsker {
 public:
  explicit RecordingFileNameAsker(bool confirm = false) : confirm(confirm) {}
  bool askFileNames(const FileNameRequest& request, std::string& chosenFolder,
                    std::vector<std::string>& names) override {
    asked = request;
    if (!confirm) return false;
    chosenFolder = request.path;
    names = {request.initialName};
    return true;
  }
  FileNameRequest asked;
  bool confirm;
};
