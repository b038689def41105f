/*
 * Draws the names and letters of object markers and sets up the drawing state around them. Text is
 * measured first to find the origin that centres it, and the background box is then derived from
 * that same origin, so box and text stay aligned. The drawing functions leave the drawing state to
 * their caller, who opens a dpMarkerDrawingScope or sets pixel mode, font and colour.
 */
#include "display/ObjectMarkers.h"

#include <cmath>

#include "wingui/draw/Attributes.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Text.h"
#include "wingui/draw/TextExtent.h"

namespace {

constexpr FontHandle kMarkerFont = 2;

struct Label {
  double centreX;
  Point3d origin;
};

Label labelAt(const std::string& name, double x, double y, int drop) {
  const double centreX = std::round(x);
  return {centreX, dpCentredTextOrigin(name, centreX, std::round(y) + drop)};
}

void fillLabelBox(const Label& label) {
  drSetColor(dpMarkerBackgroundColor());
  // The right edge mirrors the left about the centre: with centre 100 and origin 80 the box runs
  // from 78 to 122. Screen y grows downwards, so the lower edge is the larger y.
  const double left = label.origin.x - 2, right = 2 * label.centreX - label.origin.x + 2;
  const double below = label.origin.y + 2, above = label.origin.y - 10;
  const Point2d box[4] = {{left, below}, {right, below}, {right, above}, {left, above}};
  drPolygon(4, box);
}

}  // namespace

drColor dpMarkerBackgroundColor() {
  drColor background;
  drGetBackgroundColor(&background);
  return background;
}

void dpDrawInBackground(const std::function<void(const drColor& background)>& drawMarkers) {
  drSetLineAttributes(0, 2);
  drawMarkers(dpMarkerBackgroundColor());
  drSetLineAttributes(0, 1);
}

dpMarkerDrawingScope::dpMarkerDrawingScope(const drColor& color) {
  drSetFont(kMarkerFont);
  drSetColor(color);
  drSetDepthWriteOff(1);
  drSetPolygonOffsetUnits(1);
}

dpMarkerDrawingScope::~dpMarkerDrawingScope() {
  // The member screen_ is destroyed after this body, so these resets still run in pixel mode. The
  // draw mode is reset too, although the constructor does not set it, so a marker may change it.
  drSetDepthWriteOff(0);
  drSetDrawMode(0);
  drSetPolygonOffsetUnits(0);
}

Point3d dpCentredTextOrigin(const std::string& text, double x, double y) {
  int width = 0, height = 0, depth = 0;
  drGetTextSize(text, kMarkerFont, &width, &height, &depth);
  // The halves are integer divisions: a width of 41 moves the origin 20 pixels left.
  return {x - width / 2, y + height / 2, 0.0};
}

void dpDrawMarkerName(const std::string& name, double x, double y, int drop, const drColor& color) {
  const Label label = labelAt(name, x, y, drop);
  fillLabelBox(label);
  // Filling the box left the background colour set, so the text colour must be set after it.
  drSetColor(color);
  drTextAtPoint(name, label.origin, nullptr, nullptr, kMarkerFont, 0, 0);
}

void dpDrawMarkerNameOnly(const std::string& name, double x, double y, int drop) {
  drTextAtPoint(name, labelAt(name, x, y, drop).origin, nullptr, nullptr, kMarkerFont, 0, 0);
}

void dpDrawCentredLetter(const char* letter, double x, double y) {
  drTextAtPoint(letter, dpCentredTextOrigin(letter, x, y), nullptr, nullptr, kMarkerFont, 0, 0);
}
