/*
 * Turns a font handle into a concrete font and scale, then asks the glyph rasteriser for the
 * text's width and the font's ascent and descent. The exact measure also rasterises the characters
 * to find the rows that carry ink. The two shorter entry points go through drGetTextExtent and so
 * share its results for narrow texts.
 */
#include "wingui/draw/TextExtent.h"

#include <algorithm>
#include <climits>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/GlyphBitmap.h"

namespace {

constexpr int kSmallStockFontHeight = -10;

struct MeasuringFont {
  drFont font;
  double scale = 1.0;
};

// A handle past the stock fonts that has no record falls through to the stock rules. The plain
// font keeps scale 1.0, so the font scale touches only a recorded or a chosen default font.
MeasuringFont measuringFont(FontHandle handle) {
  if (handle >= kStockFontCount) {
    const drFont* record = drGetFont(handle);
    if (record) return {*record, drGetFontScale()};
  }
  if (drIsDefaultFontSet()) return {drDefaultFont(), drGetFontScale()};
  drFont plain;
  plain.height = handle == 0 ? drDefaultFont().height : kSmallStockFontHeight;
  plain.weight = 400;
  plain.outPrecision = 5;  // device
  plain.quality = 2;       // proof
  return {plain, 1.0};
}

// Rows of ink above and below the baseline over all glyphs of the text; 0 without ink.
int inkHeight(drGlyphRasterizer& rasterizer, const MeasuringFont& m, const std::string& text) {
  int top = INT_MIN, bottom = INT_MAX;
  for (unsigned char c : text) {
    if (c < 32) continue;
    const drGlyphBitmap glyph = rasterizer.glyph(m.font, m.scale, c);
    for (int row = 0; row < glyph.height; ++row)
      for (int x = 0; x < glyph.width; ++x) {
        if (!glyph.pixel(x, row)) continue;
        // Rows are counted from the glyph's origin so that different glyphs share one baseline:
        // ink in rows 0 to 9 with originY 2 gives -2 to 7, a height of 10.
        const int y = row - static_cast<int>(glyph.originY);
        top = std::max(top, y);
        bottom = std::min(bottom, y);
        break;
      }
  }
  return top == INT_MIN ? 0 : top - bottom + 1;
}

}  // namespace

int drGetTextExtent(const std::string& text, FontHandle font, int* width, int* height, int* depth, bool exact) {
  drGlyphRasterizer* rasterizer = drGetGlyphRasterizer();
  if (!rasterizer) return 1;
  const MeasuringFont m = measuringFont(font);
  const int measured = rasterizer->textWidth(m.font, m.scale, text);
  int ascent = 0, descent = 0;
  rasterizer->metrics(m.font, m.scale, &ascent, &descent);
  if (exact) {
    const int ink = inkHeight(*rasterizer, m, text);
    *width = measured;
    *height = ink > 0 ? ink : ascent + descent;
    *depth = 0;
    return 0;
  }
  *width = measured < 1 ? 9 : measured;
  *height = ascent;
  *depth = descent;
  return 0;
}

// The zeros survive a failed measurement; a measured text never gives 0, as widths below 1 become
// 9.
int drGetTextWidth(const std::string& text, FontHandle font) {
  int width = 0, height = 0, depth = 0;
  drGetTextExtent(text, font, &width, &height, &depth, false);
  return width;
}

int drGetTextSize(const std::string& text, FontHandle font, int* width, int* height, int* depth) {
  return drGetTextExtent(text, font, width, height, depth, false);
}
