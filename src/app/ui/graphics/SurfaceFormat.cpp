/*
 * Sets Qt's default surface format, which surfaces created afterwards pick up: desktop OpenGL 2.1
 * with 8-bit colour channels and 24-bit depth.
 */
#include "app/ui/graphics/SurfaceFormat.h"

#include <QSurfaceFormat>

void drUseCompatibilityProfile() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setVersion(2, 1);
  format.setRedBufferSize(8);
  format.setGreenBufferSize(8);
  format.setBlueBufferSize(8);
  format.setDepthBufferSize(24);
  QSurfaceFormat::setDefaultFormat(format);
}
