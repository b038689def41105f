/*
 * Overwrites just the alpha channel with 1, leaving the drawn colours alone, and reads the picture
 * back; the caller's colour mask and clear colour are put back before the read.
 */
#include "wingui/output/ui/OpaquePicture.h"

#include <GL/gl.h>

#include <QOpenGLFramebufferObject>

QImage drReadOpaquePicture(QOpenGLFramebufferObject& framebuffer) {
  framebuffer.bind();
  GLboolean mask[4];
  glGetBooleanv(GL_COLOR_WRITEMASK, mask);
  GLfloat clear[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glColorMask(mask[0], mask[1], mask[2], mask[3]);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  glFinish();
  return framebuffer.toImage().convertToFormat(QImage::Format_RGB32);
}
