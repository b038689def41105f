#pragma once
// The pixel side of the drawing layer: the current window's picture read back and written, bitmaps
// in the screen's layout converted to the layouts OpenGL and image files expect, and the error
// diffusion that reduces colours for displays with few of them.
#include <cstddef>
#include <cstdint>
#include <vector>

// A bitmap compatible with the screen: 32 bits per pixel, blue-green-red-unused bytes (0x00RRGGBB
// read as a little-endian word), rows from the top.
struct drBitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// The current window's picture as rows of 32-bit pixels, top row first, each in the colour record's
// byte order (red, green, blue, fourth byte 0). Empty without a current OpenGL window.
std::vector<uint32_t> drGetWindowImage(int* width, int* height);
// Writes such rows back over the current window's picture (rows from the top).
void drSetWindowImage(const std::vector<uint32_t>& rows, int width, int height);

// A bitmap of width x height from pixels in the colour record's order (red and blue swapped into
// the screen's order).
drBitmap drBitmapFromPixels(const std::vector<uint32_t>& pixels, int width, int height);
// The bitmap as rows from the bottom up, red-green-blue bytes, or four bytes per pixel when alphaKind
// is not 0 (1: 256 minus the transparency alpha, 0 for alpha 0; 2: the mean of the three channels),
// each row padded to the alignment. Empty for an alignment other than 1, 2, 4 or 8.
std::vector<unsigned char> drBitmapToPixels(const drBitmap& bitmap, int alignment, int alphaKind, int alpha = 0);
// A device-independent bitmap: the 40-byte header (little-endian; height negative when top-down),
// then rows padded to whole 32-bit words. 24 and 32 bits per pixel; empty for any other count.
std::vector<unsigned char> drBitmapToDIB(const drBitmap& bitmap, int bitsPerPixel, bool topDown);
// Bytes of one row of a bitmap with 32-bit aligned rows.
int drDIBRowBytes(int width, int bitsPerPixel);

// Error diffusion in steps of the display's colour quantum, one running error per channel.
void drSetDitherStep(int step);
// The next pixel starts with every channel's error at half a step.
void drResetDither();
// A pixel in the colour record's order; the fourth byte is kept.
uint32_t drDitherPixel(uint32_t pixel);
void drDitherRow(uint32_t* pixels, int first, int last);
