#pragma once
// Glyphs of the system's fonts for the drawing layer's text lists.
#include <QFont>

#include "wingui/draw/GlyphBitmap.h"

class QtGlyphRasterizer final : public drGlyphRasterizer {
 public:
  drGlyphBitmap glyph(const drFont& font, double scale, int code) override;
  void metrics(const drFont& font, double scale, int* ascent, int* descent) override;
  int textWidth(const drFont& font, double scale, const std::string& text) override;

  static QFont toQFont(const drFont& font, double scale);
};
