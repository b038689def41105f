/*
 * Turns stored control pictures into Qt images and applies the keyed transparency and checkerboard
 * patterns. The keyed image builds on the plain one; the disabling mask is laid over a finished
 * image in place.
 */
#include "wingui/legacy/ui/ControlPictures.h"

#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/ControlLooks.h"

QImage wnPictureImage(const ControlPicture& picture) {
  const auto* data = reinterpret_cast<const uchar*>(picture.pixels.data());
  // QImage only wraps the given buffer, so the copy lets the result outlive the picture. Rows are
  // packed, four bytes a pixel.
  return QImage(data, picture.width, picture.height, picture.width * 4, QImage::Format_RGB32).copy();
}

QImage wnKeyedPictureImage(const ControlPicture& picture) {
  // The format needs an alpha channel for a pixel of 0 to be transparent.
  QImage image = wnPictureImage(picture).convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return image;
  const QRgb key = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (row[x] == key) row[x] = 0;
  }
  return image;
}

void wnBlendDisableMask(QImage& image, const QRect& area) {
  const QRect clipped = area & image.rect();
  if (clipped.isEmpty()) return;
  image = image.convertToFormat(QImage::Format_RGB32);
  auto* first = reinterpret_cast<std::uint32_t*>(image.scanLine(clipped.top())) + clipped.left();
  const int stride = int(image.bytesPerLine() / 4);
  // The parity of the clipped corner keeps the pattern aligned with the image: corner (3, 2) gives
  // 1, (2, 2) gives 0.
  wnBlendDisableMask(first, clipped.width(), clipped.height(), stride, (clipped.left() + clipped.top()) & 1);
}

QBrush wnLatchedFaceBrush() {
  QImage pattern(2, 2, QImage::Format_RGB32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) pattern.setPixel(x, y, ((x + y) & 1) ? 0xFFFFFFu : 0xC0C0C0u);
  return QBrush(pattern);
}
