#pragma once
// The colour ramp settings ("Color Ramp Options"): which ramp colours values (intensity of one
// colour, hues, or the current palette), its ends, and the colour legend's switch and size.
#include "wingui/draw/Colors.h"

enum paRampMethod { kRampSolid = 0, kRampIntensity = 1, kRampHue = 2, kRampPalette = 3 };

struct paColorRampSettings {
  int method = kRampHue;
  drColor rampColor{0, 255, 51, 0};  // standard colour 15
  bool displayLegend = false;
  int legendWidth = 15;    // pixels before the output scale
  int legendHeight = 200;
  // Ends of the ramp on the 0..360 scale: hues in degrees, or intensities times 360. The low end
  // may lie above the high end; the ramp then runs backwards.
  double minHue = 240.0;
  double maxHue = 0.0;
};

paColorRampSettings& paGetColorRampSettings();
// Mode 0: defaults, then the stored values; 1: writes; any other: defaults only. A missing key
// keeps the field as it was.
void paExchangeColorRampSettings(int mode);
// Hands the ramp of a method to the drawing layer (0: the settings' method); other methods leave
// the layer's ramp as it is. An intensity ramp of black becomes (1, 1, 1) in the settings.
void dpSetColorRamp(int method);
