#include "wingui/draw/Primitives2D.h"

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/Quadric.h"
#include "wingui/draw/ViewLink.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// Half up on both sides of zero: a cast alone would round -2.7 to -2.
int roundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

bool inScreenMode() { return drGetProjectionMode() == kProjectScreen; }

// A disc (or a ring of one-pixel width for an outline) centred at (cx, cy), stretched in y.
void drawEllipse(double cx, double cy, double width, double height, bool filled) {
  if (width <= 0.0) return;
  drClosePrimitive();
  drQuadric quadric;
  gluQuadricDrawStyle(quadric.get(), filled ? GLU_FILL : GLU_LINE);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslated(cx, cy, 0.0);
  glScaled(1.0, height / width, 1.0);
  gluDisk(quadric.get(), filled ? 0.0 : width / 2.0, width / 2.0, 40, 1);
  glPopMatrix();
}

// The end angle reduced into the first turn; the two angles then name a whole ellipse when they
// (nearly) coincide.
bool isWholeEllipse(double start, double* end) {
  if (*end > 2.0 * M_PI) *end -= 2.0 * M_PI;
  return std::fabs(*end - start) < 0.001;
}

// A partial disc (filled) or the arc of its rim (outline); angles in radians, counter-clockwise
// from +x as seen on the screen.
void drawPartialEllipse(double cx, double cy, double width, double height, double start, double end, bool filled) {
  if (width <= 0.0) return;
  drClosePrimitive();
  double sweep = (end - start) * 180.0 / M_PI;
  if (sweep < 0.0) sweep += 360.0;
  drQuadric quadric;
  gluQuadricDrawStyle(quadric.get(), filled ? GLU_FILL : GLU_LINE);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslated(cx, cy, 0.0);
  glScaled(1.0, height / width, 1.0);
  // The quadric measures clockwise from +y; with screen y pointing down that is 90 degrees on
  // from the screen's +x, turning the same way.
  gluPartialDisk(quadric.get(), filled ? 0.0 : width / 2.0, width / 2.0, 40, 1, 90.0 + start * 180.0 / M_PI, sweep);
  glPopMatrix();
}

// The sector (filled) or arc of the ellipse in the box, in pixels; a whole ellipse when the angles
// coincide.
void drawBoxSector(const drBox& box, double start, double end, bool filled) {
  if (!drCurrentGLRecord()) return;
  const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
  const double width = box.right - box.left, height = box.bottom - box.top;
  drPixelModeScope pixels;
  if (isWholeEllipse(start, &end))
    drawEllipse(cx, cy, width, height, filled);
  else
    drawPartialEllipse(cx, cy, width, height, start, end, filled);
}

}  // namespace

int drClearWindow(int unused) {
  if (!ouIsGuiThread()) return ouCallInGuiThread([unused] { return drClearWindow(unused); });
  drDrawingRecord* record = drCurrentGLRecord();
  // A recorded picture starts white and keeps everything drawn into it.
  if (!record || drState().recordingPicture) return 0;
  drClosePrimitive();
  const drColor& bg = drState().background;
  glClearColor(bg.red / 255.0f, bg.green / 255.0f, bg.blue / 255.0f, 1.0f);
  const bool keepPicture = (record->flags & kRecordKeepsPicture) && drState().outputKind == 0;
  glClear(keepPicture ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glFlush();
  return 0;
}

int drClearCurrentWindow() { return drClearWindow(0); }

void drMoveTo(double x, double y) {
  if (!drState().current) return;
  drState().pen = {static_cast<double>(roundHalfUp(x)), static_cast<double>(roundHalfUp(y))};
}

void drMoveToFraction(const Point2d& fraction) {
  int w, h;
  drGetWindowSize(&w, &h);
  drMoveTo(fraction.x * w, fraction.y * h);
}

int drLineTo(double x, double y) {
  if (!ouIsGuiThread()) return ouCallInGuiThread([x, y] { return drLineTo(x, y); });
  drDrawState& s = drState();
  if (!drCurrentGLRecord()) return 0;
  if (inScreenMode()) {
    drBeginPrimitive(kPrimLines);
    glVertex2d(s.pen.x, s.pen.y);
    glVertex2d(x, y);
    s.pen = {x, y};
    return 0;
  }
  // Device drawing: whole pixels, end pixel painted too. The end is one pixel: the point size in
  // force is that of the last markers drawn, which would stamp a square on every line end.
  const Point2d end{static_cast<double>(roundHalfUp(x)), static_cast<double>(roundHalfUp(y))};
  drPixelModeScope pixels;
  drBeginPrimitive(kPrimLines);
  glVertex2d(s.pen.x, s.pen.y);
  glVertex2d(end.x, end.y);
  drClosePrimitive();
  glPushAttrib(GL_POINT_BIT);
  glPointSize(1.0f);
  drBeginPrimitive(kPrimPoints);
  glVertex2d(end.x, end.y);
  drClosePrimitive();
  glPopAttrib();
  s.pen = end;
  return 0;
}

int drLineToFraction(const Point2d& fraction) {
  int w, h;
  drGetWindowSize(&w, &h);
  return drLineTo(w * fraction.x, h * fraction.y);
}

int drLineRel(int dx, int dy) { return drLineTo(drState().pen.x + dx, drState().pen.y + dy); }
void drMoveRel(int dx, int dy) { drMoveTo(drState().pen.x + dx, drState().pen.y + dy); }

int drClosedPolyline(int n, const Point2d* points) {
  if (n < 1) return 0;
  drMoveTo(points[0].x, points[0].y);
  for (int i = 1; i < n; ++i) drLineTo(points[i].x, points[i].y);
  return drLineTo(points[0].x, points[0].y);
}

void drMoveTo3D(double x, double y, double z) {
  if (drCurrentGLRecord()) {
    drState().pen3d = drViewToOffsetSpace(x, y, z);
    return;
  }
  double sx = x, sy = y;
  if (!inScreenMode()) drViewWorldToScreen(x, y, z, &sx, &sy);
  drMoveTo(sx, sy);
}

int drLine3D(const Point3d& point) {
  if (!ouIsGuiThread()) return ouCallInGuiThread([point] { return drLine3D(point); });
  drDrawState& s = drState();
  if (!drCurrentGLRecord()) return 0;
  drBeginPrimitive(kPrimLines);
  const Point3d p = drViewToOffsetSpace(point.x, point.y, point.z);
  // Both ends in a fixed order, so a line shared by two faces gives the same vertices either way.
  const Point3d& a = s.pen3d;
  const bool penFirst = a.x < p.x || (a.x == p.x && (a.y < p.y || (a.y == p.y && a.z < p.z)));
  const Point3d& first = penFirst ? a : p;
  const Point3d& second = penFirst ? p : a;
  glVertex3d(first.x, first.y, first.z);
  glVertex3d(second.x, second.y, second.z);
  s.pen3d = p;
  return 0;
}

int drPolygon(int n, const Point2d* points) {
  if (!ouIsGuiThread()) return ouCallInGuiThread([n, points] { return drPolygon(n, points); });
  if (!drCurrentGLRecord() || n < 1) return 0;
  if (inScreenMode()) {
    drBeginPrimitive(drPolygonPrimitive(n, true));
    for (int i = 0; i < n; ++i) glVertex2d(points[i].x, points[i].y);
    drClosePrimitive();
    return 0;
  }
  const drDrawState& s = drState();
  drPixelModeScope pixels;
  drBeginPrimitive(drPolygonPrimitive(n, true));
  for (int i = 0; i < n; ++i)
    glVertex2i(static_cast<int>(roundHalfUp(points[i].x) * s.outputScaleX),
               static_cast<int>(roundHalfUp(points[i].y) * s.outputScaleY));
  drClosePrimitive();
  return 0;
}

void drFillRectangle(int x, int y, int width, int height) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([=] { drFillRectangle(x, y, width, height); });
  const drDrawState& s = drState();
  if (!drCurrentGLRecord()) return;
  if (inScreenMode()) {
    drBeginPrimitive(kPrimFilledQuads);
    if (s.texture2D) {
      glColor4ub(255, 255, 255, s.alpha);
      glTexCoord2d(0, 1); glVertex2i(x, y);
      glTexCoord2d(1, 1); glVertex2i(x + width, y);
      glTexCoord2d(1, 0); glVertex2i(x + width, y + height);
      glTexCoord2d(0, 0); glVertex2i(x, y + height);
      return;
    }
    glVertex2i(x, y);
    glVertex2i(x + width, y);
    glVertex2i(x + width, y + height);
    glVertex2i(x, y + height);
    return;
  }
  const double sx = s.outputScaleX;  // both axes, as the device drawing did
  drPixelModeScope pixels;
  drBeginPrimitive(kPrimFilledQuads);
  const int left = static_cast<int>(x * sx), top = static_cast<int>(y * sx);
  const int right = static_cast<int>((x + width + 1) * sx), bottom = static_cast<int>((y + height + 1) * sx);
  glVertex2i(left, top);
  glVertex2i(right, top);
  glVertex2i(right, bottom);
  glVertex2i(left, bottom);
  drClosePrimitive();
}

void drFrameRectangle(int x, int y, int width, int height) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([=] { drFrameRectangle(x, y, width, height); });
  if (!drCurrentGLRecord()) return;
  drPixelModeScope pixels;
  drBeginPrimitive(kPrimOutlinedQuads);
  glVertex2i(x, y);
  glVertex2i(x + width, y);
  glVertex2i(x + width, y + height);
  glVertex2i(x, y + height);
}

void drFillEllipse(int x, int y, int width, int height) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([=] { drFillEllipse(x, y, width, height); });
  const drDrawState& s = drState();
  if (!drCurrentGLRecord()) return;
  if (inScreenMode()) {
    drawEllipse(x + width / 2, y + height / 2, width, height, true);
    return;
  }
  const double sx = s.outputScaleX;
  const double left = static_cast<int>(x * sx), top = static_cast<int>(y * sx);
  const double right = static_cast<int>((x + width) * sx), bottom = static_cast<int>((y + height) * sx);
  drPixelModeScope pixels;
  drawEllipse((left + right) / 2.0, (top + bottom) / 2.0, right - left, bottom - top, true);
}

void drFillSector(const drBox& box, double start, double end) { drawBoxSector(box, start, end, true); }

void drOutlineArc(const drBox& box, double start, double end) { drawBoxSector(box, start, end, false); }

void drFillPie(int x, int y, int width, int height, int startDegrees, int sweepDegrees) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([=] { drFillPie(x, y, width, height, startDegrees, sweepDegrees); });
  const double start = startDegrees * M_PI / 180.0;
  const double end = (startDegrees + sweepDegrees) * M_PI / 180.0;
  drFillSector({double(x), double(y), double(x + width), double(y + height)}, start, end);
}

void drArc(int x, int y, int width, int height, int startDegrees, int endDegrees) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([=] { drArc(x, y, width, height, startDegrees, endDegrees); });
  if (!drCurrentGLRecord()) return;
  if (!inScreenMode()) {
    drOutlineArc({double(x), double(y), double(x + width), double(y + height)}, startDegrees * M_PI / 180.0,
                 endDegrees * M_PI / 180.0);
    return;
  }
  // On screen pixels the outline is always the whole ellipse.
  drawEllipse(roundHalfUp(x) + width / 2.0, roundHalfUp(y) + height / 2.0, width, height, false);
}

void drFlush() {
  if (!ouIsGuiThread()) return ouRunInGuiThread([] { drFlush(); });
  drDrawingRecord* record = drCurrentGLRecord();
  if (!record) return;
  drClosePrimitive();
  glFlush();
  if (drGetProjectionMode() == kProjectOnTop) {
    glPopAttrib();
    glPushAttrib(GL_DEPTH_BUFFER_BIT);
  }
  if (record->surface) record->surface->present();
}

void drFlushOpenGL() {
  // The context and the open run belong to the UI thread.
  if (!ouIsGuiThread()) return;
  drClosePrimitive();
  glFlush();
}
