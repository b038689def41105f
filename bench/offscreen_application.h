#pragma once
// The widget application of a dialog bench, made once on the off-screen platform so that the bench
// runs without a display.
#include <QApplication>
#include <QByteArray>

inline void benchStartOffscreenApplication() {
  if (qApp) return;
  static int argc = 1;
  static char name[] = "zelt-bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
}
