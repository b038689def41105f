#include "display/FillPalette.h"

#include <memory>

#include "display/ColorRampSettings.h"
#include "display/Palettes.h"
#include "display/contour/ContourOptionSlots.h"

void cnUpdateFillPalette(const EContourOptions& options, int slot) {
  const bool fills = options.method == kContourColorFill || options.method == kContourLinearAndFill;
  if (!fills || options.intervalOption != kContourBySpecified || !options.specifyColors) {
    dpSetColorRamp(0);
    return;
  }
  const std::string name = cnGetContourSlotName(slot) + " Specified contour colors";
  if (const int old = paFindPalette(name); old >= 0) paDeletePalette(old);
  auto palette = std::make_unique<paletterec>();
  palette->name = name;
  palette->useValues = 1;
  palette->minimum = options.GetMinValue();
  palette->maximum = options.GetMaxValue();
  const int n = options.GetNumValues(kValuesInUse);
  for (int i = 0; i + 1 < n; ++i) {
    drColor color{};  // black when the user gave no colour
    if (static_cast<size_t>(i) < options.specifiedColors.size()) drSetColorFromRGB(&color, options.specifiedColors[i]);
    palette->colors.push_back(color);
    palette->values.push_back((options.GetValue(i, kValuesInUse) + options.GetValue(i + 1, kValuesInUse)) / 2);
  }
  paSetCurrentPalette(std::move(palette));
  dpSetColorRamp(kRampPalette);
}
