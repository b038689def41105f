#pragma once
// Whether a widget, drawn into an image, shows anything but the colour of its top-left pixel.
#include <QImage>
#include <QWidget>

inline bool drawsMoreThanItsBackground(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != image.pixel(0, 0)) return true;
  return false;
}
