/*
 * Draws a small picture of the three axes over the finished scene, using one shared record of
 * placement and colour that the setter fills and the drawing reads. The drawing runs on the UI
 * thread, asks for the viewport, then strokes the letters upright and the axes and cones turned.
 * Two functions without OpenGL calls work out the viewport and the letter positions. Lighting,
 * matrices and attributes are put aside first and brought back at the end, so the scene's own
 * settings carry on.
 */
#include "wingui/draw/AxisTriad.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <numbers>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Lighting.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Quadric.h"
#include "wingui/draw/ViewLink.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

drAxisTriad triad;

constexpr double kBox = 150.0;
constexpr double kAxisLength = 100.0;
constexpr double kLetterDistance = 130.0;

// One line of a letter, as offsets from the letter's centre in box units. Offsets reach 20, so a
// letter centred 130 out ends at 150, just on the edge of the box.
struct Stroke {
  double x0, y0, x1, y1;
};
constexpr Stroke kLetterX[] = {{-20, 20, 20, -20}, {20, 20, -20, -20}};
constexpr Stroke kLetterY[] = {{0, 0, 0, -20}, {0, 0, -20, 20}, {0, 0, 20, 20}};
constexpr Stroke kLetterZ[] = {{-20, 20, 20, 20}, {20, 20, -20, -20}, {-20, -20, 20, -20}};

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The box goes into the modelview matrix while the projection stays at identity, so rotations
// multiplied in afterwards turn the axes inside the box.
void loadBox() {
  glLoadIdentity();
  glOrtho(-kBox, kBox, -kBox, kBox, -kBox, kBox);
}

template <size_t N>
void drawLetter(const Stroke (&strokes)[N], const Point2d& centre) {
  glBegin(GL_LINES);
  for (const Stroke& s : strokes) {
    glVertex2d(centre.x + s.x0, centre.y + s.y0);
    glVertex2d(centre.x + s.x1, centre.y + s.y1);
  }
  glEnd();
}

// The cone runs along the local z axis from 90 to 110, straddling the axis end at 100. The caller
// turns z onto the wanted axis first.
void drawCone(const drQuadric& quadric) {
  glPushMatrix();
  glTranslated(0.0, 0.0, 90.0);
  gluCylinder(quadric.get(), 10.0, 0.0, 20.0, 10, 1);
  glPopMatrix();
}

int drawTriad() {
  // OpenGL rejects matrix and attribute calls between glBegin and glEnd, so an open primitive must
  // end first.
  drClosePrimitive();
  const drDrawingRecord* record = drCurrentGLRecord();
  if (!record) return 0;
  int viewport[4];
  if (!drAxisTriadViewport(triad, record->width, record->height, drGetFontScale(), drGetOutputScaleX(),
                           drGetOutputScaleY(), viewport))
    return 0;
  // The attribute mask below has no lighting bit, so the lighting is kept by hand. It goes off
  // because lit drawing would not show the plain triad colour.
  const drLighting saved = drGetLightingState();
  if (saved.lighting)
    drSetLighting(0, 0, saved.smooth, saved.fourth, saved.ambient, saved.lightX, saved.lightY);

  glDisable(GL_DEPTH_TEST);
  glPushAttrib(GL_VIEWPORT_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_POLYGON_BIT);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glLineWidth(static_cast<float>(drGetFontScale()));
  glColor4ub(triad.color.red, triad.color.green, triad.color.blue, 255);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  const double alpha = drViewObliqueAlpha(), theta = drViewObliqueTheta();

  // The letters stay upright: they are drawn in the unturned box at their axes' turned ends.
  loadBox();
  drawLetter(kLetterX, drAxisTriadLetterCentre(0, alpha, theta));
  drawLetter(kLetterY, drAxisTriadLetterCentre(1, alpha, theta));
  drawLetter(kLetterZ, drAxisTriadLetterCentre(2, alpha, theta));

  loadBox();
  glRotated(alpha - 90.0, 1.0, 0.0, 0.0);
  glRotated(-theta, 0.0, 0.0, 1.0);
  glBegin(GL_LINES);
  glVertex3d(0, 0, 0);
  glVertex3d(kAxisLength, 0, 0);
  glVertex3d(0, 0, 0);
  glVertex3d(0, kAxisLength, 0);
  glVertex3d(0, 0, 0);
  glVertex3d(0, 0, kAxisLength);
  glEnd();
  {
    drQuadric quadric;
    drawCone(quadric);
    glPushMatrix();
    // A quarter turn about y carries the z cone onto x; after the pop, a quarter turn about
    // negative x carries it onto y.
    glRotated(90.0, 0.0, 1.0, 0.0);
    drawCone(quadric);
    glPopMatrix();
    glRotated(90.0, -1.0, 0.0, 0.0);
    drawCone(quadric);
  }
  glFlush();

  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
  // The pushed attributes do not include the depth test, so glPopAttrib would leave it off.
  glEnable(GL_DEPTH_TEST);
  return drSetLighting(saved.lighting, saved.lightSource, saved.smooth, saved.fourth, saved.ambient, saved.lightX,
                       saved.lightY);
}

}  // namespace

void drSetAxisTriad(unsigned char shown, int x, int y, int width, int height, uint32_t color) {
  triad = {shown, x, y, width, height, {}};
  drSetColorValue(&triad.color, color);
}

drAxisTriad drGetAxisTriad() { return triad; }

void drResetAxisTriad() { triad = drAxisTriad{}; }

bool drAxisTriadViewport(const drAxisTriad& t, int windowWidth, int windowHeight, double fontScale, double scaleX,
                         double scaleY, int viewport[4]) {
  if (windowWidth < t.width || windowHeight < t.height) return false;
  // Printing with unequal scales in x and y stretches the picture; the triad is widened to match.
  const double fx = scaleX > scaleY ? scaleX / scaleY : 1.0;
  // At most one factor exceeds 1: scales 3 and 2 give fx = 1.5 and fy = 1.
  const double fy = scaleY > scaleX ? scaleY / scaleX : 1.0;
  viewport[0] = t.x;
  viewport[1] = t.y;
  viewport[2] = static_cast<int>(t.width * fx * fontScale + t.x);
  viewport[3] = static_cast<int>(t.height * fy * fontScale + t.y);
  return true;
}

// Does by hand what the two glRotated calls do to the axes, keeping x and y. With alpha 90 and
// theta 0 the x letter sits at (130, 0) and the z letter at the centre; with alpha 0 the z letter
// moves to (0, 130).
Point2d drAxisTriadLetterCentre(int axis, double alpha, double theta) {
  const double a = radians(alpha - 90.0), t = radians(-theta);
  const double d = kLetterDistance;
  switch (axis) {
    case 0: return {d * std::cos(t), d * std::sin(t) * std::cos(a)};
    case 1: return {-d * std::sin(t), d * std::cos(t) * std::cos(a)};
    default: return {0.0, -d * std::sin(a)};
  }
}

int drDrawAxisTriad() { return ouCallInGuiThread(drawTriad); }
