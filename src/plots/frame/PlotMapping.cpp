/*
 * Converts between data values and window pixels through the one shared plot state, and draws
 * symbols and clipped polylines with it. The drawing routines first select the recorded window,
 * then test a point against the log axes before mapping it, because the inline mapping takes log10
 * unchecked. A point that fails the test ends the drawing and replaces the window's contents with
 * the error text.
 */
#include "plots/frame/PlotMapping.h"

#include <cmath>

#include "base/geom/SegmentClip.h"
#include "core/drawing/DrawCallbacks.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/TextExtent.h"

namespace {

bool loggable(const plAxisMap& axis, double v) { return !axis.log || v > 0.0; }

// A zero scale would divide by zero, so any pixel then gives the origin. With start 100, scale 20
// and origin 0, pixel 140 gives 2, or 100 on a log axis.
double fromPixel(const plAxisMap& axis, double p) {
  const double v = axis.scale == 0.0 ? axis.origin : axis.origin + (p - axis.start) / axis.scale;
  return axis.log ? std::pow(10.0, v) : v;
}

int regionOf(double px, double py) {
  const plPlotState& s = plCurrentPlot();
  return gmRegionCode(px, py, s.left, s.right, s.top, s.bottom);
}

void makeWindowCurrent() {
  const plotrec& r = plCurrentPlot().plot;
  if (r.windowId != 0) drSetCurrentGraphicsWindow(r.windowId, r.subWindow);
}

void text(const std::string& s, double x, double y) {
  const Point3d p{x, y, 0.0};
  dpGetDrawingCallbacks().text(s.c_str(), &p, nullptr, nullptr, 0, 0, 0);
}

}  // namespace

void plResetPlotState() { plCurrentPlot() = plPlotState{}; }

int plScreenToXY(double px, double py, double* x, double* y) {
  *x = fromPixel(plCurrentPlot().x, px);
  *y = fromPixel(plCurrentPlot().y, py);
  return regionOf(px, py);
}

// After the log error px and py are left unwritten. Otherwise 0.5 is added ahead of the truncating
// cast, so 12.6 becomes 13.
int plToScreen(int* px, int* py, double x, double y) {
  if (!loggable(plCurrentPlot().x, x) || !loggable(plCurrentPlot().y, y)) {
    pliShowLogError();
    return -1;
  }
  *px = static_cast<int>(plXToScreen(x) + 0.5);
  *py = static_cast<int>(plYToScreen(y) + 0.5);
  return regionOf(*px, *py);
}

void plDrawSymbols(const double* x, const double* y, int count, const drColor& colour, int symbol, int size) {
  const plPlotState& s = plCurrentPlot();
  makeWindowCurrent();
  dpSetColor(colour);
  for (int i = 0; i < count; ++i) {
    // Tested before the log check, since the break value is negative and would raise the log error
    // on a log y axis.
    if (y[i] == PLOT_BREAK_VALUE) continue;
    if (!loggable(s.x, x[i]) || !loggable(s.y, y[i])) return pliShowLogError();
    const double px = plXToScreen(x[i]), py = plYToScreen(y[i]);
    if (px > s.left && px < s.right && py > s.top && py < s.bottom) dpDrawScreenSymbol(px, py, symbol, size);
  }
  drFlush();
}

void plDrawPolyline(const double* x, const double* y, int count, const drColor& colour, int pattern, int width) {
  const plPlotState& s = plCurrentPlot();
  makeWindowCurrent();
  dpSetColor(colour);
  dpSetLineStyle(pattern, width);
  bool open = false;
  double px = 0.0, py = 0.0;
  for (int i = 0; i < count; ++i) {
    if (y[i] == PLOT_BREAK_VALUE) {
      open = false;
      continue;
    }
    if (!loggable(s.x, x[i]) || !loggable(s.y, y[i])) {
      // The early exit has to restore the line style as well.
      dpSetLineStyle(0, 1);
      return pliShowLogError();
    }
    const double sx = plXToScreen(x[i]), sy = plYToScreen(y[i]);
    if (open) {
      // The clipper gets copies, so px and py stay the true point from which the next segment
      // starts.
      double x0 = px, y0 = py, x1 = sx, y1 = sy;
      if (gmClipSegmentToRect(x0, y0, x1, y1, regionOf(x0, y0), regionOf(x1, y1), s.left, s.right, s.top,
                              s.bottom) == 0)
        pliDrawSegment(x0, y0, x1, y1);
    }
    // Points outside the area are kept too, so a line that leaves the area and returns is drawn up
    // to its edge.
    px = sx, py = sy, open = true;
  }
  dpSetLineStyle(0, 1);
}

void pliDrawSegment(double x0, double y0, double x1, double y1) {
  const Point3d a{x0, y0, 0.0}, b{x1, y1, 0.0};
  dpGetDrawingCallbacks().line(&a, &b);
}

void pliShowLogError() {
  makeWindowCurrent();
  dpClearWindow();
  dpSetColorIndex(6);
  const plotrec& r = plCurrentPlot().plot;
  double width = 0.0, height = 0.0;
  drGetGraphicsWindowSize(&width, &height, r.windowId, r.subWindow);
  for (const auto& [line, dy] : {std::pair{"Error: log of a", -10.0}, std::pair{"negative number or zero.", 10.0}})
    text(line, width / 2.0 - drGetTextWidth(line, 0) / 2.0, height / 2.0 + dy);
}
