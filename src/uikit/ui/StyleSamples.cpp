#include "uikit/ui/StyleSamples.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "uikit/ui/ColourValue.h"
#include "wingui/draw/LayerFont.h"
#include "wingui/draw/PensAndPatterns.h"

namespace {

constexpr int kSymbolGlyphs = 15;
constexpr int kSampleSymbolHeight = 30;

}  // namespace

QBrush kitPatternBrush(int pattern, const QColor& fore, const QColor& back) {
  const drBrushTile tile = drPatternBrush(pattern, kitColourValue(fore), kitColourValue(back));
  if (tile.side == 1) return QBrush(fore);
  QImage image(tile.side, tile.side, QImage::Format_RGB32);
  for (int row = 0; row < tile.side; ++row)
    for (int x = 0; x < tile.side; ++x) image.setPixelColor(x, row, kitQColor(tile.pixels[static_cast<size_t>(row * tile.side + x)]));
  return QBrush(QPixmap::fromImage(image));
}

void kitDrawLineSample(QPainter& painter, const QRect& rect, const QColor& colour, int width, int style) {
  QPen pen(colour, std::clamp(width, 1, std::max(rect.height(), 1)));
  pen.setCapStyle(Qt::FlatCap);
  if (style == 1) pen.setStyle(Qt::DotLine);
  painter.save();
  painter.setPen(pen);
  const int y = rect.center().y();
  painter.drawLine(rect.left(), y, rect.right(), y);
  painter.restore();
}

void kitDrawPointSample(QPainter& painter, const QRect& rect, const QColor& colour, int radius) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(colour);
  painter.setBrush(colour);
  painter.drawEllipse(QPointF(rect.center()) + QPointF(0.5, 0.5), radius, radius);
  painter.restore();
}

void kitDrawPatternSample(QPainter& painter, const QRect& rect, int pattern, uint32_t colour, bool opaque) {
  const QColor c = kitQColor(colour);
  if (opaque)
    painter.fillRect(rect, pattern == 0 ? QBrush(c) : kitPatternBrush(pattern, Qt::black, c));
  else
    painter.fillRect(rect, kitPatternBrush(pattern, c, Qt::white));
}

QImage kitSymbolImage(int symbol, int height, const QColor& colour) {
  const drGlyphBitmap glyph = drLayerFontGlyph(std::clamp(symbol, 0, kSymbolGlyphs - 1), height);
  QImage image(std::max(glyph.width, 1), std::max(glyph.height, 1), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int row = 0; row < glyph.height; ++row)
    for (int x = 0; x < glyph.width; ++x)
      if (glyph.pixel(x, row)) image.setPixelColor(x, glyph.height - 1 - row, colour);
  return image;
}

void kitDrawSymbolSample(QPainter& painter, const QRect& rect, int symbol, const QColor& colour) {
  const QImage image = kitSymbolImage(symbol, kSampleSymbolHeight, colour);
  painter.drawImage(rect.center().x() - image.width() / 2, rect.center().y() - image.height() / 2, image);
}

QFont kitQFont(const drFont& font) {
  QFont q(QString::fromStdString(font.faceName.empty() ? drDefaultFont().faceName : font.faceName));
  const int height = font.height != 0 ? font.height : drDefaultFont().height;
  if (height != 0) q.setPixelSize(std::abs(height));
  if (font.weight > 0) q.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
  q.setItalic(font.italic != 0);
  q.setUnderline(font.underline != 0);
  q.setStrikeOut(font.strikeOut != 0);
  return q;
}

QFont kitQFontOfHandle(FontHandle handle) {
  const drFont* font = drGetFont(handle);
  return kitQFont(font ? *font : drDefaultFont());
}

drFont kitFontRecord(const QFont& font) {
  drFont record = drDefaultFont();
  record.faceName = font.family().left(31).toStdString();
  const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  record.height = -pixels;
  record.width = 0;
  record.weight = font.weight();
  record.italic = font.italic() ? 1 : 0;
  record.underline = font.underline() ? 1 : 0;
  record.strikeOut = font.strikeOut() ? 1 : 0;
  return record;
}
