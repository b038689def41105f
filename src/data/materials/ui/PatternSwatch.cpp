/*
 * Fills a pixmap of the label's current size with a pattern brush and gives it to the label, so
 * the picture fits the size at the time of the call.
 */
#include "data/materials/ui/PatternSwatch.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "uikit/ui/StyleSamples.h"
#include "wingui/draw/Colors.h"

void mlDrawPatternSwatch(QLabel& control, int pattern, unsigned char red, unsigned char green, unsigned char blue) {
  drColor background;
  drGetStandardColor(0, &background);
  QPixmap swatch(control.size());
  QPainter painter(&swatch);
  painter.fillRect(swatch.rect(), kitPatternBrush(pattern, QColor(red, green, blue),
                                                  QColor(background.red, background.green, background.blue)));
  // Painting has to end before the pixmap is handed over.
  painter.end();
  control.setPixmap(swatch);
  control.repaint();
}
