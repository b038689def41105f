#include "uikit/ControlRules.h"

#include <algorithm>
#include <cmath>

namespace {

double scaleOf(int decimals) { return std::pow(10.0, decimals); }

}  // namespace

int sliderPosition(double value, int decimals) {
  const double scaled = value * scaleOf(decimals);
  // 0.29 * 100 is 28.999999999999996: a product within rounding error of a whole position is that
  // position, or a value shown with the slider's decimals would come back one step lower.
  const double nearest = std::round(scaled);
  if (std::abs(scaled - nearest) <= 1e-9 * std::max(1.0, std::abs(nearest))) return static_cast<int>(nearest);
  return static_cast<int>(std::trunc(scaled));
}

double sliderValue(int position, int decimals) { return position / scaleOf(decimals); }

int scrolledPosition(const ScrollState& bar, int code, int thumbPosition) {
  const auto within = [&](int p) { return std::clamp(p, bar.minimum, std::max(bar.minimum, bar.maximum)); };
  switch (code) {
    case SCROLL_LINE_UP: return within(bar.position - 1);
    case SCROLL_LINE_DOWN: return within(bar.position + 1);
    case SCROLL_PAGE_UP: return within(bar.position - bar.page);
    case SCROLL_PAGE_DOWN: return within(bar.position + bar.page);
    case SCROLL_THUMB_POSITION:
    case SCROLL_THUMB_TRACK: return thumbPosition;
    case SCROLL_TOP: return bar.minimum;
    case SCROLL_BOTTOM: return bar.maximum;
    default: return bar.position;
  }
}

int comboDropWidth(int controlWidth, int widestItem, int edgeWidth, int scrollBarWidth) {
  return std::max(controlWidth, widestItem + 2 * edgeWidth + scrollBarWidth);
}
