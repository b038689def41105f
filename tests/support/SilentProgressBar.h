#pragma once
// A progress bar that shows nothing: installed where a test needs the progress texts a bar brings
// with it (the status bar shows progress only while a bar exists) but not the bar itself.
#include "platform/UserInterface.h"

struct SilentProgressBar : ProgressControl {
  void setRange(int, int) override {}
  void setPosition(int) override {}
  bool setVisible(bool) override { return false; }
};
