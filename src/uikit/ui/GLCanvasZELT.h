#pragma once
// An OpenGL drawing area inside a dialog: a drawing record of its own that is current while its
// dialog (the nearest enclosing CanvasHost) paints through the layer's drawing routines, with the painter argument null.
// Mouse presses and drags go to that dialog as they do from the kit's canvas.
#include <QOpenGLWidget>

#include "wingui/draw/DrawingRecord.h"

class CanvasHost;

class CGLCanvasZELT : public QOpenGLWidget, public drSurface {
 public:
  // With ownView the canvas keeps a view of its own while it is current (a scene preview), so
  // fitting it leaves the graphics windows' views alone.
  CGLCanvasZELT(int id, QWidget* parent, bool ownView = false);
  ~CGLCanvasZELT() override;

  void makeCurrent() override;
  void doneCurrent() override;
  void present() override { update(); }

 protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  CanvasHost* host() const;

  drDrawingRecord m_record;
  bool m_ownView;
};
