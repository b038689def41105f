#pragma once
// The main frame and the screen as the layer sees them in the running program.
#include <QPointer>

#include "wingui/windows/WindowRecords.h"

class QMainWindow;

class QtLegacyDesktop final : public LegacyDesktop {
 public:
  explicit QtLegacyDesktop(QMainWindow* frame) : m_frame(frame) {}
  void cursorPosition(int& x, int& y) const override;
  void frameClientOrigin(int& x, int& y) const override;
  void focusFrame() override;

 private:
  QPointer<QMainWindow> m_frame;
};
