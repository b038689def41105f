/*
 * Copies the bitmap row by row into a QImage that owns its pixels, so the image does not depend on
 * the bitmap afterwards.
 */
#include "wingui/output/ui/BitmapImage.h"

#include <algorithm>
#include <cstddef>

QImage drBitmapImage(const drBitmap& bitmap) {
  // The bitmap's 0x00RRGGBB words are Qt's RGB32 pixels.
  QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
  for (int y = 0; y < bitmap.height; ++y)
    std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width, bitmap.width,
                reinterpret_cast<uint32_t*>(image.scanLine(y)));
  return image;
}
