#pragma once
// A progress bar that shows nothing: installed where a test needs the progress texts a bar brings
// with it (the status bar shows progress only while a bar exists) but not the bar itself.
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "platform/UserInterface.h"

struct SilentProgressBar : ProgressControl {
  void setRange(int, int) override {}
  void setPosition(int) override {}
  bool setVisible(bool) override { return false; }
};

// A silent bar for a scope: taken away again, with the progress display reset, however the test ends.
struct InstalledSilentProgressBar {
  InstalledSilentProgressBar() { utSetProgressWindow(&bar); }
  ~InstalledSilentProgressBar() {
    utSetProgressWindow(nullptr);
    utResetProgress();
  }
  InstalledSilentProgressBar(const InstalledSilentProgressBar&) = delete;
  InstalledSilentProgressBar& operator=(const InstalledSilentProgressBar&) = delete;
  SilentProgressBar bar;
};
