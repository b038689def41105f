/*
 * Draws the shading legend as a column of coloured boxes with the highest values on top, below a
 * title. gdInstallCellShadingLegend registers buildLegend, which hands the drawing to the legend
 * list as a body to run. That body passes the frame's left edge through gdiDrawCellShadingLegend
 * and stores it back moved to the right. Colours and cutoffs are read from gdCellShadingOpts as
 * they stand, so the ranges must be filled before the legend is drawn.
 */
#include "geom/grid/CellShadingLegend.h"

#include <string>

#include "core/drawing/DrawCallbacks.h"
#include "data/DataSet.h"
#include "display/ColorLegend.h"
#include "display/LegendLayout.h"
#include "display/LegendLists.h"
#include "display/NumberFormat.h"
#include "geom/grid/CellShading.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ReservedTables.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/TextExtent.h"

namespace {

constexpr FontHandle kTitleFont = 2;
// The box is one pixel higher than the row step, so neighbouring boxes share a frame line.
constexpr int kTitleGap = 5, kRowStep = 20, kLabelX = 28, kBoxWidth = 25, kBoxHeight = 21, kLegendWidth = 62;
constexpr int kBoundaryLabelOffset = 5, kCategoryLabelOffset = 15;
constexpr int kWhite = 0, kBlack = 1;

std::string legendTitle(const cellshadingrec& o) {
  functionrec* active = ge3DGrid().scalarData.GetActive(false);
  // The data set's name is used only when the source is a data set and one is active; otherwise
  // the title is the name of the table that arrayCode selects.
  if (o.source.source == kSourceDataset && active) return active->GetName();
  return gdiGetReservedTableName(o.source.arrayCode);
}

bool sameRGB(const drColor& a, const drColor& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

void text(const std::string& s, int x, int y, FontHandle font) {
  dpDrawTextRotated(s, {double(x), double(y), 0.0}, nullptr, nullptr, font, 0, 0);
}

void buildLegend(dpLegendFrame& frame, unsigned char force) {
  const bool on = gdIsCellShadingLegendOn() && gd3DGridDisp.faces.IsOn();
  dpListBuild b;
  b.name = "Legend_FillCell";
  b.needsRebuild = on;
  b.optionOn = on;
  b.objectShown = true;
  // The body refers to the caller's frame, so it must run while that frame still exists.
  b.body = [&frame] {
    // Material faces show the material legend instead.
    if (gd3DGridDisp.cellFaceColoring != kFacesByData) return false;
    IntPoint2d position{frame.left, frame.top};
    gdiDrawCellShadingLegend(position);
    frame.left = position.x;
    return false;
  };
  dpBuildLegendList(std::move(b), gdCellShadingOpts.legend.font, force);
}

}  // namespace

void gdiDrawCellShadingLegend(IntPoint2d& position) {
  const cellshadingrec& o = gdCellShadingOpts;
  const shaderangesrec& r = o.ranges;
  // The limit keeps the reads inside the arrays: with 20 ranges the labels reach cutoff 20, the
  // last one. Without ranges nothing is drawn and the position stays put, so no gap is left.
  const int n = r.numRanges < kMaxShadeRanges ? r.numRanges : kMaxShadeRanges;
  if (n < 1) return;
  const std::string title = legendTitle(o);
  int width = 0, ascent = 0, descent = 0;
  drGetTextExtent(title, kTitleFont, &width, &ascent, &descent, false);
  dpSetColor(o.legend.GetColor());
  text(title, position.x, position.y + ascent, kTitleFont);
  const int rowTop = position.y + ascent + descent + kTitleGap;

  // Range labels fall on the box boundaries, category labels on the box middles.
  const bool discrete = r.autoCompute && r.discrete;
  // Three categories have three labels, but three ranges have four boundaries. Cutoffs are read
  // backwards, so 0, 10, 20, 30 appear from the top as 30, 20, 10, 0, matching the reversed
  // colours below.
  const int labels = discrete ? n : n + 1;
  const int firstLabel = rowTop + (discrete ? kCategoryLabelOffset : kBoundaryLabelOffset);
  for (int row = 0; row < labels; ++row)
    text(dpFormatNumberText(r.cutoffs[labels - 1 - row], o.legend), position.x + kLabelX, firstLabel + row * kRowStep,
         o.legend.font);

  drColor background, black;
  drGetBackgroundColor(&background);
  drGetStandardColor(kBlack, &black);
  // A black frame would vanish on a black background, so only there it is white.
  const int frameColour = sameRGB(background, black) ? kWhite : kBlack;
  for (int row = 0; row < n; ++row) {
    const int y = rowTop + row * kRowStep;
    drSetFillPattern(0);
    dpSetColor(r.colors[n - 1 - row]);
    drFillRectangle(position.x, y, kBoxWidth, kBoxHeight);
    dpSetLineStyle(0, 1);
    dpSetColorIndex(frameColour);
    drFrameRectangle(position.x, y, kBoxWidth, kBoxHeight);
  }
  // The advance is fixed and does not depend on the width of the title or labels.
  position.x += kLegendWidth;
}

void gdInstallCellShadingLegend() { dpSetColorLegend(dpColorLegend::FillCell, buildLegend); }
