/*
 * Keeps images in one map by id; the button variant recolours a copy on each call, so a changed
 * palette shows at the next load.
 */
#include "uikit/ui/KitBitmaps.h"

#include <QPalette>
#include <map>

namespace {

// Built on first use, so bitmaps can be added even while other files' statics are being
// initialised.
std::map<int, QImage>& bitmaps() {
  static std::map<int, QImage> store;
  return store;
}

}  // namespace

void kitAddBitmap(int id, const QImage& image) { bitmaps()[id] = image; }

QImage kitLoadBitmap(int id) {
  const auto found = bitmaps().find(id);
  return found == bitmaps().end() ? QImage() : found->second;
}

QImage kitLoadButtonBitmap(int id, const QPalette& palette) {
  QImage image = kitLoadBitmap(id);
  if (image.isNull()) return image;
  // In this format every pixel is an opaque QRgb, so it compares equal to the qRgb keys below.
  image = image.convertToFormat(QImage::Format_RGB32);
  const std::map<QRgb, QRgb> shades{{qRgb(223, 223, 223), palette.color(QPalette::Light).rgb()},
                                    {qRgb(192, 192, 192), palette.color(QPalette::Button).rgb()},
                                    {qRgb(128, 128, 128), palette.color(QPalette::Dark).rgb()}};
  for (int y = 0; y < image.height(); ++y) {
    // scanLine detaches the image from the stored one, which keeps its greys.
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (const auto shade = shades.find(row[x]); shade != shades.end()) row[x] = shade->second;
  }
  return image;
}
