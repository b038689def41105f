#pragma once
// Texts turned by an angle on OpenGL windows: glBitmap draws its pictures upright whatever the matrix,
// so a turned text is one picture of the whole line, turned pixel by pixel before it is drawn.
#include <vector>

#include "wingui/draw/GlyphBitmap.h"

// The glyphs laid along one baseline, each at the pen position its predecessors' advances reached, into
// one picture of the cell height (ascent above the baseline, descent below) whose origin is its centre.
drGlyphBitmap drTextLineBitmap(const std::vector<drGlyphBitmap>& glyphs, int ascent, int descent);

// A picture of the same size and origin with every pixel set: the background box of a text.
drGlyphBitmap drFilledBitmap(const drGlyphBitmap& like);

// The picture turned counter-clockwise by the angle about its origin; the result's origin is the
// turned origin, so the two pictures drawn at one raster position turn about it.
drGlyphBitmap drTurnedBitmap(const drGlyphBitmap& picture, double degrees);
