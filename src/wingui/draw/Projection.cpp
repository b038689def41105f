/*
 * Switches the layer between world, screen and on-top projection by pushing and popping OpenGL
 * state. Screen and on-top are each entered from world mode, and backToWorld undoes whichever is
 * in force, which keeps pushes and pops paired. The mode itself lives in the draw state, while the
 * matrix mode and lighting to return to wait in a single saved slot.
 */
#include "wingui/draw/Projection.h"

#include <GL/gl.h>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/Lighting.h"
#include "wingui/draw/Primitive.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// There is one slot and no stack, so its contents count only while the screen mode is in force.
struct SavedScreenState {
  GLint matrixMode = GL_MODELVIEW;
  drLighting lighting{0, 0, 0, 0, 0.0, 0.0f, 0.0f};
};
SavedScreenState saved;

int backToWorld() {
  drDrawState& s = drState();
  const int previous = s.projectionMode;
  if (previous == kProjectScreen) {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(saved.matrixMode));
    glEnable(GL_DEPTH_TEST);
    s.projectionMode = kProjectWorld;
    drApplyLighting(saved.lighting);
  } else if (previous == kProjectOnTop) {
    glPopAttrib();
    // The depth test was switched off before the attributes were pushed, so the pop alone would
    // leave it off.
    glEnable(GL_DEPTH_TEST);
  }
  s.projectionMode = kProjectWorld;
  return previous;
}

}  // namespace

int drSetProjectionMode(int mode) {
  drDrawState& s = drState();
  if (!drCurrentGLRecord()) {
    if (mode >= kProjectWorld && mode <= kProjectOnTop) s.projectionMode = mode;
    return mode;
  }
  // The matrices and the depth test belong to the UI thread's context.
  if (!ouIsGuiThread()) return ouCallInGuiThread([mode] { return drSetProjectionMode(mode); });
  // Matrix calls are errors inside an open glBegin block.
  drClosePrimitive();
  switch (mode) {
    case kProjectScreen: {
      // Entering again from the screen mode first restores the world state; otherwise the matrices
      // would be pushed twice and the switched-off lighting saved as the one to return to.
      if (s.projectionMode != kProjectWorld) backToWorld();
      GLint viewport[4];
      glGetIntegerv(GL_VIEWPORT, viewport);
      glGetIntegerv(GL_MATRIX_MODE, &saved.matrixMode);
      saved.lighting = drGetLightingState();
      if (saved.lighting.lighting)
        drSetLighting(0, 0, saved.lighting.smooth, saved.lighting.fourth, saved.lighting.ambient,
                      saved.lighting.lightX, saved.lighting.lightY);
      glMatrixMode(GL_PROJECTION);
      glPushMatrix();
      glLoadIdentity();
      glMatrixMode(GL_MODELVIEW);
      glPushMatrix();
      glLoadIdentity();
      glMatrixMode(GL_PROJECTION);
      // Swapping bottom and top makes y run down. In an 800 x 600 viewport x spans 0 to 799 and y
      // 0 to 599.
      glOrtho(0.0, viewport[2] - 1.0, viewport[3] - 1.0, 0.0, 1.0, -1.0);
      glMatrixMode(GL_MODELVIEW);
      glDisable(GL_DEPTH_TEST);
      s.projectionMode = kProjectScreen;
      return 0;
    }
    case kProjectOnTop:
      if (s.projectionMode != kProjectWorld) backToWorld();
      glDisable(GL_DEPTH_TEST);
      glPushAttrib(GL_DEPTH_BUFFER_BIT);
      s.projectionMode = kProjectOnTop;
      return 0;
    case kProjectWorld:
      return backToWorld();
    default:
      return mode - 2;
  }
}

int drSetScreenMode(int flag) { return drSetProjectionMode(flag ? kProjectScreen : kProjectWorld); }
int drGetProjectionMode() { return drState().projectionMode; }

// Inside a screen mode already in force the scope changes nothing, so scopes can nest.
drPixelModeScope::drPixelModeScope() : previous_(drGetProjectionMode()) {
  if (previous_ != kProjectScreen) drSetProjectionMode(kProjectScreen);
}

drPixelModeScope::~drPixelModeScope() {
  if (previous_ != kProjectScreen) drSetProjectionMode(previous_);
}
