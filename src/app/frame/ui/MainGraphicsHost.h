#pragma once
// Binds the main graphics window to the window layer as window 0: its mouse, key and close events
// go to the application thread's queue, and the layer's redraw messages reach it on this thread.
#include <QPointer>

#include "wingui/windows/ui/QtLegacyWindow.h"

class CMainGraphicsWindow;
class QMdiSubWindow;

class MainGraphicsHost final : public QtLegacyWindow {
 public:
  MainGraphicsHost(QMdiSubWindow* child, CMainGraphicsWindow* window);

  void show() override;
  void activate() override;
  // Any thread: the message is delivered on the UI thread, where a due repaint redraws the window.
  void postRedrawMessage(int number) override;
  // The layer found a repaint due: the window draws it at once (the event only wakes the thread).
  void validate() override;
  void destroy() override;
  void showCursor(int cursorNumber) override;
  void keepToolCursor(int cursorNumber) override;

 protected:
  QWidget* frameWidget() const override;
  QWidget* clientWidget() const override;

 private:
  QPointer<QMdiSubWindow> child_;
  QPointer<CMainGraphicsWindow> window_;
};
