#include "display/FillPalette.h"

#include <memory>
#include <string>

#include "display/ColorRampSettings.h"
#include "display/Palettes.h"
#include "display/contour/ContourOptionSlots.h"

namespace {

// The palette of specified colours last made current here, and the palette that was current before
// it took over: objects drawn without specified colours go back to that one, the user's choice.
// The name guards against a palette list replaced since (a new project) reusing the record's place.
const paletterec* madeCurrent = nullptr;
std::string madeName;
paletterec* userPalette = nullptr;

bool specifiedPaletteCurrent() {
  const paletterec* current = paGetCurrentPalette();
  return madeCurrent && current == madeCurrent && current->name == madeName;
}

void restoreUserPalette() {
  if (!specifiedPaletteCurrent()) return;
  if (!userPalette || !paSetCurrentPalette(userPalette)) paSetCurrentPaletteIndex(-1);
  madeCurrent = nullptr;
}

}  // namespace

void cnUpdateFillPalette(const EContourOptions& options, int slot) {
  const bool fills = options.method == kContourColorFill || options.method == kContourLinearAndFill;
  if (!fills || options.intervalOption != kContourBySpecified || !options.specifyColors) {
    restoreUserPalette();
    dpSetColorRamp(0);
    return;
  }
  if (!specifiedPaletteCurrent()) userPalette = paGetCurrentPalette();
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
  madeCurrent = paGetCurrentPalette();
  madeName = name;
  dpSetColorRamp(kRampPalette);
}
