#pragma once
// Finding a colour in a picture of the main graphics window, whose lighting darkens every colour by
// one factor, near the screen point of a world point.
#include <QImage>
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/view/ViewTransform.h"
#include "wingui/draw/Colors.h"

inline QPoint worldOnScreen(double x, double y) {
  double sx, sy;
  maWorldToScreen({x, y, 0.0}, &sx, &sy);
  return {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))};
}

// A pixel shows the colour when its channels are the colour's scaled by the factor of its brightest
// channel.
inline bool showsLitColour(QRgb pixel, const drColor& c) {
  const int want[] = {c.red, c.green, c.blue};
  const int got[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
  const int brightest = std::max({want[0], want[1], want[2]});
  const int seen = std::max({got[0], got[1], got[2]});
  if (brightest == 0 || seen < 40) return false;
  for (int i = 0; i < 3; ++i)
    if (std::abs(got[i] - want[i] * seen / brightest) > 4) return false;
  return true;
}

// Whether a pixel within three of the window point shows the colour.
inline bool litColourNear(const QImage& image, QPoint at, const drColor& colour) {
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx)
      if (image.rect().contains(at + QPoint(dx, dy)) && showsLitColour(image.pixel(at + QPoint(dx, dy)), colour))
        return true;
  return false;
}
