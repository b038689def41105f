#include "core/view/ViewOpenGL.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "core/view/ViewRecord.h"
#include "wingui/draw/GLSetup.h"
#include "wingui/os/GuiThreadCall.h"

// The OpenGL context lives on the UI thread: a call from another thread runs there and waits for it.

void maLookAt(const Point3d& eye, const Point3d& at, const Point3d& up) {
  ouRunInGuiThread([&] {
    if (!drIsDrawingReady()) return;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(eye.x, eye.y, eye.z, at.x, at.y, at.z, up.x, up.y, up.z);
  });
}

void maSetOrthoProjection(double width, double height, double depth) {
  ouRunInGuiThread([&] {
    if (!drIsDrawingReady()) return;
    const viewrec& v = maGetView();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-width / 2.0, width / 2.0, -height / 2.0, height / 2.0, depth * v.nearFactor, depth * v.farFactor);
    glMatrixMode(GL_MODELVIEW);
  });
}
