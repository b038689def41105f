#pragma once
// One application object per test binary, made after the compatibility profile is chosen (the window tests
// of other folders make theirs without it, through support/ModalDialogs.h).
#include <QApplication>
#include <QElapsedTimer>

#include "app/ui/graphics/GraphicsWindow.h"
#include "app/ui/graphics/SurfaceFormat.h"

inline void ensureGraphicsApplication() {
  static int argc = 1;
  static char name[] = "zelt-test";
  static char* argv[] = {name, nullptr};
  if (qApp) return;
  drUseCompatibilityProfile();
  new QApplication(argc, argv);
}

// Shows the window and waits until its drawing record is set up.
inline bool showAndWait(CGraphicsWindow& window) {
  window.show();
  QElapsedTimer timer;
  timer.start();
  while (!window.record().isOpenGL() && timer.elapsed() < 5000) QApplication::processEvents();
  return window.record().isOpenGL();
}
