#pragma once
// Line styles and fill patterns of the current window. A line style code selects an OpenGL line
// stipple; a fill pattern (1..19, 0 solid) selects a 32 x 32 polygon stipple tiled from the
// pattern's 16 x 16 bitmap, black pixels drawn.
#include <array>
#include <cstdint>
#include <vector>

struct drDrawingRecord;

struct drLineStipple {
  uint16_t pattern = 0xFFFF;
  int factor = 1;
};
// The stipple of a style code (0/7/14 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none,
// 6 and any other inside-frame).
drLineStipple drLineStyleStipple(int style);

constexpr int kFillPatternCount = 19;
// A pattern bitmap: 16 rows from the top, bit 15 the leftmost pixel, 1 = black.
using drPatternBitmap = std::array<uint16_t, 16>;
// The layer's resources load patterns 1..19 at start-up; other numbers are ignored.
void drSetPatternBitmap(int pattern, const drPatternBitmap& bitmap);
// Nullptr for pattern 0, an unloaded slot or a number outside 1..19.
const drPatternBitmap* drGetPatternBitmap(int pattern);
void drClearPatternBitmaps();
// 128 bytes: rows from the bottom (31) up, most significant bit first; all ones without a bitmap.
std::array<unsigned char, 128> drPatternStipple(int pattern);

// A brush as a tile of packed colours (red in the low byte), rows from the top: 1 x 1 for a solid
// brush, 16 x 16 for a pattern.
struct drBrushTile {
  int side = 1;
  std::vector<uint32_t> pixels;
};
// The pattern's black pixels in the colour and every other pixel in the other colour; a solid brush
// of the colour for pattern 0, an unloaded slot or a number outside 1..19.
drBrushTile drPatternBrush(int pattern, uint32_t color, uint32_t otherColor);

// Applies line style and fill pattern to the record: the line stipple of the style without a
// pattern, and the polygon stipple of the pattern (or none). OpenGL takes colour and width from
// their own setters. Returns 0 without a record, else 1.
int drSelectPenAndBrush(int style, int pattern, drDrawingRecord* record);
// Sets the OpenGL polygon offset, factor and units both equal to the offset; returns 0.
int drApplyPolygonOffset(float offset);
// Kept for old callers: only tells the developer which routine replaced it.
void drPolygonOffsetObsolete();
