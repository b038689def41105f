/*
 * Keeps one light state for the whole layer and turns it into fixed-function OpenGL settings for
 * light 0. The light's place on the preview becomes a direction by unprojecting window points
 * through the current matrices, so the view must be set up before the state is applied. Applying a
 * kept state again therefore recomputes the direction for the view of that moment. Setting and
 * applying share one path, which moves to the UI thread when needed.
 */
#include "wingui/draw/Lighting.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Primitive.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

drLighting stored;

struct Vec3 {
  double x, y, z;
};

Vec3 unproject(double winX, double winY, double winZ, const GLdouble model[16], const GLdouble projection[16],
               const GLint viewport[4]) {
  // If gluUnProject fails, as with a singular matrix, the point stays at the origin.
  Vec3 p{0.0, 0.0, 0.0};
  gluUnProject(winX, winY, winZ, model, projection, viewport, &p.x, &p.y, &p.z);
  return p;
}

double distance(const Vec3& a, const Vec3& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// A light placed at the picture's centre shines from the viewer's side, one on its rim from the side.
void lightDirection(const drLighting& state, int windowWidth, int windowHeight, GLfloat direction[4]) {
  GLint viewport[4];
  GLdouble model[16], projection[16];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  const double x = viewport[0], y = viewport[1], width = viewport[2], height = viewport[3];
  // With the viewport at the window's origin these are the lower left, upper left and upper right
  // corners on the near plane, and the upper right corner on the far plane. p1 and p4 are thus
  // opposite corners of the view volume.
  const Vec3 p1 = unproject(x, y, 0.0, model, projection, viewport);
  const Vec3 p2 = unproject(x, height, 0.0, model, projection, viewport);
  const Vec3 p3 = unproject(width, height, 0.0, model, projection, viewport);
  const Vec3 p4 = unproject(width, height, 1.0, model, projection, viewport);
  const double across = distance(p3, p2), up = distance(p2, p1), deep = distance(p3, p4);
  const double s = 0.45 * std::min(across, up);
  const double centreX = (x + width) / 2.0, centreY = (y + height) / 2.0;
  const double radius = 0.9 * std::min(centreX, centreY);
  const double lightX = windowWidth * static_cast<double>(state.lightX);
  // The stored fraction counts from the top, OpenGL from the bottom: 0.25 in a window 400 high
  // gives 300.
  const double lightY = (1.0 - static_cast<double>(state.lightY)) * windowHeight;
  const double r = std::hypot(lightX - centreX, lightY - centreY);
  // Falls from 1 at the centre to 0 at 90 % of the half extent, and stays 0 beyond it.
  const double h = radius > 0.0 ? std::max(1.0 - r / radius, 0.0) : 0.0;
  // Window depth 0.5 is the middle and smaller values are nearer the viewer. For a volume 10 units
  // along each side, s is 4.5, so a central light gets 0.5 - 4.5 / 10 = 0.05 and one on the rim
  // 0.5.
  const double depth = deep > 0.0 ? 0.5 - h * s / deep : 0.5;
  const Vec3 light = unproject(lightX, lightY, depth, model, projection, viewport);
  // The vector from the middle of the view volume to the light.
  direction[0] = static_cast<GLfloat>(light.x - (p1.x + p4.x) / 2.0);
  direction[1] = static_cast<GLfloat>(light.y - (p1.y + p4.y) / 2.0);
  direction[2] = static_cast<GLfloat>(light.z - (p1.z + p4.z) / 2.0);
  // A fourth component of 0 makes the light directional, without position or attenuation.
  direction[3] = 0.0f;
}

}  // namespace

double drDiffuseLevel(const drLighting& state) { return state.lightSource ? 0.9 * (1.0 - state.ambient) : 0.0; }

int drSetLighting(int lighting, int lightSource, int smooth, int fourth, double ambient, float lightX,
                  float lightY) {
  // The light belongs to the OpenGL context, which lives on the UI thread.
  if (!ouIsGuiThread())
    return ouCallInGuiThread(
        [=] { return drSetLighting(lighting, lightSource, smooth, fourth, ambient, lightX, lightY); });
  drDrawingRecord* record = drCurrentGLRecord();
  if (!record) return 0;
  // OpenGL accepts no state changes between glBegin and glEnd, so an open primitive has to end
  // first.
  drClosePrimitive();
  stored = {lighting, lightSource, smooth, fourth, ambient, lightX, lightY};
  const auto a = static_cast<GLfloat>(ambient);
  const auto d = static_cast<GLfloat>(drDiffuseLevel(stored));
  const GLfloat ambientLight[4] = {a, a, a, 1.0f};
  const GLfloat diffuseLight[4] = {d, d, d, 1.0f};
  const GLfloat specularLight[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  GLfloat direction[4];
  lightDirection(stored, record->width, record->height, direction);
  // Exclusive-or drawing stays unlit (drSetDrawMode); the light comes back with the copy mode.
  if (lighting && drState().drawMode != 1)
    glEnable(GL_LIGHTING);
  else
    glDisable(GL_LIGHTING);
  glShadeModel(smooth ? GL_SMOOTH : GL_FLAT);
  // The level enters both the light model and light 0, and OpenGL adds the two: 0.25 contributes
  // 0.5 before the material.
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambientLight);
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambientLight);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuseLight);
  glLightfv(GL_LIGHT0, GL_SPECULAR, specularLight);
  // OpenGL transforms this by the modelview matrix in force at the call. The direction was
  // unprojected through that same matrix, so no matrix change may come between the two steps.
  glLightfv(GL_LIGHT0, GL_POSITION, direction);
  // Light 0 stays on even without the light source; its diffuse level is then 0 and only ambient
  // light remains.
  glEnable(GL_LIGHT0);
  return 0;
}

int drSetLightingAt(int lighting, int lightSource, int smooth, int fourth, double ambient, const double xy[2]) {
  return drSetLighting(lighting, lightSource, smooth, fourth, ambient, static_cast<float>(xy[0]),
                       static_cast<float>(xy[1]));
}

void drGetLighting(int* lighting, int* lightSource, int* smooth, int* fourth, double* ambient, float* lightX,
                   float* lightY) {
  *lighting = stored.lighting;
  *lightSource = stored.lightSource;
  *smooth = stored.smooth;
  *fourth = stored.fourth;
  *ambient = stored.ambient;
  *lightX = stored.lightX;
  *lightY = stored.lightY;
}

const drLighting& drGetLightingState() { return stored; }

int drApplyLighting(const drLighting& state) {
  return drSetLighting(state.lighting, state.lightSource, state.smooth, state.fourth, state.ambient, state.lightX,
                       state.lightY);
}

// Touches only the kept state; OpenGL follows at the next drSetLighting or drApplyLighting.
void drResetLighting() { stored = drLighting{}; }

void drSetLightModel(unsigned char reset) {
  // The light model belongs to the context, which lives on the UI thread.
  ouRunInGuiThread([reset] {
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
    // Lets glColor set the material, without which lit surfaces would ignore the current colour.
    glEnable(GL_COLOR_MATERIAL);
    // Also overwrites the kept state when a window is current, not just the OpenGL settings.
    if (reset) drSetLighting(0, 0, 0, 0, 0.0, 100.0f, 100.0f);
  });
}
