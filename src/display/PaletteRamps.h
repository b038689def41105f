#pragma once
// The initial colour ramps of a new palette, and the edits every palette editor shares: keeping a
// value within the palette's scale, sorting the entries by value, mirroring the palette and
// switching it between fractions and data values.
#include <cstdint>
#include <vector>

#include "wingui/draw/Colors.h"

struct paletterec;

// Kinds of initial ramp, in the order of the new palette dialog's list.
enum paInitialRamp { kInitialSolid = 0, kInitialIntensity = 1, kInitialHue = 2, kInitialElevation = 3, kInitialOcean = 4 };

// Builds count entries of the ramp (values from 0 to 1, colours packed red | green << 8 | blue << 16).
// The fixed ramps ("Elevation", "Ocean") set count to their 4 entries; a count of 0 or less builds
// nothing.
void paBuildInitialRamp(int kind, int& count, const drColor& color, std::vector<double>& values,
                        std::vector<uint32_t>& colors);

// The value brought into the palette's scale: [minimum, maximum] for a values palette, else [0, 1].
double paClampToPaletteRange(const paletterec& palette, double value);
// Stable sort of the entries by value; each colour moves with its value.
void paSortPaletteEntries(paletterec& palette);
// Mirrors the values on the palette's scale and reverses the entries, so the values stay ascending
// and each colour lands on its mirror position. Returns the new index of entry selected (-1 stays -1).
int paReversePalette(paletterec& palette, int selected);
// Makes a fraction palette a values palette over [low, high] (its values spread over that range),
// or a values palette a fraction palette (its values brought to fractions of its range).
void paSetPaletteUseValues(paletterec& palette, bool useValues, double low, double high);
