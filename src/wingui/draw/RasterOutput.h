#pragma once
// Pixels, rows and blocks of pixels put straight into the current window's picture, over whatever
// is drawn there, in the colour record's byte order (red, green, blue, fourth byte).
#include <cstdint>
#include <vector>

#include "wingui/draw/Colors.h"

// One pixel at (x, y), top-left origin. 0, or 1 without a current window.
int drSetPixel(int x, int y, const drColor& color);
// width x height pixels, rows from the top, with their top-left corner at (x, y). 0, or 1 without a
// current window.
int drPutPixelBlock(int x, int y, int width, int height, const uint32_t* pixels);
// Pixels first..last of the array into the window row counted from the bottom (0 the lowest), from
// x = first. On displays of fewer than 16 colour bits the pixels are dithered in place first.
// Returns 1.
int drPutPixelRow(int row, int first, int last, uint32_t* pixels);
// A picture of palette indexes (one byte per pixel, rows from the top) in the layer's palette
// colours: the last row goes to the window's lowest row, the one before above it, up to the
// window's height; each row gives at most the window's width pixels from x = 0. Runs on the UI
// thread, called from either. Returns 1.
int drPutIndexedImage(const std::vector<std::vector<unsigned char>>& rows);
