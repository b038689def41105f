#include "plots/frame/PlotFrameDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "plots/frame/PlotRecord.h"
#include "plots/widget/PlotAxis.h"
#include "wingui/draw/TextExtent.h"

namespace {

constexpr int kTicksWanted = 5;
constexpr int kGap = 2;  // pixels between ticks, numbers and titles

// One axis as the frame fixed it: its range in plotted units (log10 on a log axis) and pixels.
struct AxisMap {
  bool log = false;
  double min = 0.0, max = 1.0;
  double from = 0.0, to = 1.0;
  // False for a value a log axis cannot show.
  bool Plotted(double value, double& pixel) const {
    if (log && !(value > 0.0)) return false;
    const double v = log ? std::log10(value) : value;
    pixel = max == min ? from : from + (v - min) * (to - from) / (max - min);
    return true;
  }
};

struct CurrentMapping {
  AxisMap x, y;
  plPlotArea area;
};

CurrentMapping& current() {
  static CurrentMapping mapping;
  return mapping;
}

void widenDegenerate(double& min, double& max) {
  if (min != max) return;
  if (min == 0.0) {
    min = -20.0, max = 20.0;
  } else {
    min = std::min(0.0, 2.0 * min), max = std::max(0.0, 2.0 * max);
  }
}

// The axis's range and tick interval after its scale mode, written back into the record.
plAxisScale scaleAxis(double& min, double& max, double& tick, int mode) {
  const bool reversed = max < min;
  double lo = std::min(min, max), hi = std::max(min, max);
  widenDegenerate(lo, hi);
  plAxisScale scale{lo, hi, tick > 0.0 ? tick : plNiceStep(hi - lo, kTicksWanted)};
  if (mode == PLOT_SCALE_AUTO) scale = plAutoAxis(lo, hi, kTicksWanted);
  if (mode == PLOT_SCALE_AUTO_TICKS) scale.step = plNiceStep(hi - lo, kTicksWanted);
  min = reversed ? scale.max : scale.min;
  max = reversed ? scale.min : scale.max;
  tick = scale.step;
  return scale;
}

std::string number(double value, const plAxisScale& scale) {
  const double size = std::max(std::fabs(scale.min), std::fabs(scale.max));
  if (size >= 1e6 || (size > 0.0 && scale.max - scale.min < 1e-4)) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2e", value);
    return text;
  }
  return plTickLabel(value, scale.step);
}

std::vector<double> ticksOf(const plAxisScale& scale, bool log) {
  if (!log) return plTickValues(scale);
  std::vector<double> ticks;  // powers of ten on a log axis
  for (double e = std::ceil(scale.min); e <= scale.max + 1e-9 && ticks.size() < 100; e += 1.0) ticks.push_back(e);
  return ticks;
}

void line(double x0, double y0, double x1, double y1) {
  const Point3d a{x0, y0, 0.0}, b{x1, y1, 0.0};
  dpGetDrawingCallbacks().line(&a, &b);
}

void text(const std::string& s, double x, double y, const EDispAttFontKVX& font) {
  const Point3d p{x, y, 0.0};
  dpSetColor(font.GetColor());
  dpGetDrawingCallbacks().text(s.c_str(), &p, nullptr, nullptr, font.font, 0, 0);
}

int textWidth(const std::string& s, const EDispAttFontKVX& font) { return drGetTextWidth(s, font.font); }
int textHeight(const EDispAttFontKVX& font) {
  int width = 0, height = 0, depth = 0;
  drGetTextSize("0", font.font, &width, &height, &depth);
  return height + depth;
}

// One side: its axis line, ticks outward, and numbers beyond them.
struct Side {
  int flags;
  bool horizontal;  // top or bottom: an x axis
  double at;        // the side's pixel line
  double outward;   // -1 up or left, +1 down or right
};

void drawSide(const Side& side, const plotrec& r, const AxisMap& map, const plAxisScale& scale,
              const std::vector<double>& ticks, const plPlotArea& a) {
  if (!side.flags) return;
  dpSetColor(r.axisLine.GetColor());
  dpSetLineStyle(r.axisLine.style, r.axisLine.width);
  if (side.flags & PLOT_SIDE_AXIS) {
    if (side.horizontal) line(a.left, side.at, a.right, side.at);
    else line(side.at, a.top, side.at, a.bottom);
  }
  const int labelStep = side.horizontal ? r.xLabelStep : r.yLabelStep;
  const double numberGap = ((side.flags & PLOT_SIDE_TICKS) ? r.tickSize : 0) + kGap;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    double p = 0.0;
    map.Plotted(map.log ? std::pow(10.0, ticks[i]) : ticks[i], p);
    if (side.flags & PLOT_SIDE_TICKS) {
      const double end = side.at + side.outward * r.tickSize;
      if (side.horizontal) line(p, side.at, p, end);
      else line(side.at, p, end, p);
    }
    if (!(side.flags & PLOT_SIDE_NUMBERS) || labelStep <= 0 || i % labelStep != 0) continue;
    const std::string s = map.log ? number(std::pow(10.0, ticks[i]), {0, 0, 1}) : number(ticks[i], scale);
    const int w = textWidth(s, r.numberFont), h = textHeight(r.numberFont);
    if (side.horizontal)
      text(s, p - w / 2.0, side.outward < 0 ? side.at - numberGap : side.at + numberGap + h, r.numberFont);
    else
      text(s, side.outward < 0 ? side.at - numberGap - w : side.at + numberGap, p + h / 2.0, r.numberFont);
  }
}

void drawGrid(const EDispAttLine& grid, int step, bool vertical, const AxisMap& map, const std::vector<double>& ticks,
              const plPlotArea& a) {
  if (!grid.IsOn() || step <= 0) return;
  dpSetColor(grid.GetColor());
  dpSetLineStyle(grid.style, grid.width);
  for (std::size_t i = 0; i < ticks.size(); i += static_cast<std::size_t>(step)) {
    double p = 0.0;
    map.Plotted(map.log ? std::pow(10.0, ticks[i]) : ticks[i], p);
    if (vertical) line(p, a.top, p, a.bottom);
    else line(a.left, p, a.right, p);
  }
}

// Pixels a side needs outside the data area for its ticks and numbers.
int sideMargin(int flags, bool horizontal, const plotrec& r, const std::vector<std::string>& numbers) {
  int margin = (flags & PLOT_SIDE_TICKS) ? r.tickSize : 0;
  if (flags & PLOT_SIDE_NUMBERS) {
    int size = 0;
    for (const std::string& s : numbers)
      size = std::max(size, horizontal ? textHeight(r.numberFont) : textWidth(s, r.numberFont));
    margin += kGap + size;
  }
  return margin;
}

// Liang-Barsky: clips the segment to the area; false when nothing is left.
bool clip(double& x0, double& y0, double& x1, double& y1, const plPlotArea& a) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - a.left, a.right - x0, y0 - a.top, a.bottom - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  x1 = x0 + t1 * dx, y1 = y0 + t1 * dy;
  x0 = x0 + t0 * dx, y0 = y0 + t0 * dy;
  return true;
}

}  // namespace

plPlotArea plDrawPlotFrame(plotrec& r, int flags) {
  const plAxisScale xs = scaleAxis(r.xMin, r.xMax, r.xTick, r.xScaleMode);
  const plAxisScale ys = scaleAxis(r.yMin, r.yMax, r.yTick, r.yScaleMode);
  CurrentMapping& m = current();
  m.x.log = r.xLog, m.y.log = r.yLog;
  const auto plotted = [](double v, bool log) { return log ? std::log10(std::max(v, 1e-300)) : v; };
  m.x.min = plotted(r.xMin, r.xLog), m.x.max = plotted(r.xMax, r.xLog);
  m.y.min = plotted(r.yMin, r.yLog), m.y.max = plotted(r.yMax, r.yLog);
  const plAxisScale xTicksScale = r.xLog ? plAxisScale{std::min(m.x.min, m.x.max), std::max(m.x.min, m.x.max), 1} : xs;
  const plAxisScale yTicksScale = r.yLog ? plAxisScale{std::min(m.y.min, m.y.max), std::max(m.y.min, m.y.max), 1} : ys;
  const std::vector<double> xTicks = ticksOf(xTicksScale, r.xLog), yTicks = ticksOf(yTicksScale, r.yLog);

  if (flags & PLOT_FRAME_FILL) {
    const Point3d corners[4] = {{double(r.boxLeft), double(r.boxTop), 0}, {double(r.boxRight), double(r.boxTop), 0},
                                {double(r.boxRight), double(r.boxBottom), 0}, {double(r.boxLeft), double(r.boxBottom), 0}};
    drColor fill;
    fill.red = r.background & 0xFF, fill.green = (r.background >> 8) & 0xFF, fill.blue = (r.background >> 16) & 0xFF;
    dpGetDrawingCallbacks().facet(4, corners, nullptr, 1, &fill, 0, 1);
  }

  const int titleHeight = (r.title1.empty() ? 0 : textHeight(r.title1Font) + kGap) +
                          (r.title2.empty() ? 0 : textHeight(r.title2Font) + kGap);
  plPlotArea a{r.boxLeft, r.boxTop, r.boxRight, r.boxBottom};
  if (!r.fixedArea) {
    std::vector<std::string> xNumbers, yNumbers;
    for (double t : xTicks) xNumbers.push_back(number(t, xs));
    for (double t : yTicks) yNumbers.push_back(number(t, ys));
    a.left += sideMargin(r.leftSide, false, r, yNumbers);
    a.right -= sideMargin(r.rightSide, false, r, yNumbers);
    a.top += titleHeight + sideMargin(r.topSide, true, r, xNumbers);
    a.bottom -= sideMargin(r.bottomSide, true, r, xNumbers);
  }
  m.area = a;
  m.x.from = a.left, m.x.to = a.right;
  m.y.from = a.bottom, m.y.to = a.top;  // y grows upward

  drawGrid(r.xGrid, r.xGridStep, true, m.x, xTicks, a);
  drawGrid(r.yGrid, r.yGridStep, false, m.y, yTicks, a);
  drawSide({r.leftSide, false, double(a.left), -1}, r, m.y, ys, yTicks, a);
  drawSide({r.rightSide, false, double(a.right), 1}, r, m.y, ys, yTicks, a);
  drawSide({r.topSide, true, double(a.top), -1}, r, m.x, xs, xTicks, a);
  drawSide({r.bottomSide, true, double(a.bottom), 1}, r, m.x, xs, xTicks, a);

  // Titles above everything on the top side, centred on the data area.
  double y = a.top - sideMargin(r.topSide, true, r, {"0"}) - kGap;
  for (const auto& [title, font] : {std::pair{&r.title2, &r.title2Font}, std::pair{&r.title1, &r.title1Font}}) {
    if (title->empty()) continue;
    text(*title, (a.left + a.right - textWidth(*title, *font)) / 2.0, y, *font);
    y -= textHeight(*font) + kGap;
  }
  return a;
}

void plDrawPlotCurve(const double* x, const double* y, int n, const drColor& color, int pattern, int width) {
  const CurrentMapping& m = current();
  dpSetColor(color);
  dpSetLineStyle(pattern, width);
  bool havePrevious = false;
  double px = 0.0, py = 0.0;
  for (int i = 0; i < n; ++i) {
    if (y[i] == PLOT_BREAK_VALUE) {
      havePrevious = false;
      continue;
    }
    double sx = 0.0, sy = 0.0;
    if (!m.x.Plotted(x[i], sx) || !m.y.Plotted(y[i], sy)) return;
    if (havePrevious) {
      double x0 = px, y0 = py, x1 = sx, y1 = sy;
      if (clip(x0, y0, x1, y1, m.area)) line(x0, y0, x1, y1);
    }
    px = sx, py = sy, havePrevious = true;
  }
}
