/*
 * Registers a reader that multiplies the primary screen's size by its pixel ratio (1280 x 720 at
 * 1.5 gives 1920 x 1080), or returns false without a usable screen.
 */
#include "wingui/draw/ui/QtScreenSize.h"

#include <QGuiApplication>
#include <QScreen>

#include "wingui/draw/ScreenSize.h"

void drInstallQtScreenSize() {
  ouSetScreenSizeReader([](int* width, int* height) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return false;
    // Device pixels, as the layer counts them.
    const QSize size = screen->size() * screen->devicePixelRatio();
    if (size.isEmpty()) return false;
    *width = size.width();
    *height = size.height();
    return true;
  });
}
