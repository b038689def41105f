/*
 * Turns shapes given in world or pixel coordinates into GLU quadrics and immediate-mode vertices
 * on the current OpenGL record. A solid or disc typically moves to the UI thread, gives up without
 * a record, ends the run of vertices an earlier polygon may have left open, and draws under a
 * pushed model-view matrix that is popped afterwards. Polygons, fans and strips send their corners
 * through drVertexWorld instead. Alpha, textures and output scale come from the shared draw state,
 * smooth shading from the lighting state. The polygon mode and the current colour are not put
 * back, so later drawing must set what it depends on.
 */
#include "wingui/draw/Primitives3D.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Lighting.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/Quadric.h"
#include "wingui/draw/Textures.h"
#include "wingui/draw/ViewLink.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

// The opacity is the layer's, taken from the draw state; the colour record supplies only red,
// green and blue.
void colorWithAlpha(const drColor& c) { glColor4ub(c.red, c.green, c.blue, drState().alpha); }

// Turns the model-view matrix so that +z runs from first along the unit direction d.
void alignZ(const Point3d& first, const Point3d& d) {
  // OpenGL applies the call issued last to the vertices first, so the shape is turned about its
  // own base and then moved to first.
  glTranslated(first.x, first.y, first.z);
  // Rounding can leave d.z just beyond 1, where acos gives NaN, hence the clamp. For d = (1, 0, 0)
  // the angle is 90 and the axis below (0, -1, 0); turning by -90 about it carries +z onto +x.
  const double angle = std::acos(std::clamp(d.z, -1.0, 1.0)) * kDegreesPerRadian;
  // The direction is already +z, and the cross product would give no usable axis.
  if (std::fabs(angle) <= 1.1920929e-7) return;
  // Axis d x (+z), turned by minus the angle.
  double ax = d.y, ay = -d.x;
  const double length = std::hypot(ax, ay);
  // The axis has no length here, so dividing by it would fail. With d = (0, 0, -1) the angle is
  // 180, and half a turn about x points +z down.
  if (length < 1e-12) {  // straight down: any horizontal axis
    ax = 1.0;
    ay = 0.0;
  } else {
    ax /= length;
    ay /= length;
  }
  glRotated(-angle, ax, ay, 0.0);
}

// Cylinder or cone (top radius 0) from first to second in offset space. Only the cylinder carries
// texture coordinates, so only it turns white to show the 2D pattern; the cone keeps its colour.
void drawTube(const Point3d& firstWorld, const Point3d& secondWorld, int style, double baseRadius,
              double topRadius, int slices, bool textureCoords) {
  if (!drCurrentGLRecord()) return;
  // Matrix and polygon mode calls are errors between glBegin and glEnd, and drPolygon3D may have
  // left a block open.
  drClosePrimitive();
  // Both ends are converted before the direction is taken, because z magnification changes the
  // slope and the length of the axis. The radii are used as given, so the section stays round.
  const Point3d a = drViewToOffsetSpace(firstWorld.x, firstWorld.y, firstWorld.z);
  const Point3d b = drViewToOffsetSpace(secondWorld.x, secondWorld.y, secondWorld.z);
  Point3d d{b.x - a.x, b.y - a.y, b.z - a.z};
  const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Coincident ends leave d at zero instead of dividing by zero; the tube then has no height.
  if (length > 0.0) d = {d.x / length, d.y / length, d.z / length};
  drQuadric quadric;
  gluQuadricTexture(quadric.get(), textureCoords ? GL_TRUE : GL_FALSE);
  gluQuadricDrawStyle(quadric.get(), style == 1 ? GLU_SILHOUETTE : GLU_FILL);
  glPolygonMode(GL_FRONT_AND_BACK, style == 1 ? GL_LINE : GL_FILL);
  if (textureCoords && drState().texture2D) glColor4ub(255, 255, 255, drState().alpha);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  alignZ(a, d);
  gluCylinder(quadric.get(), baseRadius, topRadius, length, slices, 1);
  // The origin is at the first end with z along the axis, so the base disc needs no move and the
  // other one a shift by the length. A cone's tip has radius 0 and gets no disc.
  if (style == 2) {
    gluDisk(quadric.get(), 0.0, baseRadius, slices, 1);
    if (topRadius > 0.0) {
      glTranslated(0.0, 0.0, length);
      gluDisk(quadric.get(), 0.0, topRadius, slices, 1);
    }
  }
  glPopMatrix();
}

// Draws an ellipse as a disc of radius outer squeezed in y: width 40 and height 20 give outer 20
// and a y scale of 0.5, so half axes of 20 and 10. For an outline the inner radius equals the
// outer and the ring shrinks to its rim. The scale stays on the current matrix, so the caller must
// push before and pop after.
void flatDisc(double outer, double height, double width, int fill) {
  drQuadric quadric;
  gluQuadricDrawStyle(quadric.get(), fill == 1 ? GLU_FILL : GLU_LINE);
  gluQuadricNormals(quadric.get(), GLU_FLAT);
  glScaled(1.0, width > 0.0 ? height / width : 1.0, 1.0);
  gluDisk(quadric.get(), fill == 1 ? 0.0 : outer, outer, 40, 1);
}

}  // namespace

// Belongs inside a glBegin block. OpenGL attaches the current normal, colour and texture
// coordinate to the vertex at this call, so they must be set beforehand.
void drVertexWorld(const Point3d& point) {
  const Point3d p = drViewToOffsetSpace(point.x, point.y, point.z);
  glVertex3d(p.x, p.y, p.z);
}

// Stands upright, since GLU builds a cylinder from z = 0 towards +z and no rotation is applied.
// The base skips drViewToOffsetSpace, so the caller passes a point that already suits the current
// matrix. The matrix mode found on entry is put back.
void drCylinder(const Point3d& base, double height, double radius, int style) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([=] { drCylinder(base, height, radius, style); });
  if (!drCurrentGLRecord()) return;
  drClosePrimitive();
  GLint matrixMode = GL_MODELVIEW;
  glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
  glPolygonMode(GL_FRONT_AND_BACK, style == 2 ? GL_FILL : GL_LINE);
  drQuadric quadric;
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslated(base.x, base.y, base.z);
  gluCylinder(quadric.get(), radius, radius, height, 20, 1);
  if (style == 2) {
    gluDisk(quadric.get(), 0.0, radius, 20, 1);
    glTranslated(0.0, 0.0, height);
    gluDisk(quadric.get(), 0.0, radius, 20, 1);
  }
  glPopMatrix();
  glMatrixMode(static_cast<GLenum>(matrixMode));
}

void drCylinderBetweenPoints(const Point3d& first, const Point3d& second, int style, double radius, int slices) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([=] { drCylinderBetweenPoints(first, second, style, radius, slices); });
  drawTube(first, second, style, radius, radius, slices, true);
}

void drConeBetweenPoints(const Point3d& base, const Point3d& tip, int style, double radius, int slices) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([=] { drConeBetweenPoints(base, tip, style, radius, slices); });
  drawTube(base, tip, style, radius, 0.0, slices, false);
}

void drEllipse3D(double angleX, double angleY, double angleZ, const Point3d& centre, double width, double height,
                 int fill) {
  if (!ouIsGuiThread())
    return ouRunInGuiThread([=] { drEllipse3D(angleX, angleY, angleZ, centre, width, height, fill); });
  if (!drCurrentGLRecord()) return;
  drClosePrimitive();
  double c[3] = {centre.x, centre.y, centre.z};
  // Dividing by the magnification cancels the one drViewToOffsetSpace multiplies in, so the
  // centre's z counts as already magnified: at magnification 5 a z of 10 goes in as 2 and comes
  // back as 10.
  const Point3d p = drViewToOffsetSpace(c[0], c[1], c[2] / drViewZMagnification());
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslated(p.x, p.y, p.z);
  // The vertices feel these turns in reverse order: about z first, then y, then x.
  glRotated(angleX, 1.0, 0.0, 0.0);
  glRotated(angleY, 0.0, 1.0, 0.0);
  glRotated(angleZ, 0.0, 0.0, 1.0);
  flatDisc(width / 2.0, height, width, fill);
  glPopMatrix();
}

void drDisk3D(const Point3d& centre, double width, double height, int fill) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([=] { drDisk3D(centre, width, height, fill); });
  if (!drCurrentGLRecord()) return;
  drClosePrimitive();
  // Outside the screen mode the pixel sizes become world lengths, so 10 pixels at 0.5 units per
  // pixel make a disc 5 units wide. In the screen mode both the size and the centre are already in
  // pixels and go through unchanged.
  if (drGetProjectionMode() != kProjectScreen) {
    width *= drViewPixelSize();
    height *= drViewPixelSize();
  }
  const Point3d p = drGetProjectionMode() == kProjectScreen
                        ? centre
                        : drViewToOffsetSpace(centre.x, centre.y, centre.z / drViewZMagnification());
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslated(p.x, p.y, p.z);
  flatDisc(width / 2.0, height, width, fill);
  glPopMatrix();
}

// Draws around the current model-view origin; a caller wanting it elsewhere sets the matrix first
// or uses drSphere3D.
void drSphere(double radius, int solid, int smoothNormals, const drColor& color) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([=] { drSphere(radius, solid, smoothNormals, color); });
  if (!drCurrentGLRecord()) return;
  drClosePrimitive();
  colorWithAlpha(color);
  drQuadric quadric;
  gluQuadricDrawStyle(quadric.get(), solid ? GLU_FILL : GLU_LINE);
  gluQuadricNormals(quadric.get(), smoothNormals ? GLU_SMOOTH : GLU_FLAT);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // GLU puts the poles on the z axis; together the two quarter turns lay them along y.
  glRotated(90.0, 1.0, 0.0, 0.0);
  glRotated(90.0, 0.0, 0.0, 1.0);
  gluSphere(quadric.get(), radius, 20, 20);
  glPopMatrix();
}

// A null colour keeps the current one. Only the centre is converted, not the radius, so z
// magnification moves the sphere without stretching it.
void drSphere3D(double radius, const Point3d& centre, const drColor* color, int solid) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([=] { drSphere3D(radius, centre, color, solid); });
  if (!drCurrentGLRecord()) return;
  drClosePrimitive();
  if (color) colorWithAlpha(*color);
  drQuadric quadric;
  gluQuadricDrawStyle(quadric.get(), solid ? GLU_FILL : GLU_SILHOUETTE);
  gluQuadricNormals(quadric.get(), GLU_SMOOTH);
  const Point3d p = drViewToOffsetSpace(centre.x, centre.y, centre.z);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslated(p.x, p.y, p.z);
  gluSphere(quadric.get(), radius, 32, 32);
  glPopMatrix();
}

// Colours and normals are chosen per polygon or per corner and sent ahead of the vertices they
// apply to. When normals are used the array needs n + 1 entries, because normals[n] is the facet
// normal.
int drPolygon3D(int n, const Point3d* points, const Point3d* normals, int colorMode, const drColor* colors,
                int useNormals, int fill) {
  // The caller waits, so its arrays stay valid while the UI thread draws them.
  if (!ouIsGuiThread())
    return ouCallInGuiThread([=] { return drPolygon3D(n, points, normals, colorMode, colors, useNormals, fill); });
  if (!drCurrentGLRecord() || n < 1) return 0;
  const drDrawState& s = drState();
  const bool textured = s.texture2D || s.texture1D;
  if (!normals) useNormals = 0;
  // A texture shows only on filled faces, so it overrides a request for an outline; white lets the
  // pattern keep its own colours.
  if (textured) fill = 1;
  drBeginPrimitive(drPolygonPrimitive(n, fill != 0));
  if (textured)
    glColor4ub(255, 255, 255, s.alpha);
  else if (colorMode == 1 && colors)
    colorWithAlpha(colors[0]);
  const bool smooth = drGetLightingState().smooth != 0;
  // Without smooth shading one normal, sent once, stays current for all the corners.
  if (useNormals && !smooth) glNormal3d(normals[n].x, normals[n].y, normals[n].z);
  for (int i = 0; i < n; ++i) {
    if (!textured && colorMode > 1 && colors) colorWithAlpha(colors[i]);
    if (useNormals && smooth) glNormal3d(normals[i].x, normals[i].y, normals[i].z);
    // Every corner is given the same facet normal, or none, so the texture mapping does not vary
    // with the corner normals.
    if (s.texture2D) {
      const Point2d st =
          drPatternTexCoord(points[i], useNormals ? &normals[n] : nullptr, drViewZMagnification(), s.patternRepeat);
      glTexCoord2d(st.x, st.y);
    }
    drVertexWorld(points[i]);
  }
  // Triangles and quadrilaterals stay open so that the next polygon can join them. Any other
  // corner count is closed at once, since further vertices would become corners of this same
  // polygon.
  if (n != 3 && n != 4) drClosePrimitive();
  return 0;
}

// The first point is the hub shared by all triangles. Normals follow the drPolygon3D layout, with
// the facet normal at index n used when shading is not smooth.
int drTriangleFan3D(int n, const Point3d* points, const Point3d* normals, int reverse, const drColor* color) {
  // No cross-thread message: the OpenGL context belongs to the UI thread.
  if (!ouIsGuiThread()) return 1;
  if (!drCurrentGLRecord()) return 0;
  drClosePrimitive();
  if (color) colorWithAlpha(*color);
  // Clockwise corners count as the front while this fan is drawn; the counter-clockwise rule is
  // set again after glEnd.
  if (reverse) {
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glFrontFace(GL_CW);
  }
  const bool smooth = drGetLightingState().smooth != 0;
  glBegin(GL_TRIANGLE_FAN);
  if (normals && !smooth) glNormal3d(normals[n].x, normals[n].y, normals[n].z);
  for (int i = 0; i < n; ++i) {
    if (normals && smooth) glNormal3d(normals[i].x, normals[i].y, normals[i].z);
    drVertexWorld(points[i]);
  }
  glEnd();
  if (reverse) glFrontFace(GL_CCW);
  return 0;
}

// Normals here go out per corner whatever the smooth setting, so n entries are enough. Without
// fill the polygon mode in force is kept.
int drTriangleStrip3D(int n, const Point3d* points, const Point3d* normals, int fill, const drColor* color) {
  if (!ouIsGuiThread()) return 1;
  if (!drCurrentGLRecord()) return 0;
  drClosePrimitive();
  if (fill) glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  if (color) colorWithAlpha(*color);
  glBegin(GL_TRIANGLE_STRIP);
  for (int i = 0; i < n; ++i) {
    if (normals) glNormal3d(normals[i].x, normals[i].y, normals[i].z);
    drVertexWorld(points[i]);
  }
  glEnd();
  return 0;
}

void drShadedPolygon(int n, const int* xs, const int* ys, const drColor& color) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([=] { drShadedPolygon(n, xs, ys, color); });
  if (!drCurrentGLRecord() || n < 1) return;
  const drDrawState& s = drState();
  // Read before the scope below switches modes, after which the answer would be the screen mode in
  // every case.
  const bool screen = drGetProjectionMode() == kProjectScreen;
  const double sx = screen ? 1.0 : s.outputScaleX, sy = screen ? 1.0 : s.outputScaleY;
  if (!screen) drSetColor(color);
  // The switch must come before the block is opened, because it changes matrices and closes any
  // open primitive.
  drPixelModeScope pixels;
  drBeginPrimitive(drPolygonPrimitive(n, true));
  colorWithAlpha(color);
  for (int i = 0; i < n; ++i) glVertex2d(xs[i] * sx, ys[i] * sy);
  // When the screen mode was already on, the scope does nothing at its end, so this call is what
  // keeps the polygon separate from the next one.
  drClosePrimitive();
}

// Fractions of the window size are cut to whole pixels towards zero: 0.5 of a width of 801 gives
// 400. A negative n makes empty arrays, and drShadedPolygon draws nothing for n below 1.
void drPolygonFractions(int n, const Point2d* fractions, const drColor& color) {
  int w, h;
  drGetWindowSize(&w, &h);
  std::vector<int> xs(static_cast<size_t>(std::max(n, 0))), ys(xs.size());
  for (int i = 0; i < n; ++i) {
    xs[static_cast<size_t>(i)] = static_cast<int>(fractions[i].x * w);
    ys[static_cast<size_t>(i)] = static_cast<int>(fractions[i].y * h);
  }
  drShadedPolygon(n, xs.data(), ys.data(), color);
}

void drLineTo3DXYZ(double x, double y, double z) { drLine3D({x, y, z}); }
void drMoveTo3DPoint(const Point3d& point) { drMoveTo3D(point.x, point.y, point.z); }

// Only looks the colour up; the current drawing colour is untouched.
uint32_t drRampDeviceColor(double t) {
  drColor color;
  drRampColor(t, &color);
  return drColorToDevice(color);
}

void drSetPackedColor(uint32_t packed) {
  drColor color;
  drSetColorFromRGB(&color, packed);
  drSetColor(color);
}
