/*
 * Builds one-bit pictures of text lines and turns them by any angle. drTextLineBitmap joins glyphs
 * into a line whose origin is its centre, drFilledBitmap makes a solid box of the same size and
 * origin, and drTurnedBitmap rotates either about that origin. Rows count from the bottom
 * throughout.
 */
#include "wingui/draw/RotatedText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

drGlyphBitmap blank(int width, int height) {
  drGlyphBitmap b;
  b.width = std::max(width, 0);
  b.height = std::max(height, 0);
  b.bits.assign(static_cast<std::size_t>(b.bytesPerRow() * b.height), 0);
  return b;
}

}  // namespace

drGlyphBitmap drTextLineBitmap(const std::vector<drGlyphBitmap>& glyphs, int ascent, int descent) {
  double pen = 0.0;
  for (const drGlyphBitmap& g : glyphs) pen += g.advance;
  drGlyphBitmap line = blank(static_cast<int>(std::ceil(pen)), ascent + descent);
  pen = 0.0;
  for (const drGlyphBitmap& g : glyphs) {
    // The glyph's picture sits with its origin on the pen position on the baseline.
    const int left = static_cast<int>(std::lround(pen - g.originX));
    // The baseline lies descent rows above the bottom: with descent 4, a glyph whose originY is 3
    // starts at row 1.
    const int bottom = static_cast<int>(std::lround(descent - g.originY));
    for (int row = 0; row < g.height; ++row)
      for (int x = 0; x < g.width; ++x) {
        const int lx = left + x, ly = bottom + row;
        // Only set pixels are copied, so overlapping glyphs do not erase each other; parts
        // reaching outside the line are cut off.
        if (g.pixel(x, row) && lx >= 0 && lx < line.width && ly >= 0 && ly < line.height) line.setPixel(lx, ly);
      }
    pen += g.advance;
  }
  line.originX = line.width / 2.0f;
  line.originY = line.height / 2.0f;
  return line;
}

drGlyphBitmap drFilledBitmap(const drGlyphBitmap& like) {
  drGlyphBitmap filled = blank(like.width, like.height);
  for (int row = 0; row < filled.height; ++row)
    for (int x = 0; x < filled.width; ++x) filled.setPixel(x, row);
  filled.originX = like.originX;
  filled.originY = like.originY;
  return filled;
}

drGlyphBitmap drTurnedBitmap(const drGlyphBitmap& picture, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
  // The turned corners, relative to the origin, bound the result.
  double low[2] = {0.0, 0.0}, high[2] = {0.0, 0.0};
  // The first corner sets the bounds, as starting from zero would stretch the box to include the
  // origin.
  bool first = true;
  for (const double cx : {0.0, static_cast<double>(picture.width)})
    for (const double cy : {0.0, static_cast<double>(picture.height)}) {
      const double x = cx - picture.originX, y = cy - picture.originY;
      const double tx = c * x - s * y, ty = s * x + c * y;
      low[0] = first ? tx : std::min(low[0], tx), high[0] = first ? tx : std::max(high[0], tx);
      low[1] = first ? ty : std::min(low[1], ty), high[1] = first ? ty : std::max(high[1], ty);
      first = false;
    }
  // Corners that land on whole pixels up to rounding (quarter turns) add no row or column.
  constexpr double kSlack = 1e-9;
  // A 10 x 4 picture with origin (0, 0) turned by 90 degrees has its right edge near 6e-16, which
  // ceil alone would raise to 1; with the slack the result is 4 x 10.
  const double left = std::floor(low[0] + kSlack), bottom = std::floor(low[1] + kSlack);
  drGlyphBitmap turned = blank(static_cast<int>(std::ceil(high[0] - kSlack) - left),
                               static_cast<int>(std::ceil(high[1] - kSlack) - bottom));
  // Each pixel of the result takes the source pixel its centre comes from.
  for (int row = 0; row < turned.height; ++row)
    for (int x = 0; x < turned.width; ++x) {
      // Going from result to source by the inverse rotation leaves no holes, which moving source
      // pixels forward could.
      const double tx = left + x + 0.5, ty = bottom + row + 0.5;
      const double sx = c * tx + s * ty + picture.originX, sy = -s * tx + c * ty + picture.originY;
      const int px = static_cast<int>(std::floor(sx)), py = static_cast<int>(std::floor(sy));
      if (px >= 0 && px < picture.width && py >= 0 && py < picture.height && picture.pixel(px, py))
        turned.setPixel(x, row);
    }
  // The turning point is (0, 0) in turned coordinates, so it lies -left and -bottom pixels into
  // the result.
  turned.originX = static_cast<float>(-left);
  turned.originY = static_cast<float>(-bottom);
  return turned;
}
