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
  s.openPrimitive = kPrimNone;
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
