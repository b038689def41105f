#pragma once
// The canvas control of legacy dialogs ("CanvasWndCls"): shows its picture stretched over the whole
// control (greyed by a checkerboard while disabled) or, without one, what the layer drew into its
// drawing record inside its frame; a chart placed in it ("canvasplot") paints itself instead. It
// reports clicks, releases, double clicks, moves and editing keys as events of its dialog.
#include <QWidget>
#include <memory>

#include "wingui/legacy/ui/LegacyWidget.h"

class CanvasSurface;
class LegacyDialogWindow;

class LegacyCanvas : public LegacyWidget<QWidget> {
 public:
  static constexpr const char* kWindowClass = "CanvasWndCls";
  LegacyCanvas(LegacyDialogWindow* dialog, int item, bool groupStart = true);
  ~LegacyCanvas() override;
  LegacyClass controlClass() const override { return LegacyClass::Canvas; }
  int nextInGroup() const override;
  void redraw() override { update(); }
  // Null until the canvas has a size, and when no OpenGL context can be made.
  CanvasSurface* surface() const { return m_surface.get(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  LegacyDialogWindow* m_dialog;
  int m_number, m_item;  // the number outlives the dialog's part of the parent being destroyed
  std::unique_ptr<CanvasSurface> m_surface;
};
