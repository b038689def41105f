#pragma once
// A kit frame for window tests: no help, no hints, and the project-modified bits the dialogs set
// gathered in `modified`.
#include <string>

#include "uikit/KitFrame.h"

struct ModifiedFlagsFrame : KitFrame {
  ModifiedFlagsFrame() { setKitFrame(this); }
  ~ModifiedFlagsFrame() override { setKitFrame(nullptr); }
  std::string helpFilePath() override { return {}; }
  void openHelp(const std::string&, bool, int) override {}
  void setProjectModifiedFlags(unsigned flags) override { modified |= flags; }
  std::string controlHint(int, int) override { return {}; }
  void clearControlHint(int, int) override {}
  unsigned modified = 0;
};
