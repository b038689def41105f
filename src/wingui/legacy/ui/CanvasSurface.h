#pragma once
// The drawing record of a canvas control. The canvas draws through the layer's routines like a
// graphics window, at any time and not only while it paints, so the record has an OpenGL context
// of its own drawing into an off-screen framebuffer; each flush hands the picture drawn so far to
// the canvas, which paints by copying it. The record is registered under the dialog number and the
// canvas's item id once the canvas has a size.
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <functional>
#include <memory>

#include "wingui/draw/DrawingRecord.h"

class QOpenGLFramebufferObject;

class CanvasSurface : public drSurface {
 public:
  // presented runs after each flush, with the new picture in place.
  CanvasSurface(int number, int item, QColor background, std::function<void()> presented);
  ~CanvasSurface() override;

  // Makes the framebuffer for a canvas of that size in pixels, cleared to the background; the
  // record follows the size. False when no OpenGL context can be made (the canvas then shows no
  // drawing).
  bool resize(QSize size);
  const QImage& picture() const { return m_picture; }
  drDrawingRecord& record() { return m_record; }

  void makeCurrent() override;
  void doneCurrent() override;
  void present() override;

 private:
  int m_number, m_item;
  QColor m_background;
  std::function<void()> m_presented;
  QOffscreenSurface m_surface;
  QOpenGLContext m_context;
  std::unique_ptr<QOpenGLFramebufferObject> m_framebuffer;
  drDrawingRecord m_record;
  QImage m_picture;
};
