/*
 * Moves a window back onto the screens by the shift that dlgKeepOnDesktop works out for its frame.
 */
#include "uikit/ui/FitWindowToMonitors.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Right and bottom lie one past the last pixel, unlike QRect::right(): left 0 and width 1920 give
// 1920, not 1919.
KitRect kitRectOf(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

std::vector<KitRect> dlgMonitorRects() {
  std::vector<KitRect> monitors;
  for (QScreen* screen : QGuiApplication::screens()) monitors.push_back(kitRectOf(screen->geometry()));
  return monitors;
}

void FitWindowToMonitors(QWidget* window) {
  const KitRect now = kitRectOf(window->frameGeometry());
  const KitRect fitted = dlgKeepOnDesktop(now, dlgMonitorRects());
  if (fitted == now) return;
  window->move(window->pos() + QPoint(fitted.left - now.left, fitted.top - now.top));
}
