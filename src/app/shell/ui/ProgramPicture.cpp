/*
 * Paints the picture in a 64 x 64 design space that one scale call maps to the requested pixel
 * size. The icon is painted anew for each size rather than shrunk from one image.
 */
#include "app/shell/ui/ProgramPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QImage programPicture(int size) {
  QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);
  const QRectF block(4, 4, 56, 56);
  QPainterPath outline;
  outline.addRoundedRect(block, 9, 9);
  painter.setClipPath(outline);
  // Sky, then three strata whose boundaries dip to the right.
  painter.fillRect(block, QColor(205, 228, 245));
  const QColor strata[]{{118, 170, 72}, {205, 160, 95}, {160, 105, 60}, {105, 75, 55}};
  const double tops[]{22, 30, 41, 51};
  for (int i = 0; i < 4; ++i) {
    QPainterPath layer;
    // Each layer is filled down to the bottom edge and the next one covers its lower part, so the
    // strata must be painted from the top down.
    layer.moveTo(0, tops[i]);
    layer.cubicTo(22, tops[i] - 4, 42, tops[i] + 5, 64, tops[i] + 1);
    layer.lineTo(64, 64);
    layer.lineTo(0, 64);
    layer.closeSubpath();
    painter.fillPath(layer, strata[i]);
  }
  // The water table: a blue line through the second stratum.
  painter.setPen(QPen(QColor(30, 110, 210), 3.5, Qt::SolidLine, Qt::RoundCap));
  QPainterPath water;
  water.moveTo(2, 36);
  water.cubicTo(20, 32, 40, 40, 62, 35);
  painter.drawPath(water);
  // The outline's pen is centred on the clip path; with the clip still on, the outer half of the
  // stroke would be cut away.
  painter.setClipping(false);
  painter.setPen(QPen(QColor(40, 55, 70), 2.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(outline);
  return picture;
}

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(QPixmap::fromImage(programPicture(size)));
  return icon;
}
