#pragma once
// The picture of a framebuffer the drawing layer drew into, read back opaque. The layer sends a
// transparency byte (0 for opaque) with every colour, so the framebuffer's alpha holds 0 wherever
// something was drawn; read as alpha, those pixels came back black.
#include <QImage>

class QOpenGLFramebufferObject;

// Sets the framebuffer's alpha to opaque and returns its picture as QImage::Format_RGB32. The
// framebuffer's context must be current; the framebuffer stays bound.
QImage drReadOpaquePicture(QOpenGLFramebufferObject& framebuffer);
