#pragma once
// The current small plot's mapping between data values and window pixels, set by plDrawPlot and
// used by the point and line routines until the next plDrawPlot; and the curves and symbols drawn
// with it, clipped to the plot area. On a log axis values and origin are decade exponents.
#include <cmath>

#include "plots/frame/PlotRecord.h"
#include "wingui/draw/Colors.h"

// A y value that breaks a curve or skips a symbol.
constexpr double PLOT_BREAK_VALUE = -9999999.0;

// One axis of the current mapping: pixel = start + (value - origin) * scale.
struct plAxisMap {
  bool log = false;
  double origin = 0.0, scale = 1.0;
  double start = 0.0;  // area left (x) or area bottom (y)
};

struct plPlotState {
  plotrec plot;  // a copy of the record given to the last plDrawPlot
  int left = 0, right = 0, top = 0, bottom = 0;
  plAxisMap x, y;
};

// The state lives in the header so that the mapping inlines into the loops over a plot's values.
namespace pl_detail {
inline plPlotState currentPlot;
}  // namespace pl_detail
inline plPlotState& plCurrentPlot() { return pl_detail::currentPlot; }
void plResetPlotState();

// The axis's pixel of a value (log10 taken first on a log axis).
inline double plAxisToPixel(const plAxisMap& axis, double v) {
  return axis.start + ((axis.log ? std::log10(v) : v) - axis.origin) * axis.scale;
}
// The current mapping.
inline double plXToScreen(double x) { return plAxisToPixel(plCurrentPlot().x, x); }
inline double plYToScreen(double y) { return plAxisToPixel(plCurrentPlot().y, y); }
// The inverse mapping and the pixel's region code against the plot area (0 inside).
int plScreenToXY(double px, double py, double* x, double* y);
// Both pixels rounded and their region code; -1 after the log error for a value at or below 0 on a
// log axis.
int plToScreen(int* px, int* py, double x, double y);
// Symbols at the points strictly inside the plot area; a y of PLOT_BREAK_VALUE is skipped.
void plDrawSymbols(const double* x, const double* y, int count, const drColor& colour, int symbol, int size);
// The segments between consecutive points clipped to the plot area; a y of PLOT_BREAK_VALUE breaks
// the line. Leaves the line style solid, width 1.
void plDrawPolyline(const double* x, const double* y, int count, const drColor& colour, int pattern, int width);
// A segment in window pixels through the display's line routine.
void pliDrawSegment(double x0, double y0, double x1, double y1);
// Clears the current plot's window and says "Error: log of a" / "negative number or zero.".
void pliShowLogError();
