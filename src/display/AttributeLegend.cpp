/*
 * Draws a legend block from the bottom up and measures the width it needs. Screen y grows
 * downwards, so each step up subtracts from position.y, and the position left behind is where the
 * next block above can start. Vertical gaps go through dpScaledY, so they follow the drawing
 * scale.
 */
#include "display/AttributeLegend.h"

#include <algorithm>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/ColorLegend.h"
#include "display/LegendLayout.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/TextExtent.h"

namespace {

constexpr int kFirstRowGap = 15, kRowHeight = 24;

}  // namespace

void dpDrawLegendBlock(dpLegendPosition& position, const std::string& title, const std::vector<std::string>& labels,
                       const std::vector<EDispAtt*>& attributes) {
  // Surplus labels or attributes without a partner are not drawn.
  const std::size_t n = std::min(labels.size(), attributes.size());
  if (n == 0) return;
  const int column = dpLegendSampleColumnWidth();
  position.x += column;
  // With a scale of 1 and a start at y 500, three entries land at 485, 461 and 437, and the title
  // at 413.
  position.y -= dpScaledY(kFirstRowGap);
  // The first entry at the bottom, each next one a row higher, the title on top.
  for (std::size_t i = 0; i < n; ++i) {
    attributes[i]->DrawLegendSample(position.x, position.y, labels[i]);
    position.y -= dpScaledY(kRowHeight);
  }
  // The title starts at the block's left edge, and the caller gets its x back unchanged.
  position.x -= column;
  dpSetColorIndex(dpGetLegendContrastColor());
  int width = 0, ascent = 0, descent = 0;
  drGetTextExtent(title, kAttributeLegendFont, &width, &ascent, &descent, false);
  dpDrawTextRotated(title, {double(position.x), double(position.y), 0.0}, nullptr, nullptr, kAttributeLegendFont, 0,
                    0);
  position.y -= ascent + descent;
}

int dpAttributeLegendWidth(const std::string& title, const std::vector<std::string>& labels) {
  if (labels.empty()) return 0;
  // The title also spans the sample column, so only its excess counts: a title of 100 over a
  // column of 30 needs 70, a title of 20 needs 0.
  int widest = std::max(0, drGetTextWidth(title, kAttributeLegendFont) - dpLegendSampleColumnWidth());
  for (const std::string& label : labels) widest = std::max(widest, drGetTextWidth(label, kAttributeLegendFont));
  return widest;
}
