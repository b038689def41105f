#pragma once
// The legacy-layer GUI tests: the shared window-test support and a frame that records the
// project-modified bits.
#include <string>

#include "support/ModalDialogs.h"
#include "uikit/KitFrame.h"

struct RecordingFrame : KitFrame {
  RecordingFrame() { setKitFrame(this); }
  ~RecordingFrame() override { setKitFrame(nullptr); }
  std::string helpFilePath() override { return {}; }
  void openHelp(const std::string&, bool, int) override {}
  void setProjectModifiedFlags(unsigned flags) override { modified |= flags; }
  std::string controlHint(int, int) override { return {}; }
  void clearControlHint(int, int) override {}
  unsigned modified = 0;
};
