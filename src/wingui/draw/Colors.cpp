/*
 * Converts colours between records, packed integers and hue, saturation and value, and turns a
 * position along a ramp into a colour. One state record holds everything that is remembered.
 * drSetPaletteRamp chooses the mapping that drRampColor reads, and a changed ramp also refills the
 * logical palette. The colour ramp table is separate from that mapping: it must be given a size
 * before colours can be stored, and readers see just the entries in use. The palette ramp asks a
 * registered function for its palette at each lookup.
 */
#include "wingui/draw/Colors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "base/names/NameTables.h"
#include "wingui/draw/DisplayPalette.h"
#include "wingui/draw/PaletteColor.h"

namespace {

// Lookups index the table without a bounds check of their own beyond this count, so the two sizes
// must agree.
static_assert(std::tuple_size_v<decltype(gStandardColors)> == kStandardColorCount, "one colour per number");

// The value-to-colour mapping read by drRampColor.
struct RampMapping {
  int mode = 2;  // 0 hue ramp, 1 one-colour ramp, 2 palette ramp
  // The unit of start and span follows the mode: degrees of hue in mode 0, a position from 0
  // (black) to 1 (white) in mode 1. Mode 2 is set with the fixed pair 0 and 240.
  double start = 0.0;
  double span = 240.0;
  // Read in mode 1 only, and stored already brightened so that its largest channel is 255.
  drColor base;
};

// The fourth byte of the base is left out because drRampColor clears it in every result, so it
// cannot change a colour.
bool sameMapping(const RampMapping& a, const RampMapping& b) {
  return a.mode == b.mode && a.start == b.start && a.span == b.span && a.base.red == b.base.red &&
         a.base.green == b.base.green && a.base.blue == b.base.blue;
}

struct ColorState {
  std::array<uint32_t, kCustomColorCount> custom{};
  drColor aux{gInitialAuxColor.red, gInitialAuxColor.green, gInitialAuxColor.blue, 0};  // until the program sets its own
  int rampSize = 0;
  std::vector<drColor> ramp;  // allocated with rampSize entries on first use
  int rampCount = 0;
  // A copy of the first rampCount entries, so that drGetColorRampTable can hand out a vector of
  // exactly the used length while ramp keeps its full size.
  std::vector<drColor> rampInUse;
  double rampMinimum = 0.0;
  double rampMaximum = 0.0;
  RampMapping mapping;
  const drColorPalette* (*paletteSource)() = nullptr;
};

ColorState state;

// Truncates instead of rounding: 0.5 gives 127. The channel must lie in 0..1, which drHSVToRGB
// ensures by clamping.
unsigned char toByte(double channel) { return static_cast<unsigned char>(static_cast<int>(channel * 255.0)); }

void refreshRampInUse() {
  state.rampInUse.assign(state.ramp.begin(), state.ramp.begin() + state.rampCount);
}

// Gives black when no source is registered, the source has no palette, or there are fewer colours
// than breaks. With a value range of 10 to 30, t = 0.25 is looked up as 15.
drColor paletteRampColor(double t) {
  const drColorPalette* palette = state.paletteSource ? state.paletteSource() : nullptr;
  if (!palette || palette->breaks.empty() || palette->colors.size() < palette->breaks.size()) return {};
  if (palette->valueRange) t = palette->minimum + (palette->maximum - palette->minimum) * t;
  return drPaletteColorAt(palette->breaks, palette->colors, t);
}

}  // namespace

// Blends linearly between the two breaks around v and holds the end colours outside them. With
// breaks 0 and 10 and reds 0 and 200, v = 2.5 gives f = 0.25 and red 50. The breaks must ascend.
drColor drPaletteColorAt(const std::vector<double>& values, const std::vector<drColor>& colors, double v) {
  if (values.empty() || colors.size() < values.size()) return {};
  const auto& c = colors;
  const size_t last = values.size() - 1;
  if (v <= values.front()) return {c.front().red, c.front().green, c.front().blue, 0};
  if (v >= values.back()) return {c[last].red, c[last].green, c[last].blue, 0};
  for (size_t i = 0; i < last; ++i) {
    // A value exactly on an inner break is caught by the lower interval with f = 1, which yields
    // that break's own colour.
    if (!(values[i] <= v && v <= values[i + 1])) continue;
    // Equal neighbours enclose only their own value: the first entry's colour, no division by 0.
    const double f = values[i + 1] > values[i] ? (v - values[i]) / (values[i + 1] - values[i]) : 0.0;
    auto mix = [f](unsigned char a, unsigned char b) { return static_cast<unsigned char>(a + static_cast<int>((b - a) * f)); };
    return {mix(c[i].red, c[i + 1].red), mix(c[i].green, c[i + 1].green), mix(c[i].blue, c[i + 1].blue), 0};
  }
  // Reached when v is not a number, since every comparison with it fails; the result is black.
  return {};
}

int drGetStandardColor(int number, drColor* color) {
  if (number < 0 || number >= kStandardColorCount) return 1;
  const NamedRgb& standard = gStandardColors[static_cast<size_t>(number)];
  *color = {standard.red, standard.green, standard.blue, 0};
  return 0;
}

// Compares squared distances, at most 3 x 255 x 255 = 195075, so no root is needed and a long
// holds them. The start value -1 makes the first colour win over nothing.
int drNearestStandardColor(const drColor& color) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < kStandardColorCount; ++i) {
    drColor standard;
    drGetStandardColor(i, &standard);
    const long dr = standard.red - color.red, dg = standard.green - color.green, db = standard.blue - color.blue;
    const long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) best = i, bestDistance = distance;
  }
  return best;
}

// Red 255, green 128 and blue 0 give 255 + 128 x 256 = 33023. The fourth byte is dropped.
uint32_t drColorToRGB(const drColor& color) {
  return static_cast<uint32_t>(color.red) | static_cast<uint32_t>(color.green) << 8 |
         static_cast<uint32_t>(color.blue) << 16;
}

void drSetColorFromRGB(drColor* color, uint32_t packed) {
  color->red = packed & 0xFF;
  color->green = (packed >> 8) & 0xFF;
  color->blue = (packed >> 16) & 0xFF;
}

void drCopyColor(drColor* to, const drColor& from) { *to = from; }

void drSetColorValue(drColor* color, uint32_t fourBytes) {
  drSetColorFromRGB(color, fourBytes);
  color->alpha = (fourBytes >> 24) & 0xFF;
}

uint32_t drColorToDevice(const drColor& color) {
  return static_cast<uint32_t>(color.red) << 16 | static_cast<uint32_t>(color.green) * 65280u |
         static_cast<uint32_t>(color.blue) * 255u;
}

// The byte order is the reverse of drSetColorFromRGB: 0xFF8000 is red 255, green 128, blue 0 here,
// but red 0, green 128, blue 255 there.
int drGetPaletteColor(uint32_t value, drColor* color) {
  *color = {static_cast<unsigned char>((value >> 16) & 0xFF), static_cast<unsigned char>((value >> 8) & 0xFF),
            static_cast<unsigned char>(value & 0xFF), 0};
  return 0;
}

int drGetDisplayClass() { return kTrueColorDisplayClass; }

int drHSVToRGB(double hue, double saturation, double value, drColor* color) {
  // A remainder, not steps of 360: a hue far from the circle (a value far outside the colour range)
  // would take ages or, beyond 2^62, never get there. A hue that is no number draws as 0.
  hue = std::isfinite(hue) ? std::fmod(hue, 360.0) : 0.0;
  // fmod keeps the sign of its argument, so -90 arrives here as -90 and becomes 270.
  if (hue < 0.0) hue += 360.0;
  if (hue >= 360.0) hue = 0.0;  // a tiny negative remainder rounds up to a full turn
  saturation = std::clamp(saturation, 0.0, 1.0);
  value = std::clamp(value, 0.0, 1.0);
  color->alpha = 0;
  if (saturation == 0.0) {
    color->red = color->green = color->blue = toByte(value);
    return 0;
  }
  const double h = hue / 60.0;
  // Each sector spans 60 degrees, in which one channel is at its top, one at its bottom and one on
  // the move. Hue 90 at full saturation and value gives h = 1.5, sector 1 and q = 0.5, hence the
  // colour (127, 255, 0).
  const int sector = static_cast<int>(h);
  const double f = h - sector;
  const double p = value * (1.0 - saturation);
  const double q = value * (1.0 - saturation * f);
  const double t = value * (1.0 - saturation * (1.0 - f));
  double r = value, g = t, b = p;
  switch (sector) {
    case 0: r = value; g = t; b = p; break;
    case 1: r = q; g = value; b = p; break;
    case 2: r = p; g = value; b = t; break;
    case 3: r = p; g = q; b = value; break;
    case 4: r = t; g = p; b = value; break;
    default: r = value; g = p; b = q; break;
  }
  color->red = toByte(r);
  color->green = toByte(g);
  color->blue = toByte(b);
  return 0;
}

int drRGBToHSV(const drColor& color, double* hue, double* saturation, double* value) {
  const double r = std::clamp(color.red / 255.0, 0.0, 1.0);
  const double g = std::clamp(color.green / 255.0, 0.0, 1.0);
  const double b = std::clamp(color.blue / 255.0, 0.0, 1.0);
  double largest = r >= g ? r : g;
  if (b > largest) largest = b;
  double smallest = r <= g ? r : g;
  if (b < smallest) smallest = b;
  const double delta = largest - smallest;
  *value = largest;
  *saturation = largest == 0.0 ? 0.0 : delta / largest;
  // A grey has delta 0, so this branch also avoids dividing by it. The hue of -1 survives the way
  // back, because drHSVToRGB returns a grey for saturation 0 before it uses the hue.
  if (*saturation == 0.0) {
    *hue = -1.0;
  } else {
    double h;
    if (largest == r)
      h = (g - b) / delta;
    else if (largest == g)
      h = 2.0 + (b - r) / delta;
    else
      h = 4.0 + (r - g) / delta;
    h *= 60.0;
    // With red largest and blue above green the hue comes out negative: (255, 0, 128) gives about
    // -30, which becomes about 330.
    if (h < 0.0) h += 360.0;
    *hue = h;
  }
  return (*value < 0.5 || *saturation < 0.33) ? 1 : 0;
}

drColor drHSVToRGBPacked(double hue, double saturation, double value) {
  drColor color;
  drHSVToRGB(hue, saturation, value, &color);
  return color;
}

drHSV drRGBToHSVPacked(const drColor& color) {
  drHSV hsv;
  drRGBToHSV(color, &hsv.hue, &hsv.saturation, &hsv.value);
  return hsv;
}

drHSV drRGBToHSVPacked(uint32_t fourBytes) {
  drColor color;
  drSetColorValue(&color, fourBytes);
  return drRGBToHSVPacked(color);
}

// Packing drops the fourth byte, so drGetCustomColors returns 0 there whatever was passed in.
void drSetCustomColors(const drColor colors[kCustomColorCount]) {
  for (int i = 0; i < kCustomColorCount; ++i) state.custom[static_cast<size_t>(i)] = drColorToRGB(colors[i]);
}

void drGetCustomColors(drColor colors[kCustomColorCount]) {
  for (int i = 0; i < kCustomColorCount; ++i) {
    colors[i] = {};
    drSetColorFromRGB(&colors[i], state.custom[static_cast<size_t>(i)]);
  }
}

void drSetAuxColor(uint32_t packed) {
  state.aux = {};
  drSetColorFromRGB(&state.aux, packed);
}

const drColor& drGetAuxColor() { return state.aux; }

int drSameFirstByte(const drColor& a, const drColor& b) { return a.red == b.red ? 1 : 0; }

// memcmp promises only the sign of its result, so the value is reduced to -1, 0 or 1. The count
// must not be negative.
int drCompareBytes(const void* a, const void* b, int n) {
  const int c = std::memcmp(a, b, static_cast<size_t>(n));
  return c == 0 ? 0 : (c < 0 ? -1 : 1);
}

// Throws away the stored colours; the table is allocated again by the next drSetColorRamp. A
// negative size counts as 0, which makes that call return without storing anything, the range
// included.
void drSetColorRampSize(int size) {
  state.rampSize = std::max(size, 0);
  state.ramp.clear();
  state.rampCount = 0;
  state.rampInUse.clear();
}

void drSetColorRamp(const drColor* colors, int count, double minimum, double maximum, int flags) {
  if (state.rampSize == 0) return;
  if (state.ramp.empty()) state.ramp.assign(static_cast<size_t>(state.rampSize), drColor{});
  int last = -1;
  for (int i = 0; i < count; ++i) {
    // Too many colours are squeezed over the whole table: 7 colours into 4 entries go to 0, 0, 1,
    // 1, 2, 2, 3, and the later colour of a pair stays. This case has at least two colours, so
    // count - 1 is never 0.
    const int entry = count > state.rampSize
                          ? static_cast<int>(static_cast<double>(i) / (count - 1) * (state.rampSize - 1))
                          : i;
    drColor& target = state.ramp[static_cast<size_t>(entry)];
    target.red = colors[i].red;
    target.green = colors[i].green;
    target.blue = colors[i].blue;
    target.alpha = (flags & 4) ? colors[i].alpha : 0;
    last = entry;
  }
  // An empty list keeps the old entries, yet the new range below is still stored. The opaque marks
  // come after the copy so that they override the copied fourth bytes.
  if (last >= 0) {
    state.rampCount = last + 1;
    if (flags & 1) state.ramp[0].alpha = 255;
    if (flags & 2) state.ramp[static_cast<size_t>(last)].alpha = 255;
    refreshRampInUse();
  }
  state.rampMinimum = minimum;
  state.rampMaximum = maximum;
}

void drGetColorRampRange(double* minimum, double* maximum) {
  *minimum = state.rampMinimum;
  *maximum = state.rampMaximum;
}

int drGetColorRampSize() { return state.rampSize; }
// The reference stays bound to the layer's own vector, so the next fill or resize changes what its
// holder sees.
const std::vector<drColor>& drGetColorRampTable() { return state.rampInUse; }
int drGetColorRampCount() { return state.rampCount; }

void drSetCurrentPaletteSource(const drColorPalette* (*source)()) { state.paletteSource = source; }

// In mode 0 a start of 240 and a span of -240 run from blue through green at t = 0.5 to red. In
// mode 1 the base colour is reached at u = 0.5, with black below it and white above.
int drRampColor(double t, drColor* color) {
  const RampMapping& m = state.mapping;
  const double u = m.start + m.span * t;
  switch (m.mode) {
    case 0:
      drHSVToRGB(u, 1.0, 1.0, color);
      break;
    case 1:
      if (u <= 0.5001) {
        // Below the dark end stays black: a negative share would wrap the bytes into stray colours.
        const double f = std::clamp(2.0 * u, 0.0, 1.0);
        *color = {static_cast<unsigned char>(static_cast<int>(m.base.red * f)),
                  static_cast<unsigned char>(static_cast<int>(m.base.green * f)),
                  static_cast<unsigned char>(static_cast<int>(m.base.blue * f)), 0};
      } else {
        double h, s, v;
        drRGBToHSV(m.base, &h, &s, &v);
        // Fades to white by lowering the saturation: base (255, 0, 0) at u = 0.75 keeps half of it
        // and gives (255, 127, 127). Beyond u = 1 the factor is negative and is clamped to 0,
        // which stays white.
        drHSVToRGB(h, s * (2.0 - 2.0 * u), v, color);
      }
      break;
    default:
      *color = paletteRampColor(m.span < 0.0 ? 1.0 - t : t);
      break;
  }
  color->alpha = 0;
  return 0;
}

int drRampColorPacked(double t, uint32_t* value) {
  drColor color;
  drRampColor(t, &color);
  *value = drColorToRGB(color);
  return 0;
}

int drSetPaletteRamp(int kind, drColor* baseColor, double start, double end) {
  RampMapping& m = state.mapping;
  const RampMapping before = m;
  const double span = end - start;
  switch (kind) {
    case 0:
      m.mode = 0;
      m.start = start;
      m.span = span;
      break;
    case 1: {
      // Black has no channel to scale by and would divide by 0. The replacement (1, 1, 1) is
      // written to the caller's record and scales up to white.
      if (baseColor->red == 0 && baseColor->green == 0 && baseColor->blue == 0)
        *baseColor = {1, 1, 1, baseColor->alpha};
      const double largest = std::max({baseColor->red, baseColor->green, baseColor->blue});
      // Brightens the base until its largest channel is 255, keeping the proportions: (100, 50, 0)
      // becomes (255, 127, 0).
      auto scale = [largest](unsigned char c) { return static_cast<unsigned char>(static_cast<int>(c * 255.0 / largest)); };
      m.mode = 1;
      m.start = start;
      m.span = span;
      m.base = {scale(baseColor->red), scale(baseColor->green), scale(baseColor->blue), 0};
      break;
    }
    // These kinds leave both the mapping and the palette as they were.
    case 10:
    case 20:
    case 30:
      return kind;
    default:  // kind 3 and the colour cube both select the palette ramp
      m.mode = 2;
      m.start = 0.0;
      m.span = 240.0;
      break;
  }
  // The cube's entries never change; the ramp kinds put their colours first in the palette.
  const bool rampKind = kind == 0 || kind == 1 || kind == 3;
  // Setting the same ramp again is recognised by the copy taken at the start and leaves the
  // palette alone.
  if (rampKind && !sameMapping(before, m)) drFillPaletteFromRamp();
  return 0;
}

int drGetColorRampMode() { return state.mapping.mode; }

// Mode 2 is reported as kind 3, since handing 2 back to drSetPaletteRamp would take the colour
// cube's path, which does not refill the palette.
void drGetPaletteRamp(int* kind, double* start, double* span, drColor* baseColor) {
  const RampMapping& m = state.mapping;
  *kind = m.mode == 2 ? 3 : m.mode;
  *start = m.start;
  *span = m.span;
  *baseColor = m.base;
}

// The registered palette source is carried over the reset; without it the palette ramp would give
// black until a source is handed in again.
void drResetColors() {
  auto source = state.paletteSource;
  state = ColorState{};
  state.paletteSource = source;
  drResetPalette();
}
