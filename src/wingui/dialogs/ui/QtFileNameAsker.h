#pragma once
// The asker behind ouGetOpenFileName and ouGetSaveFileName: runs the kit's file dialog modally on
// the UI thread, whichever thread asks, with the layer's busy count lifted.
#include "wingui/dialogs/FileNames.h"

class QtFileNameAsker final : public FileNameAsker {
 public:
  bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override;
};

// Installs one process-wide QtFileNameAsker; the frame calls it once at start-up.
void wnInstallFileDialogs();
