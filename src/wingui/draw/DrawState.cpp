#include "wingui/draw/DrawState.h"

#include <cmath>

#include "wingui/draw/DrawingRecord.h"

namespace {
drDrawState state;
}

drDrawState& drState() { return state; }
void drResetDrawState() { state = drDrawState{}; }

drDrawingRecord* drCurrentGLRecord() {
  return state.current && state.current->isOpenGL() ? state.current : nullptr;
}

int drHasOpenGL() { return drCurrentGLRecord() ? 1 : 0; }
double drGetOutputScaleX() { return state.outputScaleX; }
double drGetOutputScaleY() { return state.outputScaleY; }
double drGetFontScale() { return state.fontScale; }
double drGetPointSize() { return state.pointSize / state.fontScale; }

void drGetWindowSize(int* width, int* height) {
  *width = state.current ? state.current->width : -1;
  *height = state.current ? state.current->height : -1;
}

void drGetPenPoint(double* x, double* y) {
  *x = state.pen.x;
  *y = state.pen.y;
}

void drGetColor(drColor* color) {
  *color = {};
  drSetColorFromRGB(color, state.color);
}

void drGetTransparency(unsigned char* alpha, bool* on) {
  *alpha = state.alpha;
  *on = state.blending;
}

int drGetTextureSmoothing() { return state.textureSmoothing ? 1 : 0; }
void drSetTextureSmoothing(int on) { state.textureSmoothing = on != 0; }
int drIsImageTextureLoaded() { return state.imageLoaded ? 1 : 0; }

void drSetTextAngle(double degrees) {
  if (std::fabs(degrees - state.textAngle) > 1e-6) state.textAngleChanged = true;
  state.textAngle = degrees;
}

double drGetTextAngle() { return state.textAngle; }
void drClearTextAngleChanged() { state.textAngleChanged = false; }
