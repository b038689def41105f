#pragma once
// The main frame's services to the dialog kit: the help file, the project-modified flags and the
// control hints.
#include <string>

#include "uikit/KitFrame.h"

// The help file: "kvx60.chm" in the folder of the start-up template.
std::string frameHelpFilePath();
// A browser cannot open a help file at a topic: every topic opens the file itself. A missing file
// is told to the user with the path it was looked for at.
void openFrameHelp(const std::string& path);

class MainFrameKit final : public KitFrame {
 public:
  std::string helpFilePath() override { return frameHelpFilePath(); }
  void openHelp(const std::string& path, bool, int) override { openFrameHelp(path); }
  void setProjectModifiedFlags(unsigned flags) override;
  // No control keeps a hint of its own: the kit's standard texts are the only hints.
  std::string controlHint(int, int) override { return {}; }
  void clearControlHint(int, int) override {}
};
