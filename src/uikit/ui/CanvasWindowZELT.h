#pragma once
// The kit's drawing area inside dialogs: it hands its painting, mouse and keys to the dialog or page
// (CanvasHost) that holds it, nearest first, with its control id, so one dialog can serve several canvases.
#include <QWidget>

class CanvasHost;

constexpr int CANVAS_EDGE_NONE = -1;
constexpr int CANVAS_EDGE_BUMP = 9;
// Width of the frame ring: the picture under it stays hidden, so the dialog's coordinates are the canvas's own.
constexpr int CANVAS_FRAME_WIDTH = 3;

class CCanvasWindowZELT : public QWidget {
 public:
  CCanvasWindowZELT(int id, QWidget* parent);
  // Returns the old colour.
  QColor SetBackgroundColor(const QColor& color);
  // The frame drawn round the picture: CANVAS_EDGE_BUMP (the default) or CANVAS_EDGE_NONE. Returns the old one.
  int SetEdge(int edge);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab go to the dialog's canvas handler like every other key: they never move the focus.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  CanvasHost* host() const;

  void DrawFrame(QImage& picture) const;

  QColor m_background;
  int m_edge = CANVAS_EDGE_BUMP;
};
