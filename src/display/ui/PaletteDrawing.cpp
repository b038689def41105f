/*
 * Paints with QPainter in one-pixel lines, setting the pen afresh for each row of the grey
 * backdrop and each column of the palette colours.
 */
#include "display/ui/PaletteDrawing.h"

#include <QPainter>

#include "display/Palettes.h"
#include "wingui/draw/PaletteColor.h"

namespace {

QColor qtColor(const drColor& c) { return QColor(c.red, c.green, c.blue); }

}  // namespace

void dpDrawGreyGradient(QPainter& painter, int width, int height) {
  for (int y = 0; y < height; ++y) {
    const int grey = 100 + 155 * y / height;
    painter.setPen(QColor(grey, grey, grey));
    painter.drawLine(0, y, width, y);
  }
}

void dpDrawPaletteMark(QPainter& painter, int x, int top, int bottom, const drColor& color) {
  painter.fillRect(x - 1, top, 3, bottom - top, qtColor(color));
}

void dpDrawPaletteColumns(QPainter& painter, const paletterec& palette, double low, double high, int width, int height) {
  // At zero width the loop would still run for x = 0 and divide by zero.
  if (width <= 0) return;
  // Runs to width inclusive so that the last column falls on high: for 0 to 50 over width 100,
  // column 50 shows 25 and column 100 shows 50.
  for (int x = 0; x <= width; ++x) {
    const double v = low + (high - low) * x / width;
    painter.setPen(qtColor(drPaletteColorAt(palette.values, palette.colors, v)));
    painter.drawLine(x, 0, x, height);
  }
}
