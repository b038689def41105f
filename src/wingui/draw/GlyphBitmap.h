#pragma once
// A one-bit glyph picture as glBitmap takes it: rows from the bottom up, each row padded to whole
// bytes, the leftmost pixel in the most significant bit. The origin is the point of the picture
// that sits on the raster position; the advance moves the raster position after it.
#include <string>
#include <vector>

#include "wingui/draw/Fonts.h"

struct drGlyphBitmap {
  int width = 0;
  int height = 0;
  float originX = 0.0f;
  float originY = 0.0f;
  float advance = 0.0f;
  std::vector<unsigned char> bits;

  int bytesPerRow() const { return (width + 7) / 8; }
  bool pixel(int x, int rowFromBottom) const {
    return (bits[static_cast<size_t>(rowFromBottom * bytesPerRow() + x / 8)] >> (7 - x % 8)) & 1;
  }
  void setPixel(int x, int rowFromBottom) {
    bits[static_cast<size_t>(rowFromBottom * bytesPerRow() + x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
  }
};

// Turns characters of a font into glyph bitmaps; the window system provides one (text needs the
// system's fonts). Without one, texts in fonts are not drawn; the layer font needs none.
class drGlyphRasterizer {
 public:
  virtual ~drGlyphRasterizer() = default;
  // The glyph of character code 32..255 of the font record at its height times the scale.
  virtual drGlyphBitmap glyph(const drFont& font, double scale, int code) = 0;
  // Ascent and descent of the font in pixels, for measuring texts.
  virtual void metrics(const drFont& font, double scale, int* ascent, int* descent) = 0;
  virtual int textWidth(const drFont& font, double scale, const std::string& text) = 0;
};

void drSetGlyphRasterizer(drGlyphRasterizer* rasterizer);  // not owned; nullptr removes it
drGlyphRasterizer* drGetGlyphRasterizer();

// Compiles one display list per glyph from base on (glBitmap in the current context).
void drCompileGlyphLists(unsigned base, const std::vector<drGlyphBitmap>& glyphs);
// Draws the glyphs one after the other from the current raster position, as their lists would.
void drDrawGlyphs(const std::vector<drGlyphBitmap>& glyphs);
