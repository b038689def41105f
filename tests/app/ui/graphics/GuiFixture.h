#pragma once
// One application object per test binary, made after the compatibility profile is chosen (the window tests
// of other folders make theirs without it, through support/ModalDialogs.h).
#include <GL/gl.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRect>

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

// Without a linked view world coordinates are the window's pixels (200 x 150, y down): the current
// window's matrices make them so.
inline void usePixelsAsWorld() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0.0, 199.0, 149.0, 0.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

// Whether any pixel of the box has the colour.
inline bool boxHas(const QImage& image, QRect box, QRgb color) {
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) return true;
  return false;
}
