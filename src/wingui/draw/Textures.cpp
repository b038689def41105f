/*
 * Loads image, pattern and colour-ramp textures into OpenGL and draws lines and polygons with
 * them. The begin functions set OpenGL state and, for ramps and patterns, a flag in the draw
 * state; drPolygon3DSmooth reads those flags to choose between ramp coordinates, pattern
 * coordinates and plain colours. Vertex values become ramp coordinates in drValueToRampCoordinate,
 * through the interval ramp while one is set and linearly otherwise. State is changed only after
 * the layer's open primitive is closed, because OpenGL refuses such calls between glBegin and
 * glEnd. Some entry points pass themselves on to the UI thread; the others draw nothing without a
 * current record.
 */
#include "wingui/draw/Textures.h"

#include <GL/gl.h>

#include <cfloat>
#include <cmath>

#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Lighting.h"
#include "wingui/draw/PensAndPatterns.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Primitives3D.h"
#include "wingui/draw/ViewLink.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// The shift by 15 - x in drPatternTexels depends on this being 16, one bit per pixel of a row.
constexpr int kPatternSide = 16;
// Colours darker than this get white pattern lines.
constexpr double kDarkValue = 70.0 / 255.0;

// The layer's own copy of the ramp. Clearing only lowers the flag, so the copy stays but is not
// consulted until drSetContourRamp is called again.
drIntervalRamp interval;
bool intervalInUse = false;

// Under GL_MODULATE the texel is multiplied by the current colour, so white leaves the texture's
// colours as they are and only brings in the layer's alpha.
void whiteWithAlpha() { glColor4ub(255, 255, 255, drState().alpha); }

// The record's texture of draped images, named in its context the first time it is asked for.
GLuint imageTextureOf(drDrawingRecord* record) {
  if (!record->imageTexture) glGenTextures(1, &record->imageTexture);
  return record->imageTexture;
}

// The OpenGL context lives on the UI thread: a fan or strip asked for elsewhere is not drawn.
bool valuedShapesDrawable() { return drState().texture1D && ouIsGuiThread() && drCurrentGLRecord(); }

// The coordinate has to precede the vertex: OpenGL attaches the attributes current at the moment
// the vertex is issued.
void valuedVertex(const drValuedPoint& p) {
  glTexCoord1d(drValueToRampCoordinate(p.value));
  drVertexWorld({p.x, p.y, p.z});
}

}  // namespace

// The range comes from the given values and not from the padding. With minimumCount 3, the values
// 10 and 20 give the breaks -DBL_MAX, 10, 20 but the range 10 to 20. The width and
// texelsPerInterval are left for the caller to set.
void drIntervalRamp::SetValues(const std::vector<double>& values, int minimumCount) {
  breaks.clear();
  if (values.empty()) return;
  if (static_cast<int>(values.size()) < minimumCount) breaks.push_back(-DBL_MAX);
  breaks.insert(breaks.end(), values.begin(), values.end());
  minimum = values.front();
  maximum = values.back();
}

// Each interval owns a run of texelsPerInterval + 1 texels, the first starting at texel 1. With
// breaks 0, 10, 20, three texels per interval and width 12, the value 15 lies in interval 1 at
// fraction 0.5: 1 * 4 + 1 + 1.5 = 6.5, cut to texel 6, giving 0.5.
double drIntervalRamp::Lookup(double v) const {
  const double range = maximum - minimum;
  const bool linear = std::fabs(range) > 1e-6;
  // Values at or past the ends give coordinates of at most 0 or at least 1, which the clamped ramp
  // texture shows as its end colours.
  if (linear && (v <= minimum || v >= maximum)) return (v - minimum) / range;
  const int n = static_cast<int>(breaks.size());
  // Without values or a texture width there are no texel runs to aim at.
  if (n == 0 || width <= 0) return linear ? (v - minimum) / range : 0.0;
  const int g = texelsPerInterval;
  const double w = width;
  int b = 0;
  while (b < n && v > breaks[static_cast<size_t>(b)]) ++b;
  // After SetValues this is reached only when the range is almost zero, since larger values have
  // otherwise returned above. For a single contour 5 padded with -DBL_MAX and three texels per
  // interval, 7 lands on texel 5 and 3 on texel 4, so the two sides of the contour still differ.
  if (b == n) return std::trunc((n - 1) * (g + 1) + 1.0) / w;
  const int f = b == 0 ? 0 : b - 1;
  if (f == b) return std::trunc(f * (g + 1) + 1.0) / w;
  const double low = breaks[static_cast<size_t>(f)], high = breaks[static_cast<size_t>(b)];
  // Halved, so the padding value -DBL_MAX below the first contour cannot overflow to infinity.
  const double fraction = (v / 2 - low / 2) / (high / 2 - low / 2);
  return std::trunc(f * (g + 1) + 1 + g * fraction) / w;
}

void drSetContourRamp(const drIntervalRamp& ramp) {
  interval = ramp;
  intervalInUse = true;
}

void drClearIntervalRamp() { intervalInUse = false; }

double drValueToRampCoordinate(double value) {
  if (intervalInUse) return interval.Lookup(value);
  double minimum, maximum;
  drGetColorRampRange(&minimum, &maximum);
  return (value - minimum) / (maximum - minimum);
}

// Only loads the picture and leaves texturing off; drTexturedPolygon3D later binds the same record
// texture and turns it on.
void drBeginTexture2D(int width, int height, const unsigned char* rgb) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([=] { drBeginTexture2D(width, height, rgb); });
  drDrawingRecord* record = drCurrentGLRecord();
  if (!record) return;
  drClosePrimitive();
  const GLint filter = drGetTextureSmoothing() ? GL_LINEAR : GL_NEAREST;
  glBindTexture(GL_TEXTURE_2D, imageTextureOf(record));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // Rows are tightly packed. At the default alignment of 4, a picture 5 pixels wide would be read
  // as 16 bytes per row instead of 15 and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb);
  drState().imageLoaded = true;
}

// The texture stays bound on return. Without a current record *texture is not written, so the
// caller should initialise it.
void drCreateTexture(unsigned* texture, int size, const unsigned char* bgr) {
  drDrawingRecord* record = drCurrentGLRecord();
  if (!record) return;
  drClosePrimitive();
  if (texture) glGenTextures(1, texture);
  glBindTexture(GL_TEXTURE_2D, texture ? *texture : imageTextureOf(record));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Without mipmaps the default minifying filter would leave the texture unusable.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, size, size, 0, GL_BGR, GL_UNSIGNED_BYTE, bgr);
}

void drDeleteTextures(int count, const unsigned* textures) {
  if (count > 0 && drCurrentGLRecord()) glDeleteTextures(count, textures);
}

void drBeginImageTexturing(int modes[2]) {
  // Set before the record check, so that the caller holds valid modes to hand back even when
  // nothing was begun.
  modes[0] = modes[1] = GL_FILL;
  if (!drCurrentGLRecord()) return;
  drClosePrimitive();
  GLint current[2] = {GL_FILL, GL_FILL};
  glGetIntegerv(GL_POLYGON_MODE, current);
  modes[0] = current[0], modes[1] = current[1];
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  whiteWithAlpha();
}

void drEndImageTexturing(const int modes[2]) {
  if (!drCurrentGLRecord()) return;
  drClosePrimitive();
  glDisable(GL_TEXTURE_2D);
  glPolygonMode(GL_FRONT, static_cast<GLenum>(modes[0]));
  glPolygonMode(GL_BACK, static_cast<GLenum>(modes[1]));
}

// Leaves texturing on and sets neither the texture environment nor the polygon mode, so it relies
// on drBeginImageTexturing before it and drEndImageTexturing after it.
void drTexturedPolygonOf(unsigned texture, int count, const Point3d* points, const Point3d* normals,
                         const double* texCoords) {
  if (!drCurrentGLRecord() || count < 1) return;
  drClosePrimitive();
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glEnable(GL_TEXTURE_2D);
  glBegin(GL_POLYGON);
  for (int i = 0; i < count; ++i) {
    glTexCoord2d(texCoords[2 * i], texCoords[2 * i + 1]);
    if (normals) glNormal3d(normals[i].x, normals[i].y, normals[i].z);
    drVertexWorld(points[i]);
  }
  glEnd();
}

void drDrawTexturedQuads(int count, const unsigned* textures, const unsigned char* shown, bool smooth,
                         const Point3d* corners, const double texCoords[8]) {
  if (!drCurrentGLRecord()) return;
  drClosePrimitive();
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  for (int quad = 0; quad < count; ++quad) {
    if (!shown[quad]) continue;
    glBindTexture(GL_TEXTURE_2D, textures[quad]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Corners are found by the quad's own index, so hidden quads still occupy their four entries:
    // quad 2 starts at corner 8 whether or not quads 0 and 1 are shown.
    const Point3d* corner = corners + 4 * quad;
    const double z = drViewTranslateToRotationCentre(corner[0]).z;
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
      const Point3d p = drViewTranslateToRotationCentre(corner[i]);
      glTexCoord2d(texCoords[2 * i], texCoords[2 * i + 1]);
      glVertex3d(p.x, p.y, z);
    }
    glEnd();
  }
  glDisable(GL_TEXTURE_2D);
}

int drTexturedPolygon3D(int count, const Point3d* points, const Point3d* normals, const double* texCoords,
                        const int* vertexCounts) {
  if (!ouIsGuiThread())
    return ouCallInGuiThread([=] { return drTexturedPolygon3D(count, points, normals, texCoords, vertexCounts); });
  drDrawingRecord* record = drCurrentGLRecord();
  if (!record) return 0;
  drClosePrimitive();
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, imageTextureOf(record));
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  whiteWithAlpha();
  const bool useNormals = normals && drGetLightingState().lighting;
  // Runs on across all polygons. With vertexCounts 3 and 4, the second polygon takes vertices 3 to
  // 6 and texture coordinates 6 to 13.
  int vertex = 0;
  for (int polygon = 0; polygon < count; ++polygon) {
    const int n = vertexCounts[polygon];
    drBeginPrimitive(n == 3 ? kPrimFilledTriangles : kPrimFilledPolygon);
    for (int i = 0; i < n; ++i, ++vertex) {
      glTexCoord2f(static_cast<float>(texCoords[2 * vertex]), static_cast<float>(texCoords[2 * vertex + 1]));
      if (useNormals) glNormal3d(normals[vertex].x, normals[vertex].y, normals[vertex].z);
      drVertexWorld(points[vertex]);
    }
    // A general polygon must be closed at its last vertex, or the next one's vertices would join
    // it. Separate triangles can share one open primitive.
    if (n != 3) drClosePrimitive();
  }
  drClosePrimitive();
  glDisable(GL_TEXTURE_2D);
  return 0;
}

int drBeginColorTexture(unsigned char smoothing) {
  if (!ouIsGuiThread()) return ouCallInGuiThread([smoothing] { return drBeginColorTexture(smoothing); });
  const std::vector<drColor>& texels = drGetColorRampTable();
  if (texels.empty() || !drCurrentGLRecord()) return 0;
  drClosePrimitive();
  const GLint filter = smoothing ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, filter);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The table is uploaded as it lies in memory, so drColor must stay four bytes in the order red,
  // green, blue, alpha.
  glTexImage1D(GL_TEXTURE_1D, 0, 4, static_cast<GLsizei>(texels.size()), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.data());
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glEnable(GL_TEXTURE_1D);
  // Set only once the ramp is loaded. The fan and strip functions refuse to draw without this
  // flag, and drPolygon3DSmooth uses it to switch to ramp coordinates.
  drState().texture1D = true;
  return 1;
}

void drEndColorTexture() {
  if (!ouIsGuiThread()) return ouRunInGuiThread([] { drEndColorTexture(); });
  if (drCurrentGLRecord()) {
    drClosePrimitive();
    glDisable(GL_TEXTURE_1D);
    glDisable(GL_TEXTURE_GEN_S);
  }
  // Cleared even without a current record, so that later polygons do not go on as ramp-textured
  // after the window is gone.
  drState().texture1D = false;
}

int drIsColorTextureOn() { return drState().texture1D ? 1 : 0; }

std::vector<unsigned char> drPatternTexels(int pattern, const drColor& color) {
  std::vector<unsigned char> texels;
  const drPatternBitmap* bitmap = drGetPatternBitmap(pattern);
  if (!bitmap) return texels;
  double h, s, v;
  drRGBToHSV(color, &h, &s, &v);
  // A colour of 60, 20, 10 has the HSV value 60/255, below 70/255, and gets white lines; with red
  // 80 they would be black.
  const unsigned char line = v < kDarkValue ? 255 : 0;
  // The last bitmap row goes first because glTexImage2D expects the bottom row first. Within a row
  // the highest bit is the leftmost pixel.
  for (int row = kPatternSide - 1; row >= 0; --row) {
    for (int x = 0; x < kPatternSide; ++x) {
      const bool black = ((*bitmap)[static_cast<size_t>(row)] >> (15 - x)) & 1;
      texels.insert(texels.end(), {black ? line : color.red, black ? line : color.green, black ? line : color.blue});
    }
  }
  return texels;
}

void drDrawBitmap(int pattern, const drColor& color, int repeatSize) {
  const std::vector<unsigned char> texels = drPatternTexels(pattern, color);
  drDrawingRecord* record = drCurrentGLRecord();
  if (texels.empty() || !record) return;
  drSetColor(color);
  // One texture per pattern and colour in each window, made on first use: redraws ask again and
  // again. The texels are loaded every time, so a display list that binds it also fills it.
  unsigned& name = record->patternTextures[static_cast<uint32_t>(pattern) << 24 | drColorToRGB(color)];
  // The name is a reference into the record, so what is generated here is found again by the next
  // call with the same pattern and colour; 0 marks an entry without a texture.
  if (name == 0) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, kPatternSide, kPatternSide, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  drBeginPatternTexture();
  drState().patternRepeat = repeatSize;
}

// Acts on whichever 2D texture is bound, so the pattern must be bound first, as drDrawBitmap does.
// Wrapping has to repeat because drPatternTexCoord gives coordinates far outside 0 to 1.
int drBeginPatternTexture() {
  drIncrementPolygonOffset(1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  whiteWithAlpha();
  drState().texture2D = true;
  return 1;
}

float drEndTexture2D() {
  if (drCurrentGLRecord()) {
    drClosePrimitive();
    glDisable(GL_TEXTURE_2D);
  }
  drState().texture2D = false;
  return drIncrementPolygonOffset(0);
}

// Projects along the normal's largest component; ties fall to the x-z plane. For the normal (1, 0,
// 0), the point (20, 40, 5), z magnification 2 and repeat 10, the result is (40 / 10, 5 * 2 / 10)
// = (4, 1). A repeat of 0 counts as 1.
Point2d drPatternTexCoord(const Point3d& point, const Point3d* facetNormal, double zMagnification, int repeat) {
  const double r = repeat != 0 ? repeat : 1;
  if (!facetNormal) return {point.x / r, point.y / r};
  const double nx = std::fabs(facetNormal->x), ny = std::fabs(facetNormal->y), nz = std::fabs(facetNormal->z);
  if (nz - nx > 1e-6 && nz - ny > 1e-6) return {point.x / r, point.y / r};
  if (nx - nz > 1e-6 && nx - ny > 1e-6) return {point.y / r, point.z * zMagnification / r};
  return {point.x / r, point.z * zMagnification / r};
}

// The pen is kept already converted to offset space, which is why drLineTo3DValue converts only
// its new end point.
void drMoveTo3DValue(const drValuedPoint& point) {
  drState().pen3d = drViewToOffsetSpace(point.x, point.y, point.z);
  drState().penValue = point.value;
}

void drLineTo3DValue(double x, double y, double z, double value) {
  drDrawState& s = drState();
  if (!drCurrentGLRecord()) return;
  drBeginPrimitive(kPrimLines);
  const Point3d p = drViewToOffsetSpace(x, y, z);
  whiteWithAlpha();
  const Point3d& a = s.pen3d;
  // The ends are issued in ascending x, then y, then z, so an edge drawn from either side reaches
  // OpenGL in the same direction. From pen x 5 to x 2, the new point goes first.
  const bool penFirst = a.x < p.x || (a.x == p.x && (a.y < p.y || (a.y == p.y && a.z < p.z)));
  auto emit = [](const Point3d& q, double v) {
    glTexCoord1d(drValueToRampCoordinate(v));
    glVertex3d(q.x, q.y, q.z);
  };
  if (penFirst) {
    emit(a, s.penValue);
    emit(p, value);
  } else {
    emit(p, value);
    emit(a, s.penValue);
  }
  // Must follow the drawing: a is a reference to this pen, and an earlier update would collapse
  // the line to a point.
  s.pen3d = p;
  s.penValue = value;
}

// When normals are given they hold n + 1 entries: one per vertex, then the facet normal at index
// n. Active texturing overrides the colours; otherwise colorMode 1 takes colors[0] for the whole
// shape and higher modes one colour per vertex.
int drPolygon3DSmooth(int n, const drValuedPoint* points, const Point3d* normals, int colorMode,
                      const drColor* colors, int fill) {
  if (!ouIsGuiThread())
    return ouCallInGuiThread([=] { return drPolygon3DSmooth(n, points, normals, colorMode, colors, fill); });
  if (!drCurrentGLRecord() || n < 1) return 0;
  const drDrawState& s = drState();
  const bool textured = s.texture1D || s.texture2D;
  if (s.texture1D) {
    fill = 1;
    // Generated coordinates would replace the ramp coordinates set below. OpenGL permits the
    // switch only outside an open primitive, hence the test.
    if (s.openPrimitive == kPrimNone) glDisable(GL_TEXTURE_GEN_S);
  }
  drBeginPrimitive(drPolygonPrimitive(n, fill != 0));
  if (textured)
    whiteWithAlpha();
  else if (colorMode == 1 && colors)
    glColor4ub(colors[0].red, colors[0].green, colors[0].blue, s.alpha);
  const bool smooth = drGetLightingState().smooth != 0;
  if (normals && !smooth) glNormal3d(normals[n].x, normals[n].y, normals[n].z);
  for (int i = 0; i < n; ++i) {
    if (normals && smooth) glNormal3d(normals[i].x, normals[i].y, normals[i].z);
    const Point3d point{points[i].x, points[i].y, points[i].z};
    if (s.texture1D) {
      glTexCoord1d(drValueToRampCoordinate(points[i].value));
    } else if (s.texture2D) {
      // The facet normal is used even with smooth shading, so that all vertices project onto one
      // plane and the pattern is not torn across the face.
      const Point2d st =
          drPatternTexCoord(point, normals ? &normals[n] : nullptr, drViewZMagnification(), s.patternRepeat);
      glTexCoord2d(st.x, st.y);
    } else if (colorMode > 1 && colors) {
      glColor4ub(colors[i].red, colors[i].green, colors[i].blue, s.alpha);
    }
    drVertexWorld(point);
  }
  // Triangles and quads stay open so that following ones can join the batch; whoever changes
  // OpenGL state next has to close it.
  if (n != 3 && n != 4) drClosePrimitive();
  return 0;
}

// Returns 1 when nothing could be drawn, for instance before drBeginColorTexture. As in
// drPolygon3DSmooth, flat shading reads the facet normal at index n.
int drTriangleFanValues(int n, const drValuedPoint* points, const Point3d* normals, int reverse) {
  if (!valuedShapesDrawable()) return 1;
  drClosePrimitive();
  if (reverse) {
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glFrontFace(GL_CW);
  }
  whiteWithAlpha();
  const bool smooth = drGetLightingState().smooth != 0;
  glBegin(GL_TRIANGLE_FAN);
  if (normals && !smooth) glNormal3d(normals[n].x, normals[n].y, normals[n].z);
  for (int i = 0; i < n; ++i) {
    if (normals && smooth) glNormal3d(normals[i].x, normals[i].y, normals[i].z);
    valuedVertex(points[i]);
  }
  glEnd();
  // Puts back counter-clockwise rather than a saved value, so the rest of the drawing has to use
  // that as its front face. The filled polygon mode is not undone.
  if (reverse) glFrontFace(GL_CCW);
  return 0;
}

// Unlike the fan, this takes one normal per vertex whatever the shading mode and reads no entry at
// index n. Without fill, the polygon mode in force is kept.
int drTriangleStripValues(int n, const drValuedPoint* points, const Point3d* normals, int fill) {
  if (!valuedShapesDrawable()) return 1;
  drClosePrimitive();
  if (fill) {
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_TEXTURE_GEN_S);
  }
  whiteWithAlpha();
  glBegin(GL_TRIANGLE_STRIP);
  for (int i = 0; i < n; ++i) {
    if (normals) glNormal3d(normals[i].x, normals[i].y, normals[i].z);
    valuedVertex(points[i]);
  }
  glEnd();
  return 0;
}

// Works on the three low bytes; the top byte is ignored and comes out 0. 0x0000FF and 0x00FF00
// average to 0x007F7F, as 255 / 2 is cut to 127.
uint32_t drAverageColor(const std::vector<uint32_t>& colors) {
  if (colors.empty()) return 0;
  uint64_t r = 0, g = 0, b = 0;
  for (uint32_t c : colors) {
    r += c & 0xFF;
    g += (c >> 8) & 0xFF;
    b += (c >> 16) & 0xFF;
  }
  const uint64_t n = colors.size();
  return static_cast<uint32_t>(r / n | (g / n) << 8 | (b / n) << 16);
}

// Resets the interval ramp alone; the texturing flags in the draw state and the OpenGL textures
// are untouched.
void drResetTextures() {
  interval = drIntervalRamp{};
  intervalInUse = false;
}
