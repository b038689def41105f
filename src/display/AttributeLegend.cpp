#include "display/AttributeLegend.h"

#include <algorithm>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/LegendLayout.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/TextExtent.h"

namespace {

constexpr int kEntryHeight = 18;

}  // namespace

void dpDrawAttributeLegend(dpLegendPosition& position, const std::string& title,
                           const std::vector<std::string>& labels, const std::vector<EDispAtt*>& attributes) {
  const std::size_t n = std::min(labels.size(), attributes.size());
  if (n == 0) return;
  const int entry = static_cast<int>(kEntryHeight * drGetOutputScaleY() + 0.5);
  const int textColumn = position.x + dpLegendSampleColumnWidth();
  for (std::size_t i = n; i-- > 0;) {
    attributes[i]->DrawLegendSample(textColumn, position.y, labels[i]);
    position.y -= entry;
  }
  drColor background;
  drGetBackgroundColor(&background);
  dpDrawTextRotated(title, {double(position.x), double(position.y), 0.0}, &background, nullptr, kAttributeLegendFont,
                    0, 0);
  position.y -= entry;
}

int dpAttributeLegendWidth(const std::string& title, const std::vector<std::string>& labels) {
  if (labels.empty()) return 0;
  int widest = std::max(0, drGetTextWidth(title, kAttributeLegendFont) - dpLegendSampleColumnWidth());
  for (const std::string& label : labels) widest = std::max(widest, drGetTextWidth(label, kAttributeLegendFont));
  return widest;
}
