/*
 * Lays out an x-y plot inside a box and draws its background, titles, axes, ticks, numbers and
 * grid. plDrawPlot widens empty ranges and runs layOut twice, because the first pass can change
 * the bounds whose printed size sets the margins. Results go into the shared plot state and back
 * into the caller's record, even when nothing is drawn. The drawing routines then work from the
 * finished area and axis maps: a pixel is start + (value - origin) x scale, with log10 of the
 * value on a log axis.
 */
#include "plots/frame/PlotFrameDrawing.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "plots/frame/PlotMapping.h"
#include "plots/frame/PlotRecord.h"
#include "plots/widget/TickInterval.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/TextExtent.h"
#include "wingui/os/NumberHelpers.h"

namespace {

// ---- measuring and drawing text

int textWidth(const std::string& s, const EDispAttFontKVX& font) { return drGetTextWidth(s, font.font); }

// An empty string is measured as "0", so the result is still the height of a line of text. The
// depth below the baseline is included.
int textHeight(const std::string& s, const EDispAttFontKVX& font) {
  int width = 0, height = 0, depth = 0;
  drGetTextSize(s.empty() ? "0" : s, font.font, &width, &height, &depth);
  return height + depth;
}

enum class Align { Left, Centre, Right };

// x is the anchor that the alignment refers to: text 30 wide at x = 100 starts at 100, 85 or 70
// for left, centre and right.
void text(const std::string& s, double x, double y, const EDispAttFontKVX& font, Align align) {
  if (align == Align::Centre) x -= textWidth(s, font) / 2.0;
  if (align == Align::Right) x -= textWidth(s, font);
  const Point3d p{x, y, 0.0};
  dpSetColor(font.GetColor());
  dpGetDrawingCallbacks().text(s.c_str(), &p, nullptr, nullptr, font.font, 0, 0);
}

void line(double x0, double y0, double x1, double y1) { pliDrawSegment(x0, y0, x1, y1); }

// The format must take exactly one double. Output longer than the buffer is cut off by snprintf.
std::string format(const std::string& fmt, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, fmt.c_str(), value);
  return buffer;
}

// The tolerance grows with the size of the bounds: 1000 and 1000.0001 count as equal, as the
// difference 0.0001 is below 2000 x FLT_EPSILON, about 0.00024. Two zeros pass because the
// comparison includes equality.
bool degenerate(double min, double max) { return std::fabs(max - min) <= std::fabs(max + min) * FLT_EPSILON; }

// An empty range becomes [-20, 20] around 0, [2 min, 0] below it and [0, 2 max] above it.
void widen(double& min, double& max) {
  if (!degenerate(min, max)) return;
  // Bounds of 7 and 7 become 0 and 14, and -3 and -3 become -6 and 0. This keeps scaleAxis from
  // dividing by a zero range.
  if (min == 0.0) min = -20.0, max = 20.0;
  else if (min < 0.0) min = 2.0 * min, max = 0.0;
  else min = 0.0, max = 2.0 * max;
}

// The longer of the two formatted bounds.
std::string longerBound(double a, double b, bool log, const EDispAttFontKVX& font) {
  const double lo = std::min(a, b), hi = std::max(a, b);
  std::string fmt = plAxisNumberFormat(lo, hi);
  // Log axes are labelled at whole decades, so those are measured: bounds 3 and 450 compare the
  // widths of 1 and 1000.
  if (log && lo > 0.0) {
    const double lower = std::pow(10.0, std::floor(std::log10(lo))), upper = std::pow(10.0, std::ceil(std::log10(hi)));
    return textWidth(format(fmt, lower), font) > textWidth(format(fmt, upper), font) ? format(fmt, lower)
                                                                                    : format(fmt, upper);
  }
  const std::string first = format(fmt, lo), second = format(fmt, hi);
  return textWidth(first, font) >= textWidth(second, font) ? first : second;
}

// ---- one axis of the layout

struct Axis {
  // The pointers lead into the caller's plotrec, so scaleAxis and chooseTicks change the record
  // itself.
  double* min;
  double* max;
  double* tick;
  int* labelStep;
  int* gridStep;
  bool log;
  int mode;
};

// Decade bounds of a log axis: lower and upper exponents (reversed with the axis).
void decades(double min, double max, double* lower, double* upper) {
  // Rounds outward in both directions: 3 to 450 gives 0 and 3, and the reversed axis 450 to 3
  // gives 3 and 0. Both bounds must be above 0.
  if (min < max) *lower = std::floor(std::log10(min)), *upper = std::ceil(std::log10(max));
  else *lower = std::ceil(std::log10(min)), *upper = std::floor(std::log10(max));
}

// The scale of an axis over `pixels` (negative for y), with its origin; log axes in decades.
void scaleAxis(const Axis& a, double pixels, plAxisMap& map) {
  map.log = a.log;
  if (!a.log) {
    map.origin = *a.min;
    // A range of 0 to 50 over 400 pixels gives 8 pixels a unit. A reversed range turns the sign of
    // the scale and so mirrors the axis.
    map.scale = pixels / (*a.max - *a.min);
    return;
  }
  double lower = 0.0, upper = 0.0;
  decades(*a.min, *a.max, &lower, &upper);
  map.origin = lower;
  // Equal exponents would divide by zero, so the scale falls back to 1.
  map.scale = upper == lower ? 1.0 : pixels / (upper - lower);
  // Outside manual mode the bounds move to the whole decades already used for the map, and a label
  // step of 9 leaves one number a decade. Manual mode keeps the record's bounds and steps, though
  // the map still covers whole decades.
  if (a.mode != PLOT_SCALE_MANUAL) {
    *a.min = static_cast<float>(std::pow(10.0, lower));
    *a.max = static_cast<float>(std::pow(10.0, upper));
    *a.labelStep = 9;
    *a.gridStep = 1;
  }
}

// Tick interval from the places available for labels; mode 1 widens the range to whole ticks.
void chooseTicks(const Axis& a, int available) {
  // A very small area can leave no room for a label; at least one place is assumed.
  available = std::max(1, available);
  // Room for 12 labels asks for 3 to 12 intervals. With a single place the upper limit is lifted
  // to 100, and the tick found is replaced below.
  int fewest = available / 4, most = available;
  if (available == 1) most = 100;
  const double range = std::fabs(*a.max - *a.min);
  int count = 0;
  plNiceTickInterval(plDecimalDigits(*a.max - *a.min), range, fewest, most, a.tick, &count);
  // With one place the tick spans the whole range, so the interval doesn't add numbers between the
  // bounds.
  if (available == 1) *a.tick = range;
  // May move both bounds, which makes the current scale stale; layOut calls scaleAxis again
  // afterwards.
  if (a.mode == PLOT_SCALE_AUTO) plRoundRangeToTicks(a.min, a.max, *a.tick);
  *a.labelStep = 1;
  *a.gridStep = 1;
}

// ---- the sides

struct SideText {
  int wy = 0, hy = 0, wx = 0;  // widest y bound, number height, widest x bound
};

struct Side {
  int flags;
  bool vertical;  // a y axis on the left or right
  bool outer;     // right or bottom: numbers away from the area's origin side
  const EDispAttLine* grid;  // null: this side draws no grid
  int gridStep, labelStep;
};

bool has(int flags, int bit) { return (flags & bit) != 0; }

// The tick values of a linear axis: the lower bound, then base + i x tick while at or below the
// upper bound; in mode 2 the base is the rounded lower bound and the upper bound ends the list.
std::vector<double> linearTicks(double lo, double hi, double tick, int mode) {
  // With bounds 3 and 47, a tick of 10 and a base rounded to 0, mode 2 gives 3, 10, 20, 30, 40,
  // 47. Without mode 2 the same input counts from the bound itself: 3, 13, 23, 33, 43.
  std::vector<double> ticks{lo};
  // Written as a negation so that NaN is caught along with zero and negative ticks; the lower
  // bound is then the sole entry.
  if (!(tick > 0.0)) return ticks;
  double base = lo;
  if (mode == PLOT_SCALE_AUTO_TICKS) {
    double rlo = lo, rhi = hi;
    plRoundRangeToTicks(&rlo, &rhi, tick);
    base = rlo;
  }
  // A hair of tolerance so that sums of a tick such as 0.1 still reach the upper bound.
  const double slack = tick * 1e-9;
  // The cap ends the loop when the tick is tiny compared with the range. Multiplying by i avoids
  // the error that repeated addition would build up.
  for (int i = 1; i < 10000; ++i) {
    double v = base + i * tick;
    if (mode == PLOT_SCALE_AUTO_TICKS) {
      // The rounded base can lie below the lower bound, which is already the first entry, so
      // values up to it are skipped.
      if (v <= lo + slack) continue;
      if (v > hi + slack) {
        // A tick that landed on the upper bound has been stored already; the test prevents a
        // second entry for it.
        if (ticks.back() < hi) ticks.push_back(hi);
        break;
      }
    } else if (v > hi + slack) {
      break;
    }
    // A value inside the tolerance may exceed the upper bound slightly and is pulled back onto it.
    ticks.push_back(std::min(v, hi));
  }
  return ticks;
}

// The side's axis line (with its bit); false when the side has nothing more to draw.
bool drawAxisLine(const Side& side, const plotrec& r, double at, const plPlotState& s, bool gridOn) {
  dpSetColor(r.axisLine.GetColor());
  dpSetLineStyle(r.axisLine.style, r.axisLine.width);
  if (has(side.flags, PLOT_SIDE_AXIS)) {
    if (side.vertical) line(at, s.top, at, s.bottom);
    else line(s.left, at, s.right, at);
  }
  // A grid alone is enough to continue, so grid lines appear even for a side whose line, ticks and
  // numbers are off.
  return has(side.flags, PLOT_SIDE_TICKS) || has(side.flags, PLOT_SIDE_NUMBERS) || gridOn;
}

// The argument at is the side's fixed pixel: x for a vertical side, y for a horizontal one. The
// bounds must come in ascending order, while the map carries the direction of the axis.
void drawLinearSide(const Side& side, const plotrec& r, double at, const plAxisMap& map, double lo, double hi,
                    double tick, int mode, const plPlotState& s) {
  const bool gridOn = side.grid && side.grid->IsOn();
  if (!drawAxisLine(side, r, at, s, gridOn)) return;
  const std::string fmt = plAxisNumberFormat(lo, hi);
  const std::vector<double> ticks = linearTicks(lo, hi, tick, mode);
  // Without ticks the numbers move closer to the axis by the tick size.
  const int ts = has(side.flags, PLOT_SIDE_TICKS) ? r.tickSize : 0;
  const int h = textHeight("0", r.numberFont);
  const double out = side.outer ? 1.0 : -1.0;
  std::vector<double> pixels;
  // Rounded once for the whole side, so that tick, grid line and number share a pixel and the
  // crowding test below can compare neighbours. With start 100, origin 0 and scale 8, the value 10
  // lands on 180.
  for (double v : ticks) pixels.push_back(ouRoundDouble(map.start + (v - map.origin) * map.scale));
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const double p = pixels[i];
    if (has(side.flags, PLOT_SIDE_TICKS)) {
      // Set again for each tick, because the grid line and the number of the previous round change
      // the drawing colour.
      dpSetColor(r.axisLine.GetColor());
      dpSetLineStyle(r.axisLine.style, r.axisLine.width);
      if (side.vertical) line(at - r.tickSize, p, at + r.tickSize, p);
      else line(p, at - r.tickSize, p, at + r.tickSize);
    }
    // Lines are counted from the lower bound. The test for a positive step also protects the
    // remainder from a division by zero.
    if (gridOn && side.gridStep > 0 && i % std::size_t(side.gridStep) == 0) {
      dpSetColor(side.grid->GetColor());
      dpSetLineStyle(side.grid->style, side.grid->width);
      if (side.vertical) line(s.left, p, s.right, p);
      else line(p, s.top, p, s.bottom);
    }
    if (!has(side.flags, PLOT_SIDE_NUMBERS) || side.labelStep <= 0 || i % std::size_t(side.labelStep) != 0) continue;
    // In mode 2 a label crowding the label of a bound is left out.
    if (mode == PLOT_SCALE_AUTO_TICKS && ticks.size() > 2) {
      // Only the second and the last but one entries can crowd a bound. With numbers 12 high, one
      // lying 12 pixels from the bound is dropped, as 12 is below 14; its tick and grid line are
      // already drawn.
      const bool crowdsLow = i == 1 && std::fabs(p - pixels[0]) < h + 2;
      const bool crowdsHigh = i + 2 == ticks.size() && std::fabs(pixels.back() - p) < h + 2;
      if (crowdsLow || crowdsHigh) continue;
    }
    const std::string number = format(fmt, ticks[i]);
    // Left numbers end and right numbers begin 5 pixels beyond the tick. Half the number height is
    // added to y to bring the text level with the tick.
    if (side.vertical)
      text(number, at + out * (ts + 5), p + h / 2.0, r.numberFont, side.outer ? Align::Left : Align::Right);
    else
      text(number, p, side.outer ? at + ts + h + 5 : at - ts - 5, r.numberFont, Align::Centre);
  }
}

// Takes the bounds in the record's order, unlike drawLinearSide, since decades needs the direction
// to round outward.
void drawLogSide(const Side& side, const plotrec& r, double at, const plAxisMap& map, double min, double max,
                 const plPlotState& s) {
  const bool gridOn = side.grid && side.grid->IsOn();
  if (!drawAxisLine(side, r, at, s, gridOn)) return;
  double lower = 0.0, upper = 0.0;
  decades(min, max, &lower, &upper);
  // Sorted so that the decade loop can count upward; on a reversed axis the map's origin and
  // negative scale still place the values correctly.
  const double first = std::min(lower, upper), last = std::max(lower, upper);
  const double lowValue = std::pow(10.0, first), highValue = std::pow(10.0, last);
  std::string fmt = plAxisNumberFormat(lowValue, highValue);
  // The decimals follow the lowest exponent: a lowest decade of 0.01 has exponent -2 and prints
  // with two decimals. The scientific format is left as it is.
  if (fmt != "%.2e") fmt = "%0." + std::to_string(static_cast<int>(std::fabs(first))) + "lf";
  const int h = textHeight("0", r.numberFont);
  const int ts = has(side.flags, PLOT_SIDE_TICKS) ? r.tickSize : 0;
  const double out = side.outer ? 1.0 : -1.0;
  const auto pixelOf = [&map](double value) {
    // Adding 0.5 and truncating rounds a positive position to the nearest pixel.
    return std::trunc(map.start + (std::log10(value) - map.origin) * map.scale + 0.5);
  };
  const auto tickAt = [&](double p) {
    dpSetColor(r.axisLine.GetColor());
    dpSetLineStyle(r.axisLine.style, r.axisLine.width);
    if (side.vertical) line(at - r.tickSize, p, at + r.tickSize, p);
    else line(p, at - r.tickSize, p, at + r.tickSize);
  };
  // From 1 to 100 this visits 1 to 9 and then 10 to 90. Ten times a power is left to the next
  // decade so that it isn't drawn twice, and the final 100 follows after the loop.
  for (double decade = first; decade < last; decade += 1.0) {
    const double power = std::pow(10.0, decade);
    for (int i = 0; i < 9; ++i) {
      const double value = (i + 1) * power;
      const double p = pixelOf(value);
      if (has(side.flags, PLOT_SIDE_TICKS)) tickAt(p);
      if (gridOn && side.gridStep > 0 && i % side.gridStep == 0) {
        dpSetColor(side.grid->GetColor());
        dpSetLineStyle(side.grid->style, side.grid->width);
        if (side.vertical) line(s.left, p, s.right, p);
        else line(p, s.top, p, s.bottom);
      }
      // The index restarts in each decade, so the step of 9 set by scaleAxis labels just the power
      // of ten.
      if (!has(side.flags, PLOT_SIDE_NUMBERS) || side.labelStep <= 0 || i % side.labelStep != 0) continue;
      if (side.vertical)
        text(format(fmt, value), at + out * (ts + 5), p + h / 2.0, r.numberFont, side.outer ? Align::Left : Align::Right);
      else
        text(format(fmt, value), p, side.outer ? at + ts + h + 5 : at - ts - 5, r.numberFont, Align::Centre);
    }
  }
  // The upper bound's label at its fixed offset, and its tick.
  const double p = pixelOf(highValue);
  if (has(side.flags, PLOT_SIDE_NUMBERS)) {
    const std::string number = format(fmt, highValue);
    if (side.vertical)
      text(number, side.outer ? at + 4 : at - 4, p + 4, r.numberFont, side.outer ? Align::Left : Align::Right);
    else
      text(number, p, side.outer ? at + 15 : at - 4, r.numberFont, Align::Centre);
  }
  if (has(side.flags, PLOT_SIDE_TICKS)) tickAt(p);
}

// The eight sides: one routine a side and a scale kind.
Side leftSide(const plotrec& r) { return {r.leftSide, true, false, &r.yGrid, r.yGridStep, r.yLabelStep}; }
// The right and bottom sides carry no grid, because the left and top sides already draw their
// lines across the whole area.
Side rightSide(const plotrec& r) { return {r.rightSide, true, true, nullptr, r.yGridStep, r.yLabelStep}; }
Side topSide(const plotrec& r) { return {r.topSide, false, false, &r.xGrid, r.xGridStep, r.xLabelStep}; }
Side bottomSide(const plotrec& r) { return {r.bottomSide, false, true, nullptr, r.xGridStep, r.xLabelStep}; }

// The bounds are sorted for the tick list, while s.y keeps the direction: for yMin 10, yMax 0 and
// a scale of 20 pixels a unit, value 0 lies 200 pixels above the start.
void drawLinearY(const Side& side, const plotrec& r, double at, const plPlotState& s) {
  drawLinearSide(side, r, at, s.y, std::min(r.yMin, r.yMax), std::max(r.yMin, r.yMax), r.yTick, r.yScaleMode, s);
}
void drawLinearX(const Side& side, const plotrec& r, double at, const plPlotState& s) {
  drawLinearSide(side, r, at, s.x, std::min(r.xMin, r.xMax), std::max(r.xMin, r.xMax), r.xTick, r.xScaleMode, s);
}

void pliDrawLeftAxis(const plotrec& r, const plPlotState& s) { drawLinearY(leftSide(r), r, s.left, s); }
void pliDrawRightAxis(const plotrec& r, const plPlotState& s) { drawLinearY(rightSide(r), r, s.right, s); }
void pliDrawTopAxis(const plotrec& r, const plPlotState& s) { drawLinearX(topSide(r), r, s.top, s); }
void pliDrawBottomAxis(const plotrec& r, const plPlotState& s) { drawLinearX(bottomSide(r), r, s.bottom, s); }
void pliDrawLeftLogAxis(const plotrec& r, const plPlotState& s) {
  drawLogSide(leftSide(r), r, s.left, s.y, r.yMin, r.yMax, s);
}
void pliDrawRightLogAxis(const plotrec& r, const plPlotState& s) {
  drawLogSide(rightSide(r), r, s.right, s.y, r.yMin, r.yMax, s);
}
void pliDrawTopLogAxis(const plotrec& r, const plPlotState& s) {
  drawLogSide(topSide(r), r, s.top, s.x, r.xMin, r.xMax, s);
}
void pliDrawBottomLogAxis(const plotrec& r, const plPlotState& s) {
  drawLogSide(bottomSide(r), r, s.bottom, s.x, r.xMin, r.xMax, s);
}

// Titles are stacked outward from the area beyond ticks and numbers, with gaps of 5. The offsets
// mirror the margins reserved in layOut; a change to one has to be made in the other.
void drawTitles(const plotrec& r, const plPlotState& s, const SideText& t) {
  const double centre = (s.left + s.right) / 2.0;
  const int topTicks = has(r.topSide, PLOT_SIDE_TICKS) ? r.tickSize : 0;
  const int topNumbers = has(r.topSide, PLOT_SIDE_NUMBERS) ? t.hy + 5 : 0;
  if (!r.title2.empty()) text(r.title2, centre, s.top - topNumbers - topTicks - 5, r.title2Font, Align::Centre);
  if (!r.title1.empty()) {
    // The first title sits above the second one and moves down into its place when that is empty.
    const int title2 = r.title2.empty() ? 0 : textHeight(r.title2, r.title2Font) + 5;
    text(r.title1, centre, s.top - topTicks - title2 - topNumbers - 5, r.title1Font, Align::Centre);
  }
  if (!r.xTitle.empty()) {
    const int ticks = has(r.bottomSide, PLOT_SIDE_TICKS) ? r.tickSize : 0;
    const int numbers = has(r.bottomSide, PLOT_SIDE_NUMBERS) ? t.hy + 5 : 0;
    text(r.xTitle, centre, s.bottom + numbers + ticks + textHeight(r.xTitle, r.xTitleFont) + 5, r.xTitleFont,
         Align::Centre);
  }
  if (!r.yTitle.empty()) {
    const int n = static_cast<int>(r.yTitle.size());
    // The average width of a character; the check for an empty title above keeps n from being
    // zero.
    const int charWidth = textWidth(r.yTitle, r.yTitleFont) / n;
    const int pitch = textHeight(r.yTitle, r.yTitleFont) + 1;
    const int ticks = has(r.leftSide, PLOT_SIDE_TICKS) ? r.tickSize : 0;
    const int numbers = has(r.leftSide, PLOT_SIDE_NUMBERS) ? t.wy + 5 : 0;
    const double x = s.left - numbers - ticks - charWidth - 5;
    // The title is written downward, one character a line, centred on the height of the area. Four
    // characters with a pitch of 13 around 200 start from 174 and are placed at 187, 200, 213 and
    // 226.
    const double firstLine = (s.top + s.bottom) / 2.0 - n * pitch / 2.0;
    for (int i = 0; i < n; ++i) text(std::string(1, r.yTitle[std::size_t(i)]), x, firstLine + (i + 1) * pitch, r.yTitleFont, Align::Left);
  }
}

// One pass of the layout: measures, places the area and scales both axes; false for a log bound
// at or below 0.
bool layOut(plotrec& r, plPlotState& s, SideText& t, bool firstPass) {
  // Measured from the bounds as they stand now: the second pass sees those that the first one
  // rounded, whose numbers may be wider or narrower.
  const std::string wyText = longerBound(r.yMin, r.yMax, r.yLog, r.numberFont);
  t.wy = textWidth(wyText, r.numberFont);
  t.hy = textHeight(wyText, r.numberFont);
  t.wx = textWidth(longerBound(r.xMin, r.xMax, r.xLog, r.numberFont), r.numberFont);
  // With a fixed area the box is the plot area itself, and titles and numbers fall outside it.
  if (r.fixedArea) {
    s.left = r.boxLeft, s.right = r.boxRight, s.top = r.boxTop, s.bottom = r.boxBottom;
  } else {
    const auto ticks = [&r](int side) { return has(side, PLOT_SIDE_TICKS) ? r.tickSize : 0; };
    const auto numbers = [](int side, int size) { return has(side, PLOT_SIDE_NUMBERS) ? size + 5 : 0; };
    const int charWidth = r.yTitle.empty() ? 0 : textWidth(r.yTitle, r.yTitleFont) / int(r.yTitle.size()) + 5;
    // With boxLeft 0, a title character 8 wide, ticks of 4 and numbers 30 wide, the left edge is
    // 10 + 13 + 4 + 35 = 62.
    s.left = r.boxLeft + 10 + charWidth + ticks(r.leftSide) + numbers(r.leftSide, t.wy);
    s.right = r.boxRight - 10 - ticks(r.rightSide) - numbers(r.rightSide, t.wy);
    s.top = r.boxTop + 10 + (r.title1.empty() ? 0 : textHeight(r.title1, r.title1Font) + 5) +
            (r.title2.empty() ? 0 : textHeight(r.title2, r.title2Font) + 5) + ticks(r.topSide) +
            numbers(r.topSide, t.hy);
    s.bottom = r.boxBottom - 10 - ticks(r.bottomSide) - numbers(r.bottomSide, t.hy) -
               (r.xTitle.empty() ? 0 : textHeight(r.xTitle, r.xTitleFont) + 5);
    // Numbers are centred on their ticks, so those at the ends reach half their size past the
    // area. These limits keep that half plus 10 pixels inside the box even where the side itself
    // reserves less.
    s.right = std::min(s.right, r.boxRight - t.wx / 2 - 10);
    s.left = std::max(s.left, r.boxLeft + t.wx / 2 + 10);
    s.top = std::max(s.top, r.boxTop + t.hy / 2 + 10);
    s.bottom = std::min(s.bottom, r.boxBottom - t.hy / 2 - 10);
  }
  s.x.start = s.left;
  // The y map starts at the bottom and gets a negative length, so larger values go up while pixels
  // count down.
  s.y.start = s.bottom;
  const Axis x{&r.xMin, &r.xMax, &r.xTick, &r.xLabelStep, &r.xGridStep, r.xLog, r.xScaleMode};
  const Axis y{&r.yMin, &r.yMax, &r.yTick, &r.yLabelStep, &r.yGridStep, r.yLog, r.yScaleMode};
  // Must come before scaleAxis, which takes the logarithm of the bounds. The area is already set,
  // so plDrawPlot can still report it after a failure.
  if ((r.yLog && (r.yMin <= 0.0 || r.yMax <= 0.0)) || (r.xLog && (r.xMin <= 0.0 || r.xMax <= 0.0))) return false;
  scaleAxis(y, s.top - s.bottom, s.y);
  scaleAxis(x, s.right - s.left, s.x);
  // The second pass stops here: ticks and bounds stay as the first pass chose them, and only the
  // area and the scales are brought up to date.
  if (!firstPass) return true;
  if (!r.yLog && r.yScaleMode != PLOT_SCALE_MANUAL) {
    // Places for labels: a height of 300 with numbers 12 high gives 300 / 17 = 17.
    chooseTicks(y, (s.bottom - s.top) / (t.hy + 5));
    scaleAxis(y, s.top - s.bottom, s.y);
  }
  if (!r.xLog && r.xScaleMode != PLOT_SCALE_MANUAL) {
    chooseTicks(x, (s.right - s.left) / (t.wx + 5));
    scaleAxis(x, s.right - s.left, s.x);
  }
  return true;
}

}  // namespace

// Large bounds or ranges, and small ranges close to zero, use the scientific form: 0 to 20000
// does, and so does 0.02 to 0.07. The range 5 to 5.05 stays fixed, because its lower bound isn't
// small. The limit at 0 keeps the precision from going negative.
std::string plAxisNumberFormat(double lo, double hi) {
  const double range = hi - lo;
  if (std::fabs(lo) > 1e4 || std::fabs(hi) > 1e4 || std::fabs(range) > 1e4 ||
      (std::fabs(range) < 0.1 && std::fabs(lo) < 0.1))
    return "%.2e";
  const int decimals = std::max(plDecimalDigits(range) + 1, 0);
  return "%0." + std::to_string(decimals) + "lf";
}

// Returns false when a log axis has a bound at or below 0. Without PLOT_FRAME_DRAW it stops after
// the layout, which lets a caller get the area and the mapping without painting.
bool plDrawPlot(plotrec& r, int flags, int* left, int* right, int* top, int* bottom) {
  widen(r.yMin, r.yMax);
  widen(r.xMin, r.xMax);
  plPlotState& s = plCurrentPlot();
  s.plot = r;
  SideText t;
  // The second pass runs only if the first succeeded.
  const bool laidOut = layOut(r, s, t, true) && layOut(r, s, t, false);
  // Stored again because the layout may have changed the bounds, ticks and steps since the
  // assignment above.
  s.plot = r;
  *left = s.left, *right = s.right, *top = s.top, *bottom = s.bottom;
  if (!laidOut) {
    pliShowLogError();
    return false;
  }
  if (!(flags & PLOT_FRAME_DRAW)) return true;
  // A window id of 0 leaves the current graphics window in place.
  if (r.windowId != 0) drSetCurrentGraphicsWindow(r.windowId, r.subWindow);
  // The fill covers the whole box and comes first, so titles and axes are painted over it.
  if (flags & PLOT_FRAME_FILL) {
    const Point3d corners[4] = {{double(r.boxLeft), double(r.boxTop), 0}, {double(r.boxRight), double(r.boxTop), 0},
                                {double(r.boxRight), double(r.boxBottom), 0},
                                {double(r.boxLeft), double(r.boxBottom), 0}};
    drColor fill;
    // Red is the lowest byte: 0xFF8040 gives red 64, green 128 and blue 255.
    fill.red = r.background & 0xFF, fill.green = (r.background >> 8) & 0xFF, fill.blue = (r.background >> 16) & 0xFF;
    dpDrawFacet(4, corners, nullptr, 1, &fill, 0, 1);
  }
  drawTitles(r, s, t);
  // The two axes choose between linear and log separately, so a plot can mix them.
  if (r.yLog) pliDrawLeftLogAxis(r, s), pliDrawRightLogAxis(r, s);
  else pliDrawLeftAxis(r, s), pliDrawRightAxis(r, s);
  if (r.xLog) pliDrawTopLogAxis(r, s), pliDrawBottomLogAxis(r, s);
  else pliDrawTopAxis(r, s), pliDrawBottomAxis(r, s);
  return true;
}
