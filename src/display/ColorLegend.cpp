/*
 * Draws a vertical colour bar with value labels and moves the shared frame right past it. The
 * logarithmic flag and the range first choose between round steps and decades; the title's
 * measured height then fixes where the bar starts, and the colour rows, outline, tick lines and
 * labels are all placed from that y. The widest label is known only once all are drawn, so the
 * move past the legend comes last. Apart from its left position the frame is only read, which lets
 * one record serve several legends in turn.
 */
#include "display/ColorLegend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/text/FormatReal.h"
#include "core/drawing/DrawCallbacks.h"
#include "plots/widget/TickInterval.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/TextExtent.h"

namespace {

constexpr double kLegendGap = 15;  // after a legend
constexpr double kTextGap = 5;     // between bar and labels, and between title and bar
constexpr double kScientificBelow = 1e-4;
constexpr double kScientificAbove = 1e6;

struct LabelRow {
  double value;
  std::string text;
};

// Labels from the top of the bar down, and the range the bar spans.
struct BarLabels {
  // first belongs to the bottom edge of the bar and last to the top, while rows start at the top.
  double first = 0.0, last = 0.0;
  std::vector<LabelRow> rows;
};

std::string labelText(double value, bool scientific) {
  return ouFormatReal(value, -1, 15, scientific ? FORMAT_EXPONENT : 0);
}

// Round steps for the range with between n/4 and n labels; the bar spans whole steps.
BarLabels roundLabels(const dpLegendFrame& frame, int n) {
  const double range = frame.maximum - frame.minimum;
  double step = 0.0, low = frame.minimum, high = frame.maximum;
  int count = 0;
  // low and high go in as the data range and are taken back as the ends of the bar, so the bar may
  // span more than the data.
  plNiceTicksAndRange(plDecimalDigits(range), range, n / 4, n, &step, &count, &low, &high);
  BarLabels labels{low, high, {}};
  // The 0.1 keeps a quotient such as 4.9999 from being cut to 4: a bar from 0 to 10 in steps of 2
  // gives 5 steps and so six labels.
  const int steps = static_cast<int>((high - low) / step + 0.1);
  for (int i = 0; i <= steps; ++i) {
    const double value = high - i * step;
    labels.rows.push_back({value, labelText(value, frame.scientific)});
  }
  return labels;
}

// One label per decade of a positive range, from log10(maximum) down in even steps.
BarLabels decadeLabels(const dpLegendFrame& frame) {
  const double top = std::log10(frame.maximum), bottom = std::log10(frame.minimum);
  // A range of 5 to 2000 spans 2.6 decades, giving three labels 1.3 decades apart: 2000, 100 and
  // 5. Both ends are labelled, so the inner labels need not be powers of ten.
  const int count = static_cast<int>(std::trunc(top - bottom)) + 1;
  const double step = count > 1 ? (top - bottom) / (count - 1) : 0.0;
  BarLabels labels{frame.minimum, frame.maximum, {}};
  for (int i = 0; i < count; ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::pow(10.0, top - i * step));
    labels.rows.push_back({top - i * step, text});
  }
  return labels;
}

int textWidth(const std::string& text, FontHandle font) {
  int width = 0, height = 0, depth = 0;
  drGetTextSize(text, font, &width, &height, &depth);
  return width;
}

void drawText(const std::string& text, int x, int y, FontHandle font) {
  dpDrawTextRotated(text, {double(x), double(y), 0.0}, nullptr, nullptr, font, 0, 0);
}

// Each pixel row of the bar in the ramp colour of its value; the bar runs from first (bottom) to last.
void drawBarRows(const dpLegendFrame& frame, int barTop, double first, double last) {
  for (int row = 0; row < frame.barHeight; ++row) {
    // The half samples the middle of the pixel row: on a bar of 200 rows from 0 to 100 the top row
    // stands for 99.75.
    const double value = last - (last - first) * (row + 0.5) / frame.barHeight;
    // The fraction is taken in the frame's range, not between the bar's ends, so rounding the bar
    // outwards does not shift the colours.
    dpSetColorByFraction(dpValueFraction(frame.minimum, frame.maximum, static_cast<float>(value)));
    drFillRectangle(frame.left, barTop + row, frame.barWidth, 1);
  }
  drClosePrimitive();
}

}  // namespace

// Fifteen pixels at a scale of 1.5 give 22.5 and so 23.
int dpScaledX(double pixels) { return static_cast<int>(std::round(pixels * drGetOutputScaleX())); }
int dpScaledY(double pixels) { return static_cast<int>(std::round(pixels * drGetOutputScaleY())); }

bool dpLegendNeedsScientific(double minimum, double maximum) {
  return (std::fabs(minimum) < kScientificBelow && minimum != 0.0) || std::fabs(maximum) > kScientificAbove;
}

int dpLegendTextHeight(const dpLegendFrame& frame) {
  int width = 0, height = 0, depth = 0;
  // One digit is measured for all labels, so the row height does not depend on their text.
  drGetTextSize("0", frame.text.font, &width, &height, &depth);
  return height + depth;
}

dpLegendTitle dpiDrawLegendTitle(const dpLegendFrame& frame) {
  int width = 0, height = 0, depth = 0;
  drGetTextSize(frame.title, frame.text.font, &width, &height, &depth);
  dpSetColor(frame.text.GetColor());
  drawText(frame.title, frame.left, frame.top + height, frame.text.font);
  return {width, frame.top + height + depth + dpScaledY(kTextGap)};
}

void dpiAdvanceLegend(dpLegendFrame& frame, int titleWidth, int labelWidth) {
  // With a title of 40 pixels, a bar of 15, labels of 30 and scale 1, the legend is max(40, 50)
  // wide and left moves by 65.
  frame.left += std::max(titleWidth, dpScaledX(kTextGap) + frame.barWidth + labelWidth) + dpScaledX(kLegendGap);
}

void dpiDrawColorLegend(dpLegendFrame& frame) {
  const bool decades = dpGetLegendLogScale() != 0 && frame.minimum > 0.0;
  // Cleared before the early return below, so that a legend with nothing to draw does not leave
  // the flag raised for the next one.
  dpSetLegendLogScale(0);
  if (frame.maximum == frame.minimum || frame.barHeight <= 0) return;

  const int textHeight = dpLegendTextHeight(frame);
  // A bar of 200 pixels with a gap of 5 and text 15 high has room for 10 labels. The inner limit
  // prevents a division by zero.
  const int fitting = std::max(2, frame.barHeight / std::max(1, dpScaledY(kTextGap) + textHeight));
  const BarLabels labels = decades ? decadeLabels(frame) : roundLabels(frame, fitting);
  const dpLegendTitle title = dpiDrawLegendTitle(frame);

  drawBarRows(frame, title.barTop, decades ? frame.minimum : labels.first, decades ? frame.maximum : labels.last);
  dpSetColor(frame.text.GetColor());
  drFrameRectangle(frame.left, title.barTop, frame.barWidth, frame.barHeight);

  const int count = static_cast<int>(labels.rows.size());
  const double spacing = count > 1 ? double(frame.barHeight) / (count - 1) : 0.0;
  const int labelX = frame.left + frame.barWidth + dpScaledX(kTextGap);
  int widest = 0;
  for (int i = 0; i < count; ++i) {
    const int y = title.barTop + static_cast<int>(std::round(i * spacing));
    // The outline already marks the two ends, so only inner labels get a line across the bar.
    if (i > 0 && i < count - 1) {
      drMoveTo(frame.left, y);
      drLineTo(frame.left + frame.barWidth, y);
    }
    drawText(labels.rows[i].text, labelX, y + textHeight / 2, frame.text.font);
    widest = std::max(widest, textWidth(labels.rows[i].text, frame.text.font));
  }
  drClosePrimitive();
  dpiAdvanceLegend(frame, title.width, widest);
}
