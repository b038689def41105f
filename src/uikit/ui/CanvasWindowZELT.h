#pragma once
// The kit's drawing area inside dialogs: it hands its painting, mouse and keys to the dialog or page
// (CanvasHost) that holds it, nearest first, with its control id, so one dialog can serve several canvases.
#include <QCursor>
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
  // Shows the bitmap resource in place of the dialog's drawing (-1: none, the dialog draws again): over the
  // whole canvas when stretched, else unscaled at (x, y), a coordinate of -1 centring it. Returns the id.
  int SetBitmap(int bitmapId, bool stretch, int x, int y);
  // The cursor over the canvas (the arrow at first; the program's wait cursor wins while it is busy).
  // Returns the old one.
  QCursor SetCanvasCursor(const QCursor& cursor);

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
  int m_bitmap = -1;
  bool m_stretch = false;
  int m_bitmapX = -1, m_bitmapY = -1;
};
