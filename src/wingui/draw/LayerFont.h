#pragma once
// The layer font "zeltfont": fifteen marker glyphs, the characters "A" to "O", drawn by the layer
// itself in ten sizes. Size index 1..10 stands for the cell heights 10, 15, ..., 55 times the font
// scale. Glyph 0 is the round marker and glyph 1 the square one.
//   A filled circle   B filled square   C filled triangle   D filled diamond   E filled triangle down
//   F circle          G square          H triangle          I diamond          J triangle down
//   K plus            L cross           M star              N circle with plus O circle with dot
#include <array>

#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/GlyphBitmap.h"

inline constexpr const char* kLayerFontFace = "zeltfont";
constexpr int kLayerFontFirstChar = 'A';

// Cell height of a size index (clamped to 1..10) at a font scale.
int drLayerFontCellHeight(int sizeIndex, double fontScale);
// The side in pixels of the square glyphs of a cell height.
int drLayerFontGlyphSide(int cellHeight);
// The glyph 0..14 for a cell height: a square picture centred on the raster position.
drGlyphBitmap drLayerFontGlyph(int glyph, int cellHeight);
// The layer font's description (weight 400, face "zeltfont") at a cell height.
drFont drLayerFontDescription(int cellHeight);
// Makes the fifteen glyph textures and bitmap lists of every size in the current context. Thousands
// of markers then draw as one run of point sprites, where a bitmap each at its raster position costs
// a software renderer milliseconds per thousand.
void drLoadLayerFont(drLayerFontGlyphSet& font, double fontScale);
