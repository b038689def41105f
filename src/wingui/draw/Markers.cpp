/*
 * Draws points either as glyphs of the layer font or, for window points in the world modes, as
 * plain filled shapes in pixel coordinates. Glyph markers normally join a run of point sprites;
 * any draw mode other than 0 uses the bitmap lists instead. The shape picks the glyph, and the
 * current point size picks its size. Without a current OpenGL record nothing is drawn.
 */
#include "wingui/draw/Markers.h"

#include <GL/gl.h>

#include <algorithm>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/ViewLink.h"
#include "wingui/os/GuiThreadCall.h"

namespace {
int shapeIndexOf(int shape) { return shape == 1 ? 0 : 1; }
}  // namespace

// Point size 3 at font scale 1.5 gives 2.5 and so 2. A small point can give 0, which
// drLayerFontGlyph3D raises to 1.
int drMarkerSizeIndex() { return static_cast<int>(drState().pointSize / drState().fontScale + 0.5); }

int drLayerFontGlyph3D(double x, double y, double z, int glyph, int sizeIndex) {
  drDrawingRecord* record = drCurrentGLRecord();
  sizeIndex = std::clamp(sizeIndex, 1, kLayerFontSizes);
  if (!record || glyph < 0 || glyph >= kLayerFontGlyphs) return 0;
  const drLayerFontGlyphSet& font = record->layerFont;
  const unsigned texture = font.texture(sizeIndex, glyph), base = font.bases[static_cast<size_t>(sizeIndex - 1)];
  if (texture == 0 || base == 0) return 0;
  // Screen coordinates are used as they are; world points must first go into the offset space the
  // view draws in.
  const Point3d p = drGetProjectionMode() == kProjectScreen ? Point3d{x, y, z} : drViewToOffsetSpace(x, y, z);
  // Mesa's software renderer draws nothing more after exclusive-or sprites: highlights, a few
  // markers, keep the bitmaps.
  if (drState().drawMode != 0) {
    drClosePrimitive();
    // The raster position takes its colour through the lighting, as a vertex does: unlit, as the
    // sprites are.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    // A point outside the view volume makes the raster position invalid, and the whole marker is
    // then dropped, not clipped.
    glRasterPos3d(p.x, p.y, p.z);
    glPopAttrib();
    glCallList(base + static_cast<GLuint>(glyph));
    return 0;
  }
  // The run is not closed here, so following markers can join it; code that changes OpenGL state
  // must call drClosePrimitive first.
  drBeginGlyphSprites(texture, font.sides[static_cast<size_t>(sizeIndex - 1)]);
  glVertex3d(p.x, p.y, p.z);
  return 0;
}

void drMarkerAt(double x, double y, double z, int shapeIndex, int sizeIndex) {
  drLayerFontGlyph3D(x, y, z, shapeIndex, sizeIndex);
}

int drPoint(double x, double y, int shape) {
  if (!ouIsGuiThread()) return ouCallInGuiThread([=] { return drPoint(x, y, shape); });
  const drDrawState& s = drState();
  if (!drCurrentGLRecord()) return 0;
  if (drGetProjectionMode() == kProjectScreen) {
    drMarkerAt(x, y, 0.0, shapeIndexOf(shape), drMarkerSizeIndex());
    return 0;
  }
  // Half a pixel is added before scaling, so the pixel's centre is what gets scaled: x = 10 at
  // scale 2 gives 21.
  const double px = (x + 0.5) * s.outputScaleX;
  const double py = (y + 0.5) * s.outputScaleY;
  drPixelModeScope pixels;
  if (s.pointSize < 1.0) {
    // The layer's GL point size is twice the point size, which rounds to two pixels from 0.75 up:
    // below size 1 the point is one pixel.
    drClosePrimitive();
    glPushAttrib(GL_POINT_BIT);
    glPointSize(1.0f);
    drBeginPrimitive(kPrimPoints);
    glVertex2i(static_cast<int>(px), static_cast<int>(py));
    drClosePrimitive();
    glPopAttrib();
    return 0;
  }
  const double size = s.pointSize;
  // With px = 10.5 and size 2, left is 8 and right is int(14.5) = 14, so the shape is given a
  // width of 6.
  const int left = static_cast<int>(px - size), top = static_cast<int>(py - size);
  const int right = static_cast<int>(px + size + 2), bottom = static_cast<int>(py + size + 2);
  if (shape == 1)
    drFillEllipse(left, top, right - left, bottom - top);
  else
    drFillRectangle(left, top, right - left, bottom - top);
  // The shape must end while the pixel mode still holds, since the scope object restores the
  // projection on return.
  drClosePrimitive();
  return 0;
}

void drPoint3D(double x, double y, double z, int shape) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([=] { drPoint3D(x, y, z, shape); });
  if (!drCurrentGLRecord()) return;
  drMarkerAt(x, y, z, shapeIndexOf(shape), drMarkerSizeIndex());
}

void drPoint3DXYZ(double x, double y, double z, int shape) { drPoint3D(x, y, z, shape); }
