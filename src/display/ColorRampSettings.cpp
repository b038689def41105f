/*
 * Keeps the single record of colour ramp settings, exchanges it with the settings store and
 * translates it for the drawing layer. Loading hands nothing to the layer; a separate call sets
 * the ramp from the record.
 */
#include "display/ColorRampSettings.h"

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"

namespace {

constexpr const char* kSection = "Color Ramp Options";
constexpr double kDegrees = 360.0;
// The drawing layer's kinds of ramp.
constexpr int kLayerHueRamp = 0;
constexpr int kLayerIntensityRamp = 1;
constexpr int kLayerPaletteRamp = 3;

paColorRampSettings settings;

}  // namespace

paColorRampSettings& paGetColorRampSettings() { return settings; }

void paExchangeColorRampSettings(int mode) {
  // Resetting first matters because a missing key leaves its field alone: without it, values from
  // an earlier load would survive.
  if (mode != 1) settings = paColorRampSettings{};
  if (mode != 0 && mode != 1) return;
  const unsigned char write = mode == 1 ? 1 : 0;
  // The store works on another colour type, so the colour travels through this local and is copied
  // back after the exchange.
  ColorRGB color{settings.rampColor.red, settings.rampColor.green, settings.rampColor.blue};
  stBeginSection(kSection);
  stExchangeInt(kSection, "Ramp Hues/Intensity", &settings.method, write, 0);
  stExchangeColor(kSection, "Ramp Color", &color, write, 0);
  stExchangeBool(kSection, "Display Legend", &settings.displayLegend, write, 0);
  stExchangeInt(kSection, "Legend Width", &settings.legendWidth, write, 0);
  stExchangeInt(kSection, "Legend Height", &settings.legendHeight, write, 0);
  stExchangeDouble(kSection, "Min Hue", &settings.minHue, write, 0);
  stExchangeDouble(kSection, "Max Hue", &settings.maxHue, write, 0);
  settings.rampColor = {color.red, color.green, color.blue, 0};
}

void dpSetColorRamp(int method) {
  // If the settings' method is 0 too, no case matches and the layer is not called.
  if (method == 0) method = settings.method;
  switch (method) {
    case kRampIntensity:
      // Only the intensity ramp takes its ends as fractions: 240 becomes 0.667. The other two pass
      // them unscaled.
      drSetPaletteRamp(kLayerIntensityRamp, &settings.rampColor, settings.minHue / kDegrees, settings.maxHue / kDegrees);
      break;
    case kRampHue:
      drSetPaletteRamp(kLayerHueRamp, &settings.rampColor, settings.minHue, settings.maxHue);
      break;
    case kRampPalette:
      drSetPaletteRamp(kLayerPaletteRamp, &settings.rampColor, settings.minHue, settings.maxHue);
      break;
    default:
      break;
  }
}
