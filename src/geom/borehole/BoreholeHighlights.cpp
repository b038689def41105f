/*
 * Draws the selection highlights by passing one of three small draw callbacks, with an untyped
 * pointer to its subject, to a shared routine that sets the drawing state and restores it. The
 * callback and the pointer must agree in type, since the callback casts without a check. Size and
 * side count come from the borehole display options at the time of the draw.
 */
#include "geom/borehole/BoreholeHighlights.h"

#include <algorithm>

#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DisplayLists.h"

namespace {

constexpr int kBoreholeHighlightsFaceStyle = 2;
constexpr double kHalfTransparent = 0.5;
constexpr int kLightBackgroundValue = 150;  // HSV value out of 255

double radius() { return bhGetDisplayOptions().width / 2.0; }

// Sets up the look, draws, and puts back what it changed. The raster operation goes to copy for
// the whole draw when asked, else only without the flag.
void drawHighlight(bool flag, bool alwaysCopy, void (*draw)(const void*), const void* what) {
  drColor background;
  drGetBackgroundColor(&background);
  // The largest of the three components is the HSV value, so a background of (20, 160, 40) counts
  // as light with 160.
  const int brightest = std::max({background.red, background.green, background.blue});
  const bool copy = alwaysCopy || !flag;
  // The previous mode is read and restored under the same condition; otherwise the caller's raster
  // operation stays in force.
  const int previousMode = copy ? drSetDrawMode(0) : 0;
  if (flag)
    drSetPolygonOffsetUnits(1);
  else
    drSetDepthWriteOff(0);
  drSetTransparency(1, kHalfTransparent);
  dpSetColorIndex(brightest >= kLightBackgroundValue ? 1 : 0);
  draw(what);
  drSetTransparency(0, 0.0);
  if (flag)
    drSetPolygonOffsetUnits(0);
  else
    drSetDepthWriteOff(1);
  if (copy) drSetDrawMode(previousMode);
}

void tube(const contactrec& from, const contactrec& to, double r) {
  dpDrawCylinder({to.x, to.y, to.z}, {from.x, from.y, from.z}, kBoreholeHighlightsFaceStyle, r, bhGetDisplayOptions().slices);
}

void drawContact(const void* what) {
  const auto& c = *static_cast<const contactrec*>(what);
  // Dividing by the z magnification keeps the drawn thickness constant: radius 0.5 at
  // magnification 10 gives about 0.0042, drawn as 0.042.
  const double half = radius() / 12.0 / maGetZMagnification();
  const Point3d bottom{c.x, c.y, c.z - half}, top{c.x, c.y, c.z + half};
  dpDrawCylinder(bottom, top, kBoreholeHighlightsFaceStyle, 1.2 * radius(), bhGetDisplayOptions().slices);
}

struct Span {
  const contactrec* from;
  const contactrec* to;
};

void drawSpan(const void* what) {
  const auto& span = *static_cast<const Span*>(what);
  tube(*span.from, *span.to, radius());
}

void drawBorehole(const void* what) {
  // Stops at the last contact, which has no segment below it; an empty borehole or a single
  // contact draws nothing.
  for (const contactrec* c = static_cast<const boreholerec*>(what)->contacts; c && c->below; c = c->below)
    tube(*c, *c->below, radius());
}

}  // namespace

void dpHighlightBoreholeContact(const contactrec& contact, bool flag) {
  drawHighlight(flag, false, drawContact, &contact);
}

void dpHighlightBoreholeSegment(const contactrec& from, const contactrec& to, bool flag) {
  const Span span{&from, &to};
  drawHighlight(flag, true, drawSpan, &span);
}

void dpHighlightBorehole(const boreholerec& borehole, bool flag) { drawHighlight(flag, true, drawBorehole, &borehole); }
