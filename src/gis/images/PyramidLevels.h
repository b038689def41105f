#pragma once
// The pixels of a pyramid level: 24-bit blue-green-red rows, each padded to a multiple of four bytes,
// top row first, and the halving that makes each level from the one before.
#include <cstddef>
#include <vector>

#include "gis/images/RasterLibrary.h"

struct imLevelPixels {
  int width = 0, height = 0;
  std::size_t stride = 0;
  std::vector<unsigned char> bytes;

  // All bytes white.
  void Resize(int width, int height);
  unsigned char* Pixel(int column, int row) { return bytes.data() + row * stride + column * 3; }
  const unsigned char* Pixel(int column, int row) const { return bytes.data() + row * stride + column * 3; }
};

// The drawn pixels as a level (no image where alpha is 0 stays white).
imLevelPixels imLevelFromBitmap(const GMBitmap& bitmap);
GMBitmap imBitmapFromLevel(const imLevelPixels& level);
// Half the size (truncated, at least 1); each pixel the integer mean of the 2 x 2 block at twice its
// position, the block clamped to the previous level at an odd last column or row.
imLevelPixels imHalveLevel(const imLevelPixels& previous);
