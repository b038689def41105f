/*
 * Gives a canvas its own OpenGL context and off-screen framebuffer, and copies what is drawn there
 * into an image. Nothing exists until the first resize, which creates the context and framebuffer
 * and registers the record; later ones replace only the framebuffer and the sizes. Drawing then
 * goes makeCurrent, draw, present, and present calls back so the canvas can show the new picture.
 */
#include "wingui/legacy/ui/CanvasSurface.h"

#include <GL/gl.h>

#include <QOpenGLFramebufferObject>

#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"

CanvasSurface::CanvasSurface(int number, int item, QColor background, std::function<void()> presented)
    : m_number(number), m_item(item), m_background(background), m_presented(std::move(presented)) {}

CanvasSurface::~CanvasSurface() {
  // Without a framebuffer the record was never registered.
  if (!m_framebuffer) return;
  drUnregisterGraphicsWindow(m_number, m_item, &m_record);
  drReleaseDrawingRecord(&m_record);
  // The framebuffer's OpenGL objects can be freed only while their context is current.
  m_context.makeCurrent(&m_surface);
  m_framebuffer.reset();
  m_context.doneCurrent();
}

bool CanvasSurface::resize(QSize size) {
  // An empty canvas still gets a framebuffer of one pixel.
  size = size.expandedTo(QSize(1, 1));
  if (m_framebuffer && m_framebuffer->size() == size) return true;
  if (!m_context.isValid()) {
    m_surface.setFormat(QSurfaceFormat::defaultFormat());
    m_surface.create();
    m_context.setFormat(m_surface.format());
    if (!m_context.create()) return false;
  }
  if (!m_context.makeCurrent(&m_surface)) return false;
  const bool first = !m_framebuffer;
  m_framebuffer = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
  m_framebuffer->bind();
  if (first) {
    drInitDrawingRecord(&m_record, this, kRecordOpenGL, size.width(), size.height(), false);
    drRegisterGraphicsWindow(m_number, m_item, &m_record);
  }
  m_record.width = size.width();
  m_record.height = size.height();
  // A new framebuffer starts as the empty canvas; the dialog draws into it again on its repaint.
  glViewport(0, 0, size.width(), size.height());
  glClearColor(m_background.redF(), m_background.greenF(), m_background.blueF(), 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The old picture is replaced at once, so its size matches the new framebuffer.
  m_picture = m_framebuffer->toImage();
  // The record keeps drawing where it was, in its own context or another window's.
  if (drState().current == &m_record) {
    makeCurrent();
  } else {
    m_context.doneCurrent();
    if (drState().current && drState().current->surface) drState().current->surface->makeCurrent();
  }
  return true;
}

void CanvasSurface::makeCurrent() {
  m_context.makeCurrent(&m_surface);
  if (m_framebuffer) m_framebuffer->bind();
}

void CanvasSurface::doneCurrent() { m_context.doneCurrent(); }

void CanvasSurface::present() {
  if (!m_framebuffer) return;
  // Expects this surface's context to be current already; the drawing is completed before it is
  // read back.
  glFinish();
  m_picture = m_framebuffer->toImage();
  if (m_presented) m_presented();
}
