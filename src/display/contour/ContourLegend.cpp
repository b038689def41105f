/*
 * Draws a column of coloured boxes with value labels for each object kind that shows contours. The
 * outer loop makes a kind's contour options current, has the title and range written into the
 * shared frame, and then draws from those same options, so that order matters. Drawing moves the
 * frame along, which places the next legend beside the last. The logarithmic legend flag and the
 * drawing colour are global state too: the flag is lowered after each legend, and the colour is
 * set again before each box.
 */
#include "display/contour/ContourLegend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/ColorLegend.h"
#include "display/ColorRampSettings.h"
#include "display/NumberFormat.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/TextExtent.h"

namespace {

// Marks a title that no kind has claimed yet; callers compare against it to decide whether there
// is a legend to draw.
constexpr const char* kNoLegend = "__NONE__";
constexpr const char* kMixedData = "SCALAR";
// The kinds whose data sets name the legend, and the kinds that draw one, in slot order.
constexpr int kDataSlots[] = {0, 1, 2, 3, 4};
// Slots 5 and 8 appear only here, not among the data slots, so they get their title through the
// fallback in cnGetContourLegendInfo.
constexpr int kLegendSlots[] = {0, 1, 2, 3, 4, 5, 8};
constexpr double kLabelGap = 7;

// Fills info as a side effect; callers use it only after a true result.
bool showsContours(int slot, ContourDataInfo& info) { return cnGetContourDataInfo(slot, info) && info.contoursOn; }

// The name a contoured kind gives the legend, with the current step's time when there are several.
std::string shownName(const ContourDataInfo& info) {
  // The step time is part of the name, so one data set shown at two different times counts as two
  // names when titles are compared.
  const std::string& name = info.legendTitle.empty() ? info.name : info.legendTitle;
  return info.stepTime.empty() ? name : name + " : " + info.stepTime;
}

// Contour lines drawn without the colour ramp all look alike, so a legend would tell nothing about
// them.
bool isColored(const EContourOptions& o) {
  return o.method == kContourColorFill || o.method == kContourLinearAndFill ||
         o.GetLineColorMethod() == kContourLineColorRamp;
}

bool windowHolds(const dpLegendFrame& frame) {
  int width = 0, height = 0;
  drGetWindowSize(&width, &height);
  return width >= frame.left + frame.barWidth && height >= frame.top + frame.barHeight;
}

}  // namespace

void cnGetContourLegendInfo(std::string& title, double& minimum, double& maximum) {
  title = kNoLegend;
  for (int slot : kDataSlots) {
    ContourDataInfo info;
    if (!showsContours(slot, info)) continue;
    const std::string shown = shownName(info);
    // Two kinds showing "A" keep "A"; "A" then "B" gives the mixed title, and a further "A" cannot
    // bring the single name back because it no longer matches.
    title = title == kNoLegend || title == shown ? shown : kMixedData;
  }
  const EContourOptions& o = cnGetCurrentContourOptions();
  // The map's heads and the iso-surfaces are not among the kinds above: shown alone, they name
  // their own legend, which would otherwise never be drawn.
  if (ContourDataInfo own; title == kNoLegend && showsContours(o.slot, own)) title = shownName(own);
  const int n = o.GetNumValues(kValuesInUse);
  if (o.intervalOption == kContourByLog && n > 0) {
    minimum = o.GetValue(0, kValuesInUse);
    maximum = o.GetValue(n - 1, kValuesInUse);
    // The flag stays raised on return, so whoever calls this has to lower it once the legend is
    // done.
    dpSetLegendLogScale(1);
    return;
  }
  minimum = o.GetMinValue();
  maximum = o.GetMaxValue();
}

void cnSetContourColorForValue(double value) { dpSetColor(cnGetCurrentContourOptions().GetColorForValue(value)); }

void cnDrawLegendBox(const cnLegendBox& box, const EDispAttFontKVX& text) {
  // The fill uses the drawing colour set by the caller, while the outline and the label below
  // change it; the colour therefore has to be set anew for every box.
  drFillRectangle(box.left, box.top, box.width, box.height);
  drClosePrimitive();
  if (box.outline) {
    dpSetColorIndex(dpGetLegendContrastColor());
    drFrameRectangle(box.left, box.top, box.width, box.height);
    drClosePrimitive();
  }
  if (!box.label) return;
  dpSetColor(text.GetColor());
  dpDrawTextRotated(*box.label, {double(box.labelX), double(box.labelY), 0.0}, nullptr, nullptr, text.font, 0, 0);
}

void cnDrawContourLegend(dpLegendFrame& frame) {
  const EContourOptions& o = cnGetCurrentContourOptions();
  const int n = o.GetNumValues(kValuesInUse);
  // Specified values count one box each, other interval rules one per gap between values. A single
  // value that was not specified thus gives 0 and no legend.
  const int count = o.intervalOption == kContourBySpecified ? n : n - 1;
  if (count <= 0 || !isColored(o) || !windowHolds(frame)) return;
  // The extra share pays for the half boxes at both ends. With a bar of 220 and 11 evenly spaced
  // values, count is 10 and h0 is 20: a half box of 10, ten boxes of 20 and a closing 10 fill the
  // bar exactly.
  const int h0 = frame.barHeight / (count + 1);
  if (frame.maximum == frame.minimum || h0 == 0) return;

  const bool logInterval = o.intervalOption == kContourByLog;
  const bool fill = o.method == kContourColorFill;
  std::vector<double> values(static_cast<size_t>(n));
  std::vector<std::string> labels(values.size());
  int widest = 0;
  for (int i = 0; i < n; ++i) {
    values[i] = o.GetValue(i, kValuesInUse);
    labels[i] = dpFormatNumberText(values[i], frame.text);
    widest = std::max(widest, drGetTextWidth(labels[i], frame.text.font));
  }
  // A positive count implies at least one value, so front and back exist here.
  const double first = values.front(), span = values.back() - first;
  const dpLegendTitle title = dpiDrawLegendTitle(frame);
  const int textHeight = dpLegendTextHeight(frame);
  const int labelX = frame.left + frame.barWidth + dpScaledX(kLabelGap);
  const bool outline = fill && h0 > 3;

  // Boxes from the bottom of the bar upwards; box i ends at value i.
  int bottom = title.barTop + frame.barHeight;
  // Starting one text height below the bar lets the lowest value always pass the spacing test and
  // get its label.
  int lastLabelTop = bottom + textHeight;
  for (int i = 0; i < n; ++i) {
    // The lowest box is only half a step high; later boxes share barHeight - h0 in proportion to
    // their value gaps, or take h0 each when the interval is logarithmic or the span is zero.
    int height = h0 / 2;
    if (i > 0)
      height = logInterval || span == 0.0
                   ? h0
                   : static_cast<int>(std::round((values[i] - values[i - 1]) * (frame.barHeight - h0) / span));
    const double below = i == 0 ? frame.minimum : values[i - 1];
    // A filled box shows the colour of the middle of its interval: between values 10 and 20 it is
    // the colour of 15. Lines, and filled logarithmic boxes above the first, take the colour of
    // the value itself.
    cnSetContourColorForValue(fill && (i == 0 || !logInterval) ? (below + values[i]) / 2.0 : values[i]);
    const int top = bottom - height;
    // Plain lines become a box one pixel high at the top edge, which is where the value lies.
    cnLegendBox box{frame.left, top, frame.barWidth, o.method == kContourLinear ? 1 : height, outline};
    // Labels that would overlap are dropped. With text 12 high and boxes 5 high, the boxes 5 and
    // 10 above a label stay bare and the one 15 above is labelled.
    if (lastLabelTop - top >= textHeight) {
      box.label = &labels[i];
      box.labelX = labelX;
      box.labelY = top + height / 3;
      lastLabelTop = top;
    }
    cnDrawLegendBox(box, frame.text);
    bottom = top;
  }
  // Closes the bar above the last value, coloured by the middle between that value and the range's
  // maximum. It starts at the running bottom, so rounding in the box heights leaves no gap.
  if (fill) {
    cnSetContourColorForValue((values.back() + frame.maximum) / 2.0);
    cnDrawLegendBox({frame.left, bottom - h0 / 2, frame.barWidth, h0 / 2, outline}, frame.text);
  }
  // The widest label was measured over all values, including those whose label was dropped for
  // lack of room.
  dpiAdvanceLegend(frame, title.width, widest);
}

void cnDrawContourLegends(dpLegendFrame& frame) {
  for (int slot : kLegendSlots) {
    ContourDataInfo info;
    if (!showsContours(slot, info)) continue;
    // Everything below reads the current options, so this has to come before the title and range
    // are fetched. The last kind handled is still current on return.
    cnMakeContourOptionsCurrent(slot);
    cnGetContourLegendInfo(frame.title, frame.minimum, frame.maximum);
    if (frame.title != kNoLegend) cnDrawContourLegend(frame);
    // The contour legend has no decade labels; the flag must not reach the colour bars after it.
    dpSetLegendLogScale(0);
  }
  dpSetColorRamp(0);
}
