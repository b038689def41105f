/*
 * Owns the single drawing state of the process and the small accessors over it. Other drawing code
 * changes the state directly through drState, so the getters report whatever was set last. Nothing
 * here calls OpenGL or takes a lock.
 */
#include "wingui/draw/DrawState.h"

#include <cmath>

#include "wingui/draw/DrawingRecord.h"

namespace {
drDrawState drawState;
}

drDrawState& drState() { return drawState; }
// Drops the pointer to the current record without releasing the record.
void drResetDrawState() { drawState = drDrawState{}; }

drDrawingRecord* drCurrentGLRecord() {
  return drawState.current && drawState.current->isOpenGL() ? drawState.current : nullptr;
}

int drHasOpenGL() { return drCurrentGLRecord() ? 1 : 0; }
double drGetOutputScaleX() { return drawState.outputScaleX; }
double drGetOutputScaleY() { return drawState.outputScaleY; }
double drGetFontScale() { return drawState.fontScale; }
// The stored size already includes the font scale, so dividing returns the requested one: 3 at
// scale 2 is stored as 6 and reported as 3.
double drGetPointSize() { return drawState.pointSize / drawState.fontScale; }

void drGetWindowSize(int* width, int* height) {
  *width = drawState.current ? drawState.current->width : -1;
  *height = drawState.current ? drawState.current->height : -1;
}

void drGetPenPoint(double* x, double* y) {
  *x = drawState.pen.x;
  *y = drawState.pen.y;
}

void drGetColor(drColor* color) {
  *color = {};
  drSetColorFromRGB(color, drawState.color);
}

void drGetTransparency(unsigned char* alpha, bool* on) {
  *alpha = drawState.alpha;
  *on = drawState.blending;
}

int drGetTextureSmoothing() { return drawState.textureSmoothing ? 1 : 0; }
void drSetTextureSmoothing(int on) { drawState.textureSmoothing = on != 0; }
int drIsImageTextureLoaded() { return drawState.imageLoaded ? 1 : 0; }

void drSetTextAngle(double degrees) {
  // The flag stays set until drClearTextAngleChanged, even if the angle is turned back meanwhile.
  // Differences up to 1e-6 store the angle without raising it.
  if (std::fabs(degrees - drawState.textAngle) > 1e-6) drawState.textAngleChanged = true;
  drawState.textAngle = degrees;
}

double drGetTextAngle() { return drawState.textAngle; }
void drClearTextAngleChanged() { drawState.textAngleChanged = false; }
