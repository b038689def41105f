#pragma once
// The kit's drawing area inside dialogs: it hands its painting, mouse and keys to the dialog or page
// (CanvasHost) that holds it, nearest first, with its control id, so one dialog can serve several canvases.
#include <QWidget>

class CanvasHost;

class CCanvasWindowZELT : public QWidget {
 public:
  CCanvasWindowZELT(int id, QWidget* parent);
  // Returns the old colour.
  QColor SetBackgroundColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  CanvasHost* host() const;

  QColor m_background;
};
