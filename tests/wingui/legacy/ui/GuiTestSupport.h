#pragma once
// A QApplication for the legacy-layer GUI tests, a hook that acts on the next modal dialog, and a
// frame that records the project-modified bits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

#include "uikit/KitFrame.h"

inline void ensureApplication() {
  static int argc = 1;
  static char name[] = "zelt-test";
  static char* argv[] = {name, nullptr};
  if (!qApp) new QApplication(argc, argv);
}

// Runs action on the next modal window once it is up (and fails the test if none comes).
inline void whenModal(std::function<void(QWidget*)> action) {
  QTimer::singleShot(50, [action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      ADD_FAILURE() << "no modal dialog came up";
      return;
    }
    action(modal);
  });
}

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
