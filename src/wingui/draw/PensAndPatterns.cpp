/*
 * Translates line styles and fill pattern numbers into OpenGL stipples and brush tiles. Pattern
 * bitmaps sit in slots that stay empty until set, and a pattern without a bitmap falls back to a
 * solid fill. Selecting a pen and brush uses either the line stipple or the polygon stipple,
 * depending on whether patterns are switched on and one is chosen.
 */
#include "wingui/draw/PensAndPatterns.h"

#include <GL/gl.h>

#include <optional>

#include "base/Messages.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Primitive.h"

namespace {
std::array<std::optional<drPatternBitmap>, kFillPatternCount> patterns;
}

drLineStipple drLineStyleStipple(int style) {
  // Styles 0 to 19 repeat every seven; 6, 13 and any number outside the range take the default.
  // The factor stretches each bit: 0x00FF with factor 3 draws 24 pixels and skips 24.
  switch (style) {
    case 0: case 7: case 14: return {0xFFFF, 1};
    case 1: case 8: case 15: return {0x00FF, 3};
    case 2: case 9: case 16: return {0x3333, 1};
    case 3: case 10: case 17: return {0x18FF, 3};
    case 4: case 11: case 18: return {0x34FF, 3};
    // An empty stipple, so lines of these styles are invisible.
    case 5: case 12: case 19: return {0x0000, 1};
    default: return {0xF000, 1};
  }
}

void drSetPatternBitmap(int pattern, const drPatternBitmap& bitmap) {
  if (pattern < 1 || pattern > kFillPatternCount) return;
  patterns[static_cast<size_t>(pattern - 1)] = bitmap;
}

const drPatternBitmap* drGetPatternBitmap(int pattern) {
  if (pattern < 1 || pattern > kFillPatternCount) return nullptr;
  const auto& slot = patterns[static_cast<size_t>(pattern - 1)];
  // Points into the slot itself: setting the pattern again changes what the caller sees, and
  // clearing the slots ends its validity.
  return slot ? &*slot : nullptr;
}

void drClearPatternBitmaps() { patterns.fill(std::nullopt); }

std::array<unsigned char, 128> drPatternStipple(int pattern) {
  std::array<unsigned char, 128> stipple;
  const drPatternBitmap* bitmap = drGetPatternBitmap(pattern);
  if (!bitmap) {
    stipple.fill(0xFF);
    return stipple;
  }
  size_t out = 0;
  // OpenGL takes the bottom row first while the bitmap starts at the top. Row 31 maps to bitmap
  // row 15, and the 16 rows are used twice.
  for (int row = 31; row >= 0; --row) {
    const uint16_t bits = (*bitmap)[static_cast<size_t>(row % 16)];
    for (int byte = 0; byte < 4; ++byte)  // 32 pixels: the 16-pixel row twice
      stipple[out++] = static_cast<unsigned char>(byte % 2 == 0 ? bits >> 8 : bits & 0xFF);
  }
  return stipple;
}

drBrushTile drPatternBrush(int pattern, uint32_t color, uint32_t otherColor) {
  const drPatternBitmap* bitmap = drGetPatternBitmap(pattern);
  // One pixel of the main colour tiles to a solid brush.
  if (!bitmap) return {1, {color}};
  drBrushTile tile{16, {}};
  tile.pixels.reserve(256);
  // The highest bit is the leftmost pixel: 0x8001 puts color at x = 0 and x = 15, otherColor
  // between.
  for (uint16_t bits : *bitmap)
    for (int x = 0; x < 16; ++x) tile.pixels.push_back((bits >> (15 - x)) & 1 ? color : otherColor);
  return tile;
}

int drSelectPenAndBrush(int style, int pattern, drDrawingRecord* record) {
  if (!record) return 0;
  // Other kinds of record count as success, though nothing is selected here.
  if (!record->isOpenGL()) return 1;
  drClosePrimitive();
  const bool usePattern = drState().fillPatterns && pattern != 0;
  // With a pattern in use the line stipple is left as it was, so an earlier style stays in force.
  if (!usePattern) {
    const drLineStipple stipple = drLineStyleStipple(style);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(stipple.factor, stipple.pattern);
  }
  if (usePattern) {
    const auto stipple = drPatternStipple(pattern);
    glPolygonStipple(stipple.data());
    glEnable(GL_POLYGON_STIPPLE);
  } else {
    glDisable(GL_POLYGON_STIPPLE);
  }
  return 1;
}

int drApplyPolygonOffset(float offset) {
  // One value serves as both the slope factor and the constant units. It takes effect only where a
  // polygon offset mode is enabled.
  glPolygonOffset(offset, offset);
  return 0;
}

// Only reports the error; the polygon offset does not change.
void drPolygonOffsetObsolete() { utMessage(MSG_ERROR, "Error: You should use drIncrementPolygonOffset() instead."); }
