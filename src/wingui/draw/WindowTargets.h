#pragma once
// Drawing into, and copying from, a named graphics window or canvas control while the current
// window stays current. Both run on the UI thread; called elsewhere they wait there.
#include <cstdint>
#include <optional>
#include <vector>

#include "wingui/draw/Colors.h"
#include "wingui/draw/WindowImage.h"

// Fills the whole canvas (number, item) with the colour (which becomes the drawing colour) and
// shows it. 0, or 1 when there is no such window or canvas.
int drFillCanvas(int number, int item, const drColor& color);
// A copy of the picture of the window (item -1) or canvas; none when there is no such window or
// it has no picture.
std::optional<drBitmap> drCreateMemoryCopy(int number, int item);
// A copy of graphics window number's own picture; none for number -1 or a missing window.
std::optional<drBitmap> drCopyWindowImage(int number);
// Writes rows (colour-record order, top row first, the size of the window's picture) over the
// picture of the window (item -1) or canvas. 0, or 1 when there is no such window or the size differs.
int drPutWindowPicture(int number, int item, const std::vector<uint32_t>& rows, int width, int height);

struct drPixelRect {
  int left, top, width, height;
};
// Stretches (nearest pixel) the source rectangle of the bitmap into the destination rectangle of
// the picture of the window (item -1) or canvas; pixels outside either are left out. 0, or 1 when
// there is no such window or the source is empty.
int drStretchIntoWindow(const drBitmap& bitmap, int number, int item, drPixelRect source, drPixelRect destination);
// Stretches the whole bitmap over the window's or canvas's picture; 0, or 1 without a window.
int drShowMemoryImage(const drBitmap& bitmap, int number, int item);

// The picture of the window (item -1) or canvas, number -1 the current window, as 24-bit pixels:
// width x height x 3 bytes, blue-green-red, the bottom row first (a device-independent bitmap's
// rows without their padding). A true-colour display has no palette: its size is 0 and the list
// empty. 0, or 1 when there is no such window or picture.
int drGetImagePixels(int number, int item, int* paletteSize, std::vector<uint16_t>* palette, int* width, int* height,
                     std::vector<unsigned char>* pixels);
