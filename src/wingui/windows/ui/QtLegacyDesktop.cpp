#include "wingui/windows/ui/QtLegacyDesktop.h"

#include <QCursor>
#include <QMainWindow>

void QtLegacyDesktop::cursorPosition(int& x, int& y) const {
  const QPoint at = QCursor::pos();
  x = at.x();
  y = at.y();
}

void QtLegacyDesktop::frameClientOrigin(int& x, int& y) const {
  QPoint at;
  if (m_frame) {
    // The client area is the part between the frame's bars, where its MDI children live.
    const QWidget* client = m_frame->centralWidget() ? m_frame->centralWidget() : m_frame.data();
    at = client->mapToGlobal(QPoint(0, 0));
  }
  x = at.x();
  y = at.y();
}

void QtLegacyDesktop::focusFrame() {
  if (!m_frame) return;
  m_frame->activateWindow();
  m_frame->setFocus(Qt::OtherFocusReason);
}
