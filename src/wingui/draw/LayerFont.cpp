/*
 * Computes the marker glyphs from geometry instead of reading them from a font. Each pixel centre
 * is tested against a shape, and the resulting bitmap is used twice: as a display list for
 * glBitmap and as an alpha texture for point sprites. Both forms come from the same picture, so a
 * marker looks alike whichever way it is drawn. The cell height fixes the glyph side, and the side
 * fixes everything else.
 */
#include "wingui/draw/LayerFont.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "wingui/draw/DrawingRecord.h"

namespace {

enum Shape { Circle, Square, TriangleUp, Diamond, TriangleDown };

// Whether (x, y) lies in the shape of half size r centred at the origin, y pointing up.
bool inside(Shape shape, double x, double y, double r) {
  // Outlines ask for r - 1.5, which can drop below zero on tiny glyphs; the circle test squares r
  // and would then accept pixels again. Returning false leaves such outlines filled.
  if (r <= 0.0) return false;
  switch (shape) {
    case Circle: return x * x + y * y <= r * r;
    case Square: return std::fabs(x) <= r && std::fabs(y) <= r;
    // The half width shrinks from r at the base, y = -r, to 0 at the tip, y = r.
    case TriangleUp: return y >= -r && std::fabs(x) <= (r - y) / 2.0;
    case TriangleDown: return y <= r && std::fabs(x) <= (r + y) / 2.0;
    case Diamond: return std::fabs(x) + std::fabs(y) <= r;
  }
  return false;
}

bool outlined(Shape shape, double x, double y, double r) {
  return inside(shape, x, y, r) && !inside(shape, x, y, r - 1.5);
}

bool covers(int glyph, double x, double y, double r) {
  // Half the stroke width. On an even side the pixel centres nearest the axis lie 0.5 away from
  // it, so a smaller value would lose the stroke altogether.
  const double bar = std::max(0.5, r / 6.0);
  const bool plus = std::fabs(x) <= bar || std::fabs(y) <= bar;
  // The factor 1.4, about the square root of 2, makes the diagonal strokes as thick as the upright
  // ones.
  const bool cross = std::fabs(std::fabs(x) - std::fabs(y)) <= bar * 1.4;
  switch (glyph) {
    case 0: return inside(Circle, x, y, r);
    case 1: return inside(Square, x, y, r);
    case 2: return inside(TriangleUp, x, y, r);
    case 3: return inside(Diamond, x, y, r);
    case 4: return inside(TriangleDown, x, y, r);
    case 5: return outlined(Circle, x, y, r);
    case 6: return outlined(Square, x, y, r);
    case 7: return outlined(TriangleUp, x, y, r);
    case 8: return outlined(Diamond, x, y, r);
    case 9: return outlined(TriangleDown, x, y, r);
    // Plus and cross are not limited by r; the edge of the bitmap ends their strokes.
    case 10: return plus;
    case 11: return cross;
    case 12: return plus || cross;
    case 13: return outlined(Circle, x, y, r) || (plus && inside(Circle, x, y, r));
    case 14: return outlined(Circle, x, y, r) || inside(Circle, x, y, std::max(1.0, r / 4.0));
    default: return false;
  }
}

}  // namespace

int drLayerFontCellHeight(int sizeIndex, double fontScale) {
  sizeIndex = std::clamp(sizeIndex, 1, kLayerFontSizes);
  // The product is truncated: size 2 at scale 1.25 gives 18.75 and so 18.
  return static_cast<int>((5 + 5 * sizeIndex) * fontScale);
}

// Cell height 10 gives side 5 and cell height 55 gives side 23.
int drLayerFontGlyphSide(int cellHeight) { return std::max(1, cellHeight * 2 / 5 + 1); }

drGlyphBitmap drLayerFontGlyph(int glyph, int cellHeight) {
  const int side = drLayerFontGlyphSide(cellHeight);
  drGlyphBitmap g;
  g.width = g.height = side;
  g.bits.assign(static_cast<size_t>(g.bytesPerRow() * side), 0);
  // Side 5 has its centre at 2.0 and r = 2.5, so pixel offsets run from -2 to 2. A corner pixel
  // has 4 + 4 = 8 > 6.25 and stays out of the circle.
  const double centre = (side - 1) / 2.0;
  const double r = side / 2.0;
  for (int row = 0; row < side; ++row)
    for (int x = 0; x < side; ++x)
      if (covers(glyph, x - centre, row - centre, r)) g.setPixel(x, row);
  g.originX = g.originY = static_cast<float>(centre);
  return g;
}

drFont drLayerFontDescription(int cellHeight) {
  drFont font;
  font.height = cellHeight;
  font.weight = 400;
  font.faceName = kLayerFontFace;
  return font;
}

void drLoadLayerFont(drLayerFontGlyphSet& font, double fontScale) {
  GLint alignment = 4, bound = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  // The alpha rows are side bytes long without padding, so any larger alignment would misread odd
  // sides.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glGenTextures(static_cast<GLsizei>(font.textures.size()), font.textures.data());
  for (int size = 1; size <= kLayerFontSizes; ++size) {
    const int cell = drLayerFontCellHeight(size, fontScale);
    const int side = drLayerFontGlyphSide(cell);
    font.sides[static_cast<size_t>(size - 1)] = side;
    std::vector<unsigned char> alpha(static_cast<size_t>(side * side));
    std::vector<drGlyphBitmap> glyphs;
    for (int glyph = 0; glyph < kLayerFontGlyphs; ++glyph) glyphs.push_back(drLayerFontGlyph(glyph, cell));
    const GLuint base = glGenLists(kLayerFontGlyphs);
    font.bases[static_cast<size_t>(size - 1)] = base;
    // glGenLists returns 0 on failure. The zero base is kept, and drLayerFontGlyph3D draws nothing
    // for that size.
    if (base != 0) drCompileGlyphLists(base, glyphs);
    for (int glyph = 0; glyph < kLayerFontGlyphs; ++glyph) {
      const drGlyphBitmap& g = glyphs[static_cast<size_t>(glyph)];
      // Sprites read their texture from the top row down; 0 on the glyph, as the sprites take it.
      for (int row = 0; row < side; ++row)
        for (int x = 0; x < side; ++x)
          alpha[static_cast<size_t>(row * side + x)] = g.pixel(x, side - 1 - row) ? 0 : 255;
      glBindTexture(GL_TEXTURE_2D, font.texture(size, glyph));
      // Only level 0 is loaded, and the default minifying filter expects mipmaps, without which
      // the texture would be incomplete and not applied.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, side, side, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
    }
  }
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}
