#include "wingui/draw/GLSetup.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/os/GuiThreadCall.h"

namespace {
int drawingReady = 0;
}

void drSetDrawingReady() { drawingReady = 1; }
int drIsDrawingReady() { return drawingReady; }

// The context lives on the UI thread: a call from another thread runs there and returns once shown.
void drDrawFromEyePoint(int eyeX, int eyeY, int eyeZ, double targetX, double targetY, double targetZ) {
  ouRunInGuiThread([=] {
    const auto tx = static_cast<float>(targetX), ty = static_cast<float>(targetY), tz = static_cast<float>(targetZ);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(tx, ty, tz);
    gluLookAt(eyeX, eyeY, eyeZ, tx, ty, tz, 0.0, 0.0, 1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glCallList(1);
    glFlush();
    if (drDrawingRecord* record = drCurrentGLRecord(); record && record->surface) record->surface->present();
  });
}
