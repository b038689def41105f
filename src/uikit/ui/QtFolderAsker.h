#pragma once
// The asker behind ouChooseFolder: the kit's folder dialog, run modally on the UI thread whichever
// thread asks, over the window that is active, with the layer's busy count lifted.
#include "uikit/FolderChooser.h"

class QtFolderAsker final : public FolderAsker {
 public:
  bool askFolder(const std::string& title, std::string& folder) override;
};

// Installs one process-wide QtFolderAsker; the frame calls it once at start-up.
void kitInstallFolderChooser();
