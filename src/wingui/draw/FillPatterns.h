#pragma once
// The layer's nineteen fill patterns, 16 x 16 pixels, black on white. Fill pattern n (1..19) is
// bitmap n - 1 of the table; the same bitmaps serve as polygon stipples, pattern brushes and
// pattern textures.
#include <array>

#include "wingui/draw/PensAndPatterns.h"

// The built-in bitmaps, in pattern order.
const std::array<drPatternBitmap, kFillPatternCount>& drFillPatternBitmaps();
// Puts the built-in bitmaps into the pattern slots; the layer's start-up calls it.
void drLoadFillPatterns();
