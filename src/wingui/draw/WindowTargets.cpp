/*
 * Runs drawing and copying on a chosen window or canvas by making it current for a moment inside a
 * call on the UI thread. TargetWindowScope does the switch and puts the earlier target back when
 * the lambda ends, on early returns too. Stretching goes through memory: the target's picture is
 * copied out, changed there, and written back whole. Lambdas fill locals by reference, which
 * relies on the calling thread waiting for them.
 */
#include "wingui/draw/WindowTargets.h"

#include <algorithm>

#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// Makes (number, item) current for its life and puts the window that was current back after.
class TargetWindowScope {
 public:
  // The initialisers record the current target before the body switches away from it; later they
  // would record the new one.
  TargetWindowScope(int number, int item)
      : record_(drState().current), number_(drState().currentNumber), item_(drState().currentItem) {
    entered_ = drSetCurrentGraphicsWindow(number, item) == 0;
  }
  ~TargetWindowScope() {
    // After a failed switch there is nothing to put back.
    if (!entered_) return;
    // A window known by number or item is restored through those, a bare drawing record through
    // its pointer, and with neither the pair (-1, -1) is set.
    if (number_ != -1 || item_ != -1)
      drSetCurrentGraphicsWindow(number_, item_);
    else if (record_)
      drSetCurrentDrawingRecord(record_);
    else
      drSetCurrentGraphicsWindow(-1, -1);
  }
  bool entered() const { return entered_; }

 private:
  drDrawingRecord* record_;
  int number_, item_;
  bool entered_ = false;
};

}  // namespace

int drFillCanvas(int number, int item, const drColor& color) {
  return ouCallInGuiThread([&] {
    TargetWindowScope target(number, item);
    if (!target.entered()) return 1;
    int width = 0, height = 0;
    drGetWindowSize(&width, &height);
    // Screen projection makes the rectangle's coordinates pixels, so 0, 0, width, height covers
    // the canvas. World projection is set afterwards, whatever was set before.
    drSetProjectionMode(kProjectScreen);
    drSetColor(color);
    drFillRectangle(0, 0, width, height);
    // Flushed while the target is still current, before the scope switches back.
    drFlush();
    drSetProjectionMode(kProjectWorld);
    return 0;
  });
}

std::optional<drBitmap> drCreateMemoryCopy(int number, int item) {
  std::optional<drBitmap> copy;
  ouRunInGuiThread([&] {
    TargetWindowScope target(number, item);
    if (!target.entered()) return;
    int width = 0, height = 0;
    const std::vector<uint32_t> pixels = drGetWindowImage(&width, &height);
    // An empty picture leaves the result without a value, so callers need no second test for
    // missing pixels.
    if (!pixels.empty()) copy = drBitmapFromPixels(pixels, width, height);
  });
  return copy;
}

std::optional<drBitmap> drCopyWindowImage(int number) {
  if (number == -1) return std::nullopt;
  return drCreateMemoryCopy(number, -1);
}

int drPutWindowPicture(int number, int item, const std::vector<uint32_t>& rows, int width, int height) {
  return ouCallInGuiThread([&] {
    TargetWindowScope target(number, item);
    if (!target.entered()) return 1;
    int windowWidth = 0, windowHeight = 0;
    drGetWindowSize(&windowWidth, &windowHeight);
    // An exact match is required: rows of another width would be cut at the wrong places.
    if (windowWidth != width || windowHeight != height ||
        rows.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
      return 1;
    drSetWindowImage(rows, width, height);
    return 0;
  });
}

int drStretchIntoWindow(const drBitmap& bitmap, int number, int item, drPixelRect source, drPixelRect destination) {
  // The existing picture is the starting point, so pixels outside the destination keep their look
  // when the whole is written back.
  std::optional<drBitmap> picture = drCreateMemoryCopy(number, item);
  if (!picture || source.width <= 0 || source.height <= 0) return 1;
  // Both loops are clipped to the picture. An empty destination gives no iterations, so the
  // divisions below do not meet a zero width or height.
  for (int y = std::max(0, destination.top); y < std::min(picture->height, destination.top + destination.height); ++y)
    for (int x = std::max(0, destination.left); x < std::min(picture->width, destination.left + destination.width);
         ++x) {
      // Multiplying before dividing keeps the fraction. A source 2 wide at 0 stretched to 4 at
      // left 10 takes column 0 for x 10 and 11, and column 1 for 12 and 13.
      const int fx = source.left + (x - destination.left) * source.width / destination.width;
      const int fy = source.top + (y - destination.top) * source.height / destination.height;
      // The source rectangle may reach beyond the bitmap; such pixels keep the old picture.
      if (fx < 0 || fy < 0 || fx >= bitmap.width || fy >= bitmap.height) continue;
      picture->pixels[static_cast<size_t>(y) * picture->width + x] =
          bitmap.pixels[static_cast<size_t>(fy) * bitmap.width + fx];
    }
  // The picture is in screen order; the swap back to colour-record order is the same swap.
  const drBitmap rows = drBitmapFromPixels(picture->pixels, picture->width, picture->height);
  // Copy and write are separate calls on the UI thread, so if the window's size changes in
  // between, the size test there makes this return 1.
  return drPutWindowPicture(number, item, rows.pixels, rows.width, rows.height);
}

int drShowMemoryImage(const drBitmap& bitmap, int number, int item) {
  int width = 0, height = 0;
  // The size is read in a call of its own, since it is needed as the destination before the
  // stretch starts.
  if (ouCallInGuiThread([&] {
        TargetWindowScope target(number, item);
        if (target.entered()) drGetWindowSize(&width, &height);
        return target.entered() ? 0 : 1;
      }) != 0)
    return 1;
  return drStretchIntoWindow(bitmap, number, item, {0, 0, bitmap.width, bitmap.height}, {0, 0, width, height});
}

int drGetImagePixels(int number, int item, int* paletteSize, std::vector<uint16_t>* palette, int* width, int* height,
                     std::vector<unsigned char>* pixels) {
  std::optional<drBitmap> picture;
  // The current window is read directly, without a switch of target, and item plays no part.
  if (number == -1) {
    ouRunInGuiThread([&picture] {
      int w = 0, h = 0;
      const std::vector<uint32_t> rows = drGetWindowImage(&w, &h);
      if (!rows.empty()) picture = drBitmapFromPixels(rows, w, h);
    });
  } else {
    picture = drCreateMemoryCopy(number, item);
  }
  // On failure the output arguments are left untouched.
  if (!picture) return 1;
  constexpr size_t kHeaderBytes = 40, kPixelBytes = 3;
  const std::vector<unsigned char> dib = drBitmapToDIB(*picture, 24, false);
  const size_t rowBytes = static_cast<size_t>(drDIBRowBytes(picture->width, 24));
  const size_t packedRow = static_cast<size_t>(picture->width) * kPixelBytes;
  pixels->clear();
  pixels->reserve(packedRow * static_cast<size_t>(picture->height));
  for (int row = 0; row < picture->height; ++row) {
    // Skips the header and the padding of earlier rows. At width 5 a stored row takes 16 bytes, of
    // which the first 15 are copied.
    const auto start = dib.begin() + static_cast<std::ptrdiff_t>(kHeaderBytes + static_cast<size_t>(row) * rowBytes);
    pixels->insert(pixels->end(), start, start + static_cast<std::ptrdiff_t>(packedRow));
  }
  *paletteSize = 0;
  palette->clear();
  *width = picture->width;
  *height = picture->height;
  return 0;
}
