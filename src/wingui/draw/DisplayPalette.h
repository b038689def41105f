#pragma once
// The layer's logical palette. Our displays show true colour, so nothing is drawn through it; it is
// kept so that pictures given as palette indexes show the colours the index meant: entries 0-19
// start as the system colours and take the ramp colours at 0, 0.05 ... 0.95 whenever a hue,
// one-colour or palette ramp comes into force; entries 20-235 hold the colour cube of the layer's
// colour set-up (6 levels per channel in steps of 51, blue outermost, red innermost).
#include "wingui/draw/Colors.h"

constexpr int kPaletteEntries = 236;

// The entry's colour (fourth byte 0); black for an index outside the palette.
drColor drGetPaletteEntry(int index);
// Entries 0-19 take the colours of the value-to-colour mapping in force.
void drFillPaletteFromRamp();
// Back to the set-up palette.
void drResetPalette();
