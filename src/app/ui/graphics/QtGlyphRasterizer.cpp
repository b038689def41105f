/*
 * Turns a font description into a Qt font and derives glyph bitmaps, line metrics and text widths
 * from it. All of them go through the same conversion, so for one font and scale their sizes
 * agree.
 */
#include "app/ui/graphics/QtGlyphRasterizer.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>

QFont QtGlyphRasterizer::toQFont(const drFont& font, double scale) {
  QFont q(QString::fromStdString(font.faceName));
  // A negative height is the character height, a positive one the cell height; both in pixels.
  const int pixels = std::max(1, static_cast<int>(std::abs(font.height) * scale));
  // Height -12 at scale 1.5 gives 18 pixels. Fractions are cut, and a result of 0 is raised to 1
  // because Qt accepts only sizes above zero.
  q.setPixelSize(pixels);
  // A weight of 0 or less keeps Qt's default; 950 becomes 900.
  if (font.weight > 0) q.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
  q.setItalic(font.italic != 0);
  q.setUnderline(font.underline != 0);
  q.setStrikeOut(font.strikeOut != 0);
  q.setStyleStrategy(QFont::NoAntialias);
  return q;
}

drGlyphBitmap QtGlyphRasterizer::glyph(const drFont& font, double scale, int code) {
  const QFont q = toQFont(font, scale);
  const QFontMetrics metrics(q);
  // Latin-1: the character codes 32..255 of the lists.
  const QChar character(static_cast<char16_t>(code));
  drGlyphBitmap g;
  // A character without advance still gets a bitmap one pixel wide, since an image of width 0
  // would be null; its advance stays 0.
  g.width = std::max(1, metrics.horizontalAdvance(character));
  g.height = metrics.ascent() + metrics.descent();
  g.advance = static_cast<float>(metrics.horizontalAdvance(character));
  g.originX = 0.0f;
  g.originY = static_cast<float>(metrics.descent());
  g.bits.assign(static_cast<size_t>(g.bytesPerRow() * g.height), 0);
  QImage image(g.width, g.height, QImage::Format_Grayscale8);
  image.fill(0);
  {
    // The inner block ends the painter before the pixels are read.
    QPainter painter(&image);
    painter.setFont(q);
    painter.setPen(Qt::white);
    painter.drawText(0, metrics.ascent(), QString(character));
  }
  // Rows are flipped, as the bitmap counts them from the bottom: at height 10, image row 0 becomes
  // row 9. Grey above 127 sets the bit.
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      if (qGray(image.pixel(x, y)) > 127) g.setPixel(x, g.height - 1 - y);
  return g;
}

void QtGlyphRasterizer::metrics(const drFont& font, double scale, int* ascent, int* descent) {
  const QFontMetrics metrics(toQFont(font, scale));
  *ascent = metrics.ascent();
  *descent = metrics.descent();
}

int QtGlyphRasterizer::textWidth(const drFont& font, double scale, const std::string& text) {
  return QFontMetrics(toQFont(font, scale)).horizontalAdvance(QString::fromLatin1(text.c_str()));
}
