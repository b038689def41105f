#pragma once
// A graphics window that the layer makes for a window number the program names before making one
// itself: a child of the frame's MDI area (a window of its own without one) whose drawing record is
// registered under its number, so that the layer draws into it like into any graphics window.
// Mouse actions and closing become events of its number; resizing asks for a redraw.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "wingui/windows/ui/QtLegacyWindow.h"

class CanvasSurface;
class QMdiArea;
class QMdiSubWindow;

class LegacyGraphicsWindow : public QWidget, public QtLegacyWindow {
 public:
  LegacyGraphicsWindow(int number, const QString& title, QMdiArea* area);
  ~LegacyGraphicsWindow() override;

  // Null until the window has a size, and when no OpenGL context can be made.
  CanvasSurface* surface() const { return m_surface.get(); }

  void show() override;
  void activate() override;
  void postRedrawMessage(int number) override;
  void validate() override {}
  void destroy() override;
  void showCursor(int cursorNumber) override;
  void keepToolCursor(int cursorNumber) override;

 protected:
  QWidget* frameWidget() const override;
  QWidget* clientWidget() const override { return const_cast<LegacyGraphicsWindow*>(this); }
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* frameWindow();

  int m_number;
  QPointer<QMdiArea> m_area;
  QPointer<QMdiSubWindow> m_subWindow;
  std::unique_ptr<CanvasSurface> m_surface;
};
