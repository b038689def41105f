#pragma once
// A glyph rasterizer for headless tests that measure texts: every character 6 pixels wide, ascent
// 10, descent 2, no ink.
#include <string>

#include "wingui/draw/GlyphBitmap.h"

struct FixedWidthFont : drGlyphRasterizer {
  drGlyphBitmap glyph(const drFont&, double, int) override { return {}; }
  void metrics(const drFont&, double, int* ascent, int* descent) override {
    *ascent = 10;
    *descent = 2;
  }
  int textWidth(const drFont&, double, const std::string& text) override { return 6 * static_cast<int>(text.size()); }
};
