/*
 * Writes pixels into the current window with glDrawPixels, bypassing the scene's projection.
 * Callers' rows are turned into bottom-up window rows, and copyPixels does the transfer with its
 * state changes pushed and popped. Indexed pictures are looked up in the palette and go row by row
 * through drPutPixelRow, which dithers on displays with few colours.
 */
#include "wingui/draw/RasterOutput.h"

// Must precede the OpenGL headers, which declare glWindowPos2i only when it is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "wingui/draw/DisplayPalette.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/WindowImage.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// Prepares the record for a pixel copy: glDrawPixels is an error inside an open block, so that is
// closed before the context is retaken. Null means there is nowhere to draw.
drDrawingRecord* targetRecord() {
  drDrawingRecord* record = drCurrentGLRecord();
  if (!record) return nullptr;
  drClosePrimitive();
  drRetakeCurrentContext();
  return record;
}

// Copies rows (bottom row first) to window coordinates with a bottom-left origin, as a plain copy:
// no depth test, texture, blending or XOR mode of the scene applies to it. The fourth byte means
// nothing on the screen; pixels land opaque so that surfaces with an alpha channel show them.
void copyPixels(int left, int bottom, int width, int height, std::vector<uint32_t> bottomUp) {
  for (uint32_t& p : bottomUp) p |= 0xFF000000u;
  // The current bit also covers the raster position, so the glWindowPos2i below is undone by the
  // pop.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  for (GLenum cap : {GL_DEPTH_TEST, GL_TEXTURE_1D, GL_TEXTURE_2D, GL_BLEND, GL_COLOR_LOGIC_OP, GL_FOG})
    glDisable(cap);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // Window positions are not clipped as a projected raster position would be.
  glWindowPos2i(left, bottom);
  glDrawPixels(width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glPopClientAttrib();
  glPopAttrib();
}

// A 5-6-5 display has 16 bits and does not count, 5-5-5 with 15 does. The starting values stand
// for 24 bits should a query leave them unset.
bool fewColors() {
  GLint red = 8, green = 8, blue = 8;
  glGetIntegerv(GL_RED_BITS, &red);
  glGetIntegerv(GL_GREEN_BITS, &green);
  glGetIntegerv(GL_BLUE_BITS, &blue);
  return red + green + blue < 16;
}

}  // namespace

int drSetPixel(int x, int y, const drColor& color) {
  drDrawingRecord* record = targetRecord();
  if (!record) return 1;
  // Red goes in the lowest byte: red 1, green 2, blue 3 make 0x030201.
  const uint32_t pixel = color.red | color.green << 8 | color.blue << 16;
  copyPixels(x, record->height - 1 - y, 1, 1, {pixel});
  return 0;
}

int drPutPixelBlock(int x, int y, int width, int height, const uint32_t* pixels) {
  drDrawingRecord* record = targetRecord();
  if (!record) return 1;
  if (width <= 0 || height <= 0) return 0;
  std::vector<uint32_t> bottomUp(static_cast<size_t>(width) * height);
  for (int row = 0; row < height; ++row)
    std::copy_n(pixels + static_cast<size_t>(row) * width, width,
                bottomUp.begin() + static_cast<long>(height - 1 - row) * width);
  // In a window 600 high, a block 20 high at y = 10 starts at row 570 and its top row lands on
  // 589.
  copyPixels(x, record->height - y - height, width, height, std::move(bottomUp));
  return 0;
}

// The array index is also the x position, so pixels[first] lands at x = first.
int drPutPixelRow(int row, int first, int last, uint32_t* pixels) {
  drDrawingRecord* record = targetRecord();
  if (!record || last < first) return 1;
  if (fewColors()) drDitherRow(pixels, first, last);
  copyPixels(first, row, last - first + 1, 1, std::vector<uint32_t>(pixels + first, pixels + last + 1));
  return 1;
}

int drPutIndexedImage(const std::vector<std::vector<unsigned char>>& rows) {
  // Capturing by reference works because the caller waits for the UI thread to finish.
  ouRunInGuiThread([&rows] {
    drDrawingRecord* record = drCurrentGLRecord();
    if (!record) return;
    const size_t count = std::min(rows.size(), static_cast<size_t>(std::max(0, record->height)));
    for (size_t row = 0; row < count; ++row) {
      // Window row 0 takes the last row of the picture, so a picture taller than the window loses
      // its top rows.
      const std::vector<unsigned char>& indexes = rows[rows.size() - 1 - row];
      const size_t width = std::min(indexes.size(), static_cast<size_t>(std::max(0, record->width)));
      if (width == 0) continue;
      std::vector<uint32_t> pixels(width);
      for (size_t x = 0; x < width; ++x) pixels[x] = drColorToRGB(drGetPaletteEntry(indexes[x]));
      drPutPixelRow(static_cast<int>(row), 0, static_cast<int>(width) - 1, pixels.data());
    }
  });
  return 1;
}
