#pragma once
// The colour of a value on a palette's scale, shared by the palette ramp and the palette editors.
#include <vector>

#include "wingui/draw/Colors.h"

// The first colour at or below the first value, the last at or above the last, else interpolated
// (each component truncated) between the two entries enclosing v. Black when there are no entries.
drColor drPaletteColorAt(const std::vector<double>& values, const std::vector<drColor>& colors, double v);
