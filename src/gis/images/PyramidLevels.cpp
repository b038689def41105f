/*
 * Converts drawn bitmaps to padded three-byte levels and back, and shrinks a level by averaging. A
 * level from imLevelFromBitmap can be passed to imHalveLevel, each result feeding the next call,
 * and turned back by imBitmapFromLevel. Resize must come before pixels are addressed, since it
 * sets the stride that Pixel uses.
 */
#include "gis/images/PyramidLevels.h"

#include <algorithm>

void imLevelPixels::Resize(int w, int h) {
  width = w, height = h;
  // Rounds the row length up to a multiple of four: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4 =
  // 16.
  stride = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
  bytes.assign(stride * static_cast<std::size_t>(h), 255);
}

imLevelPixels imLevelFromBitmap(const GMBitmap& bitmap) {
  imLevelPixels level;
  level.Resize(bitmap.width, bitmap.height);
  for (int row = 0; row < bitmap.height; ++row) {
    const unsigned char* in = bitmap.rgba.data() + static_cast<std::size_t>(row) * bitmap.width * 4;
    unsigned char* out = level.Pixel(0, row);
    for (int column = 0; column < bitmap.width; ++column, in += 4, out += 3)
      if (in[3]) out[0] = in[2], out[1] = in[1], out[2] = in[0];
  }
  return level;
}

GMBitmap imBitmapFromLevel(const imLevelPixels& level) {
  GMBitmap bitmap;
  bitmap.width = level.width, bitmap.height = level.height;
  bitmap.rgba.resize(static_cast<std::size_t>(level.width) * level.height * 4);
  unsigned char* out = bitmap.rgba.data();
  for (int row = 0; row < level.height; ++row) {
    const unsigned char* in = level.Pixel(0, row);
    for (int column = 0; column < level.width; ++column, in += 3, out += 4)
      out[0] = in[2], out[1] = in[1], out[2] = in[0], out[3] = 255;
  }
  return bitmap;
}

imLevelPixels imHalveLevel(const imLevelPixels& previous) {
  imLevelPixels level;
  level.Resize(std::max(1, previous.width / 2), std::max(1, previous.height / 2));
  const int lastColumn = previous.width - 1, lastRow = previous.height - 1;
  for (int y = 0; y < level.height; ++y) {
    // The limits act only when a side is one pixel long and its block would reach past it; a width
    // of 5 gives 2 columns that read columns 0 to 3.
    const int r0 = std::min(2 * y, lastRow), r1 = std::min(2 * y + 1, lastRow);
    unsigned char* out = level.Pixel(0, y);
    for (int x = 0; x < level.width; ++x, out += 3) {
      const int c0 = std::min(2 * x, lastColumn), c1 = std::min(2 * x + 1, lastColumn);
      const unsigned char *a = previous.Pixel(c0, r0), *b = previous.Pixel(c1, r0), *c = previous.Pixel(c0, r1),
                          *d = previous.Pixel(c1, r1);
      for (int k = 0; k < 3; ++k) out[k] = static_cast<unsigned char>((a[k] + b[k] + c[k] + d[k]) >> 2);
    }
  }
  return level;
}
