#pragma once
// The colour vocabulary of the drawing layer: the colour record, the twenty standard colours,
// packed values, hue/saturation/value, the colour ramp table and the value-to-colour mapping.
// The program always runs on a true-colour display: the display class is fixed at 20, and the
// logical palette is kept only for pictures given as palette indexes (DisplayPalette.h).
#include <cstdint>
#include <vector>

// Red, green, blue and a fourth byte (0 in every record the layer builds; the ramp uses it as opacity).
struct drColor {
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;
  unsigned char alpha = 0;
};

constexpr int kStandardColorCount = 20;
// The display class of a true-colour display (24 bits or more per pixel).
constexpr int kTrueColorDisplayClass = 20;

// Standard colour 0..19 into the record (fourth byte 0): 0; any other number: 1, record untouched.
int drGetStandardColor(int number, drColor* color);
// The index 0..19 of the standard colour nearest to the colour in RGB; the lower index wins a tie.
int drNearestStandardColor(const drColor& color);
// Packed values carry red in bits 0-7, green in 8-15 and blue in 16-23.
uint32_t drColorToRGB(const drColor& color);
void drSetColorFromRGB(drColor* color, uint32_t packed);  // the fourth byte is left alone
void drCopyColor(drColor* to, const drColor& from);
void drSetColorValue(drColor* color, uint32_t fourBytes);  // red in the low byte
// The value handed to the device: red << 16 | green * 65280 | blue * 255 on a true-colour display.
uint32_t drColorToDevice(const drColor& color);
// The argument read as red in bits 16-23, green in 8-15, blue in 0-7; returns 0.
int drGetPaletteColor(uint32_t value, drColor* color);
int drGetDisplayClass();

// Hue in degrees (brought into [0, 360)), saturation and value clamped to [0, 1]; returns 0.
int drHSVToRGB(double hue, double saturation, double value, drColor* color);
// Hue -1 for a grey; returns 1 for a dark (value < 0.5) or greyish (saturation < 0.33) colour, else 0.
int drRGBToHSV(const drColor& color, double* hue, double* saturation, double* value);
drColor drHSVToRGBPacked(double hue, double saturation, double value);
struct drHSV {
  double hue = 0.0;
  double saturation = 0.0;
  double value = 0.0;
};
drHSV drRGBToHSVPacked(uint32_t fourBytes);
drHSV drRGBToHSVPacked(const drColor& color);

// Custom colours of the colour chooser: sixteen entries.
constexpr int kCustomColorCount = 16;
void drSetCustomColors(const drColor colors[kCustomColorCount]);
void drGetCustomColors(drColor colors[kCustomColorCount]);

// A second colour record of the layer.
void drSetAuxColor(uint32_t packed);
const drColor& drGetAuxColor();

// 1 when the first bytes of the two records are equal.
int drSameFirstByte(const drColor& a, const drColor& b);
// Compares n bytes: 0 when equal, else -1 or 1 by the first differing byte.
int drCompareBytes(const void* a, const void* b, int n);

// Colour ramp table. Flags: 1 marks entry 0 opaque, 2 the last written entry, 4 copies the fourth bytes.
void drSetColorRampSize(int size);
void drSetColorRamp(const drColor* colors, int count, double minimum, double maximum, int flags);
void drGetColorRampRange(double* minimum, double* maximum);
int drGetColorRampSize();
// Entries written so far, in order (the texels of the colour texture).
const std::vector<drColor>& drGetColorRampTable();
int drGetColorRampCount();

// A colour palette of the display options, as the palette ramp (mapping mode 2) reads it.
struct drColorPalette {
  bool valueRange = false;  // t is first spread over [minimum, maximum]
  double minimum = 0.0;
  double maximum = 1.0;
  std::vector<double> breaks;  // ascending
  std::vector<drColor> colors;  // one per break
};
// The display options hand their current palette in; nullptr means none (the palette ramp gives black).
void drSetCurrentPaletteSource(const drColorPalette* (*source)());

// The colour of t (0..1 along the ramp) by the value-to-colour mapping; fourth byte 0; returns 0.
int drRampColor(double t, drColor* color);
int drRampColorPacked(double t, uint32_t* value);
// Kind 0 hue ramp, 1 one-colour ramp (the base colour may be changed to (1,1,1)), 3 palette ramp,
// 10/20/30 nothing (returns the kind), any other the colour cube. Returns 0 otherwise.
int drSetPaletteRamp(int kind, drColor* baseColor, double start, double end);
int drGetColorRampMode();
// The ramp in force as drSetPaletteRamp set it: the kind that selects it again, start, span, base colour.
void drGetPaletteRamp(int* kind, double* start, double* span, drColor* baseColor);

// Back to the start-up state: ramp, mapping, custom and aux colours.
void drResetColors();
