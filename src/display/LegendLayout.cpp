/*
 * Holds the legend builders in two tables indexed by enum and runs them in enum order, passing
 * each column's position by reference from one builder to the next. A builder that draws moves the
 * position on, so the order of the enum values decides the stacking.
 */
#include "display/LegendLayout.h"

#include <algorithm>
#include <array>

#include "display/ColorLegend.h"
#include "display/ColorRampSettings.h"
#include "display/contour/ContourOptionSlots.h"
#include "wingui/draw/DrawState.h"

namespace {

constexpr double kSampleWidth = 24, kSampleGap = 5, kRightMargin = 20;
constexpr double kLeftMargin = 10, kTopMargin = 15;

std::array<dpModelLegendHooks, static_cast<size_t>(dpModelLegend::Count)> modelLegends;
std::array<dpColorLegendBuilder, static_cast<size_t>(dpColorLegend::Count)> colorLegends;

// Asked of all legends before any is built, since the whole column shares one left edge.
int widestModelLabel() {
  int widest = 0;
  for (const dpModelLegendHooks& legend : modelLegends)
    if (legend.labelWidth) widest = std::max(widest, legend.labelWidth());
  return widest;
}

void buildColorLegend(dpColorLegend legend, dpLegendFrame& frame, unsigned char force) {
  const dpColorLegendBuilder& build = colorLegends[static_cast<size_t>(legend)];
  if (build) build(frame, force);
}

}  // namespace

void dpSetModelLegend(dpModelLegend legend, dpModelLegendHooks hooks) {
  modelLegends[static_cast<size_t>(legend)] = std::move(hooks);
}

void dpSetColorLegend(dpColorLegend legend, dpColorLegendBuilder build) {
  colorLegends[static_cast<size_t>(legend)] = std::move(build);
}

int dpLegendSampleColumnWidth() { return dpScaledX(kSampleWidth) + dpScaledX(kSampleGap); }

void dpDisplayLegends(unsigned char force) {
  int width = 0, height = 0;
  drGetWindowSize(&width, &height);
  // At scale 1, a window 800 wide with a widest label of 100 gives x = 800 - 29 - 20 - 100 = 651;
  // y starts at the bottom edge.
  dpLegendPosition right{width - dpLegendSampleColumnWidth() - dpScaledX(kRightMargin) - widestModelLabel(), height};
  for (dpModelLegendHooks& legend : modelLegends)
    if (legend.build) legend.build(right, force);

  const paColorRampSettings& ramp = paGetColorRampSettings();
  dpLegendFrame frame;
  frame.left = dpScaledX(kLeftMargin);
  frame.top = dpScaledY(kTopMargin);
  frame.barWidth = dpScaledX(ramp.legendWidth);
  frame.barHeight = dpScaledY(ramp.legendHeight);
  frame.text = cnGetLabelOptions().legendText;
  // Kept from before the builders move the frame along.
  const dpLegendFrame start = frame;
  for (dpColorLegend legend : {dpColorLegend::BoreholeSamples, dpColorLegend::Scatter3D, dpColorLegend::Scatter2D,
                               dpColorLegend::ContourOrIso, dpColorLegend::VectorArrows})
    buildColorLegend(legend, frame, force);
  // With the other colour legends switched off, the cell fill takes the column's first place;
  // otherwise it follows them. It works on a copy.
  dpLegendFrame cellFill = ramp.displayLegend ? frame : start;
  buildColorLegend(dpColorLegend::FillCell, cellFill, force);
}

void dpResetLegendLayout() {
  modelLegends.fill({});
  colorLegends.fill(nullptr);
}
