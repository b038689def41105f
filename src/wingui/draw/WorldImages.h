#pragma once
// Pictures placed at world points of the current OpenGL window, drawn in their own pixel size.
#include <cstdint>
#include <vector>

#include "wingui/draw/Colors.h"
#include "wingui/draw/WindowImage.h"

// Draws the bitmap with its lower-left corner at the world point (z magnified, rotation centre
// subtracted); with transparency on its pixels carry the transparency's alpha. 0, or 1 without a
// current OpenGL window or for a bitmap without its pixels. Runs on the UI thread.
int drImage3D(double x, double y, double z, const drBitmap& bitmap);
// Draws the bitmap like drImage3D with every pixel of the key colour left out, so that what is
// beneath shows through. 0, or 1 without a current OpenGL window or for a bitmap without its pixels.
int drDrawTransparentBitmap(double x, double y, double z, const drBitmap& bitmap, drColor key);
// A bitmap from pixels in the colour record's order stored column by column (the first column
// from the top, then the next). Empty when the pixels are fewer than width x height.
drBitmap drBitmapFromColumns(const std::vector<uint32_t>& pixels, int width, int height);
// Draws pixels (rows from the top, red, green, blue and alpha bytes) stretched over the world rectangle
// at height z; pixels of alpha 0 leave what is beneath. 0, or 1 without a current OpenGL window or for
// fewer pixels than width x height. Runs on the UI thread.
int drImageOverWorldRect(double minX, double minY, double maxX, double maxY, double z, int width, int height,
                         const std::vector<unsigned char>& rgba);
