#pragma once
// The keys with which an in-place editor ends its edit and lets the grid move on.
#include <QKeyEvent>

// Page Up, Page Down or an arrow with Ctrl held: the key, else 0.
inline int ctrlNavigationKey(const QKeyEvent& event) {
  if (!(event.modifiers() & Qt::ControlModifier)) return 0;
  switch (event.key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return event.key();
    default:
      return 0;
  }
}
