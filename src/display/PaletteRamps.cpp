/*
 * Computes the starting entries of a new palette and carries out the edits that change a palette's
 * values as a whole. Each edit depends on the palette's scale, which is minimum to maximum for
 * data values and 0 to 1 for fractions, or keeps values and colours paired by moving them
 * together. The functions change the record they are given and do not touch the palette list.
 */
#include "display/PaletteRamps.h"

#include <algorithm>
#include <utility>

#include "display/Palettes.h"

namespace {

struct FixedEntry {
  double value;
  drColor color;
};

constexpr FixedEntry kElevation[] = {
    {0.2, {128, 64, 0, 0}}, {0.4, {255, 255, 0, 0}}, {0.6, {0, 128, 0, 0}}, {0.8, {255, 255, 255, 0}}};
constexpr FixedEntry kOcean[] = {
    {0.1, {202, 255, 255, 0}}, {0.3, {83, 255, 255, 0}}, {0.6, {0, 0, 255, 0}}, {0.85, {0, 0, 130, 0}}};
// This must equal the length of both tables above, as the ramp loop indexes them with it.
constexpr int kFixedRampSize = 4;

// Black at 0, the full colour at 0.5, white at 1.
drColor intensityColor(const drColor& color, double v) {
  // Above the middle, u runs from 0 to 1. A component of 200 becomes 100 at v = 0.25, stays 200 at
  // 0.5, and at 0.75 becomes 200 + 27 = 227, the fraction being cut off.
  const double u = (v - 0.5) * 2;
  auto component = [v, u](unsigned char c) {
    if (v <= 0.5) return static_cast<unsigned char>(static_cast<int>(c * v * 2));
    return static_cast<unsigned char>(c + static_cast<int>((255 - c) * u));
  };
  return {component(color.red), component(color.green), component(color.blue), 0};
}

}  // namespace

void paBuildInitialRamp(int kind, int& count, const drColor& color, std::vector<double>& values,
                        std::vector<uint32_t>& colors) {
  values.clear();
  colors.clear();
  const FixedEntry* fixed = kind == kInitialElevation ? kElevation : kind == kInitialOcean ? kOcean : nullptr;
  if (fixed) count = kFixedRampSize;
  if (count <= 0) return;
  for (int i = 0; i < count; ++i) {
    if (fixed) {
      values.push_back(fixed[i].value);
      colors.push_back(drColorToRGB(fixed[i].color));
      continue;
    }
    // The first entry is set apart because a count of 1 would divide 0 by 0. A count of 5 gives 0,
    // 0.25, 0.5, 0.75 and 1.
    const double v = i == 0 ? 0.0 : static_cast<double>(i) / (count - 1);
    values.push_back(v);
    switch (kind) {
      case kInitialSolid: colors.push_back(drColorToRGB({color.red, color.green, color.blue, 0})); break;
      case kInitialIntensity: colors.push_back(drColorToRGB(intensityColor(color, v))); break;
      // An unknown kind also gets the hue ramp.
      default: colors.push_back(drColorToRGB(drHSVToRGBPacked(v * 360.0, 1.0, 1.0))); break;
    }
  }
}

double paClampToPaletteRange(const paletterec& palette, double value) {
  const double low = palette.useValues ? palette.minimum : 0.0;
  const double high = palette.useValues ? palette.maximum : 1.0;
  if (value < low) return low;
  if (value >= high) return high;
  return value;
}

// An insertion sort by neighbour swaps. The strict comparison leaves equal values in their order,
// which makes it stable.
void paSortPaletteEntries(paletterec& palette) {
  for (size_t i = 1; i < palette.values.size(); ++i)
    for (size_t j = i; j > 0 && palette.values[j - 1] > palette.values[j]; --j) {
      std::swap(palette.values[j - 1], palette.values[j]);
      std::swap(palette.colors[j - 1], palette.colors[j]);
    }
}

int paReversePalette(paletterec& palette, int selected) {
  // On a scale of 10 to 30 the values 10, 15, 30 become 30, 25, 10, and the reversal below makes
  // them ascend again as 10, 25, 30.
  for (double& v : palette.values) v = palette.useValues ? palette.maximum - (v - palette.minimum) : 1.0 - v;
  std::reverse(palette.values.begin(), palette.values.end());
  std::reverse(palette.colors.begin(), palette.colors.end());
  return selected < 0 ? selected : palette.count() - 1 - selected;
}

void paSetPaletteUseValues(paletterec& palette, bool useValues, double low, double high) {
  // Without this return, a second switch to data values would scale the values twice.
  if (useValues == (palette.useValues != 0)) return;
  if (useValues) {
    palette.minimum = low;
    palette.maximum = high;
    // Over 10 to 30 the fraction 0.25 becomes 15, and switching back gives (15 - 10) / 20 = 0.25.
    for (double& v : palette.values) v = low + (high - low) * v;
  } else {
    const double span = palette.maximum - palette.minimum;
    // A range of zero width has no fractions, so the values all become 0 instead of being divided
    // by zero.
    for (double& v : palette.values) v = span != 0.0 ? (v - palette.minimum) / span : 0.0;
  }
  palette.useValues = useValues ? 1 : 0;
}
