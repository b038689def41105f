// Drawing the film overlays in screen pixels over the finished picture.
#include "core/drawing/DrawCallbacks.h"
#include "geom/animation/AnimationClock.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/Text.h"

namespace {

// These indices go to dpSetColorIndex. kOutline also colours the dial's rim, the hand and the
// text, because no other colour is set after it.
enum { kOutline = 0, kDial = 10, kFace = 13, kLabel = 19 };

// Cuts toward zero, and position and size are cut separately: left 10.6 with width 5.6 gives 10
// and 5, so the box ends at 15, not 16.
int px(double v) { return static_cast<int>(v); }

void fill(const flPixelBox& b, int colour) {
  dpSetColorIndex(colour);
  drFillRectangle(px(b.left), px(b.top), px(b.width), px(b.height));
}

void frame(const flPixelBox& b) { drFrameRectangle(px(b.left), px(b.top), px(b.width), px(b.height)); }

void text(const flOverlayText& t) { drText3D(t.text, Point3d{t.x, t.y, 0.0}, 0, 0); }

}  // namespace

void fliDrawClockPicture(const flClockPicture& p) {
  drSetProjectionMode(1);
  // Fills come before outlines, hand and text, since later drawing covers earlier.
  fill(p.square, kFace);
  dpSetColorIndex(kDial);
  drFillEllipse(px(p.dial.left), px(p.dial.top), px(p.dial.width), px(p.dial.height));
  fill(p.label, kLabel);
  dpSetColorIndex(kOutline);
  frame(p.square);
  frame(p.label);
  drArc(px(p.dial.left), px(p.dial.top), px(p.dial.width), px(p.dial.height), 0, 360);
  drSetLineAttributes(0, 3);
  drMoveTo(p.centre.x, p.centre.y);
  drLineTo(p.hand.x, p.hand.y);
  // Undoes the hand's setting of 3 so that it does not carry over to later lines.
  drSetLineAttributes(0, 1);
  for (const flOverlayText& line : p.lines) text(line);
  drFlush();
  drSetProjectionMode(0);
}

void fliDrawIsoValueLabel(const std::string& name, double value) {
  int width = 0, height = 0;
  drGetWindowSize(&width, &height);
  // The box is worked out from the window size on every call, so it follows a resize.
  const flIsoValuePicture p = fliIsoValueLabelPicture(name, value, width, height);
  drSetProjectionMode(1);
  fill(p.box, kFace);
  dpSetColorIndex(kOutline);
  frame(p.box);
  text(p.text);
  drFlush();
  drSetProjectionMode(0);
}
