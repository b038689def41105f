/*
 * Turns two values and an interval into a pixel-space symbol and draws it on a canvas.
 * DrawCalibrationTarget passes its values on to DrawTargetSymbol, which asks the canvas for the
 * point's pixel position and output scale, has BuildTargetSymbol compute the shape, and hands that
 * shape back to the canvas. BuildTargetSymbol draws nothing itself, but it reads the shared
 * options from obTargetSettings, so scale and normaliser must be set before a symbol is built.
 */
#include "map/targets/TargetSymbol.h"

#include <algorithm>
#include <cmath>

#include "core/view/ViewTransform.h"
#include "display/ObservationDisplay.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"

namespace {

drColor standard(int number) {
  drColor c;
  drGetStandardColor(number, &c);
  return c;
}

drColor rgb(unsigned char r, unsigned char g, unsigned char b) { return {r, g, b, 0}; }

double whole(double v) { return std::round(v); }

class WindowCanvas : public ETargetCanvas {
 public:
  void ToScreen(const Point3d& world, double* px, double* py) override { maWorldToScreen(world, px, py); }
  double ScaleX() override { return drGetOutputScaleX(); }
  double ScaleY() override { return drGetOutputScaleY(); }
  void SetProjectionMode(int mode) override { drSetProjectionMode(mode); }
  void Draw(const obTargetShape& s) override {
    const auto lines = [](const std::vector<obTargetLine>& list) {
      for (const obTargetLine& l : list) {
        drSetLineAttributes(0, l.width);
        drMoveTo(l.x0, l.y0);
        drLineTo(l.x1, l.y1);
      }
    };
    drSetColor(s.beamColour);
    lines(s.beam);
    if (s.arrow) {
      lines({s.arrowStem});
      drPolygon(3, s.arrowHead);
    }
    if (s.bar) {
      drSetColor(s.barColour);
      drPolygon(4, s.barCorners);
      drSetColor(s.beamColour);
      lines(s.barOutline);
    }
    lines({s.centre});
    // The centre line left the width at 2; later drawing gets 1 again.
    drSetLineAttributes(0, 1);
  }
};

}  // namespace

obTargetOptions& obTargetSettings() {
  static obTargetOptions options;
  return options;
}

ETargetCanvas& obWindowCanvas() {
  static WindowCanvas canvas;
  return canvas;
}

obTargetShape BuildTargetSymbol(double px, double py, double first, double second, double interval, bool light,
                                const drColor* colour, double sx, double sy) {
  const obTargetOptions& options = obTargetSettings();
  obTargetShape s;
  // The targets' own scale, times the one the map's display options give them.
  const double scale = options.scale * dpObservationDisplay().calibrationTargetScale;
  const double w = 4.0 * sx * scale;
  // Half the beam's height stands for one interval: with all scales 1, interval 3 and normaliser
  // 1.5, h is 40 and the beam is 80 pixels tall. A zero normaliser gives a flat beam instead of a
  // division by zero.
  const double h = options.normaliser == 0.0 ? 0.0 : 20.0 * sy * scale * interval / options.normaliser;
  // The beam's right edge, cx + w, stays 5 scaled pixels left of the point whatever the symbol's
  // scale.
  const double cx = px - (5.0 * sx + w);
  s.beamColour = colour ? *colour : standard(light ? 17 : 1);
  s.beam = {{cx - w, py - h, cx + w, py - h}, {cx - w, py + h, cx + w, py + h}, {cx, py - h, cx, py + h}};
  // Values 13 and 10 with interval 2 give 1.5, so the bar ends 1.5 h above the centre. Different
  // values over a zero interval give an infinity, which the clamp below turns into 2 or -2.
  double e = (first - second) / interval;
  if (std::isnan(e)) e = 0.0;  // equal values over no interval
  if (e > 2.0 || e < -2.0) {
    e = std::clamp(e, -2.0, 2.0);
    const double side = e > 0 ? -1.0 : 1.0;  // above the beam for a positive error (y grows down)
    // The longest bar ends 2 h from the centre, so the arrow starts 2 scaled pixels beyond it and
    // is 10 long.
    const double tip = py + side * (2.0 * h + 12.0 * sy), base = py + side * (2.0 * h + 2.0 * sy);
    const double head = py + side * (2.0 * h + 8.0 * sy);
    s.arrow = true;
    s.arrowStem = {cx, whole(tip), cx, whole(base)};
    s.arrowHead[0] = {whole(cx + 2.0 * sx), whole(head)};
    s.arrowHead[1] = {whole(cx - 2.0 * sx), whole(head)};
    s.arrowHead[2] = {whole(cx), whole(tip)};
  }
  s.error = e;
  // Comparing with exactly 2.0 works because std::clamp returns the bound itself.
  const double size = std::fabs(e);
  if (colour)
    s.barColour = *colour;
  else if (light)
    s.barColour = size == 2.0 ? rgb(255, 150, 150) : size > 1.0 ? rgb(255, 255, 150) : rgb(150, 255, 150);
  else
    s.barColour = standard(size == 2.0 ? 6 : size > 1.0 ? 3 : 15);
  if (e != 0.0) {
    const double left = whole(cx - w / 2.0), right = whole(cx + w / 2.0);
    const double base = whole(py), end = whole(py - e * h);
    s.bar = true;
    s.barCorners[0] = {left, base};
    s.barCorners[1] = {left, end};
    s.barCorners[2] = {right, end};
    s.barCorners[3] = {right, base};
    s.barOutline = {{left, base, left, end}, {left, end, right, end}, {right, end, right, base}};
  }
  s.centre = {cx - w, py, cx + w, py, 2};
  return s;
}

void DrawTargetSymbol(const Point3d& world, double first, double second, double interval, bool light,
                      const drColor* colour, ETargetCanvas& canvas) {
  // The shape is in pixels, and the canvas's projection mode is left as the caller set it.
  double px = 0.0, py = 0.0;
  canvas.ToScreen(world, &px, &py);
  canvas.Draw(BuildTargetSymbol(px, py, first, second, interval, light, colour, canvas.ScaleX(), canvas.ScaleY()));
}

void DrawCalibrationTarget(const Point3d& world, double computed, double observed, double interval, bool outsideTimes,
                           const drColor* colour, ETargetCanvas& canvas) {
  // The computed value goes first, so a bar above the centre means computed exceeds observed.
  DrawTargetSymbol(world, computed, observed, interval, outsideTimes, colour, canvas);
}
