/*
 * Draws a white sphere under the lighting the options result in, then a green dot at the light's
 * place if the light is on. The projection and modelview matrices are replaced and not put back.
 */
#include "uikit/ui/LightingPreview.h"

#include <GL/gl.h>

#include "wingui/draw/Attributes.h"
#include "wingui/draw/Markers.h"
#include "wingui/draw/Primitives3D.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/ShadingOptions.h"

namespace {
// Slightly more than the 1.0 given to drSphere, so the sphere is not cut at the edges.
constexpr double kViewBox = 1.03;
}  // namespace

void kitDrawLightingPreview(const drShadingOptions& options, int width, int height) {
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-kViewBox, kViewBox, -kViewBox, kViewBox, -kViewBox, kViewBox);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Taken before drSetLighting overwrites the stored lighting; the last line applies it again.
  const drLighting saved = drGetLightingState();
  const drLighting shown = options.result();
  const int useLight = options.useLight() ? 1 : 0;
  drSetLighting(useLight, useLight, shown.smooth, shown.fourth, shown.ambient, shown.lightX, shown.lightY);
  drSphere(1.0, 1, shown.smooth, drColor{255, 255, 255, 0});
  if (useLight) {
    const drPixelPoint mark = options.lightMark(width, height);
    drPixelModeScope pixels;
    drSetColor(drColor{0, 255, 0, 0});
    drSetPointSize(2.5);
    drPoint(mark.x, mark.y, 1);
  }
  glFlush();
  drApplyLighting(saved);
}
