#include "wingui/draw/Primitive.h"

#include <GL/gl.h>

#include "wingui/draw/DrawState.h"

namespace {

void beginCode(int code) {
  const bool filled = code == kPrimFilledTriangles || code == kPrimFilledQuads || code == kPrimFilledPolygon;
  switch (code) {
    case kPrimSmoothPoints:
    case kPrimPoints:
      if (code == kPrimSmoothPoints)
        glEnable(GL_POINT_SMOOTH);
      else
        glDisable(GL_POINT_SMOOTH);
      glBegin(GL_POINTS);
      break;
    case kPrimLines:
      glBegin(GL_LINES);
      break;
    case kPrimFilledTriangles:
    case kPrimOutlinedTriangles:
      glPolygonMode(GL_FRONT_AND_BACK, filled ? GL_FILL : GL_LINE);
      glBegin(GL_TRIANGLES);
      break;
    case kPrimFilledQuads:
    case kPrimOutlinedQuads:
      glPolygonMode(GL_FRONT_AND_BACK, filled ? GL_FILL : GL_LINE);
      glBegin(GL_QUADS);
      break;
    case kPrimFilledPolygon:
    case kPrimOutlinedPolygon:
      glPolygonMode(GL_FRONT_AND_BACK, filled ? GL_FILL : GL_LINE);
      glBegin(GL_POLYGON);
      break;
    default:
      return;
  }
}

}  // namespace

void drClosePrimitive() {
  drDrawState& s = drState();
  if (s.openPrimitive != kPrimNone) glEnd();
  if (s.openPrimitive == kPrimGlyphSprites) glPopAttrib();
  s.openPrimitive = kPrimNone;
}

void drBeginGlyphSprites(unsigned texture, int side) {
  drDrawState& s = drState();
  if (s.openPrimitive == kPrimGlyphSprites && s.spriteTexture == texture) return;
  drClosePrimitive();
  glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_POINT_BIT | GL_COLOR_BUFFER_BIT);
  glDisable(GL_TEXTURE_1D);
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  glDisable(GL_POINT_SMOOTH);
  // A glyph is a flat mark facing the viewer, not a lit surface: lit, it took the scene's ambient
  // share of its colour only.
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The colour as it comes; the texture's alpha, 0 on the glyph and 1 off it, added to the colour's
  // (a transparency, 0 for opaque) fails the alpha test off the glyph and leaves it as it was on it.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
  glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_REPLACE);
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_PRIMARY_COLOR);
  glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_ADD);
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_PRIMARY_COLOR);
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, GL_TEXTURE);
  glEnable(GL_POINT_SPRITE);
  glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, GL_TRUE);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_LESS, 1.0f);
  glPointSize(static_cast<GLfloat>(side));
  glBegin(GL_POINTS);
  s.openPrimitive = kPrimGlyphSprites;
  s.spriteTexture = texture;
}

void drBeginPrimitive(int code) {
  drDrawState& s = drState();
  if (code == s.openPrimitive) return;
  drClosePrimitive();
  if (code < kPrimSmoothPoints || code > kPrimOutlinedPolygon) return;
  beginCode(code);
  s.openPrimitive = code;
}

int drPolygonPrimitive(int n, bool filled) {
  if (n == 3) return filled ? kPrimFilledTriangles : kPrimOutlinedTriangles;
  if (n == 4) return filled ? kPrimFilledQuads : kPrimOutlinedQuads;
  return filled ? kPrimFilledPolygon : kPrimOutlinedPolygon;
}
