/*
 * Moves pictures between the current OpenGL window, top-down 32-bit rows and the padded byte
 * layouts of OpenGL and device-independent bitmaps. OpenGL counts rows from the bottom, so reading
 * and writing a window both flip the rows. Window rows carry red in the low byte while a drBitmap
 * carries blue there, and drBitmapFromPixels swaps the two. The dither routines work apart from
 * this on one shared running error, so their results depend on the order in which pixels are
 * passed.
 */
#include "wingui/draw/WindowImage.h"

#include <GL/gl.h>

#include <algorithm>

#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Primitive.h"

namespace {

// Green and the fourth byte stay while the outer two trade places: 0x00112233 becomes 0x00332211.
// Applying it twice gives the first value back.
uint32_t swapRedBlue(uint32_t p) { return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu); }

// Shifting instead of copying memory gives the low byte first on any host: 40 in four bytes is 28
// 00 00 00 in hexadecimal.
void putLittleEndian(std::vector<unsigned char>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

struct Dither {
  // The starting errors are half of the starting step, the state drResetDither would produce.
  int step = 64;
  int error[3] = {32, 32, 32};
};
Dither dither;

}  // namespace

std::vector<uint32_t> drGetWindowImage(int* width, int* height) {
  drDrawingRecord* record = drCurrentGLRecord();
  if (!record || record->width <= 0 || record->height <= 0) return {};
  // OpenGL rejects a pixel read between glBegin and glEnd, so an open primitive has to be ended
  // first.
  drClosePrimitive();
  drRetakeCurrentContext();
  const int w = record->width, h = record->height;
  std::vector<uint32_t> bottomUp(static_cast<size_t>(w) * h);
  // Rows of four-byte pixels are already multiples of 4, so OpenGL adds no padding. An alignment
  // of 8 would pad odd widths and write past the end of the vector.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint32_t> rows(bottomUp.size());
  // Row y comes from row h - 1 - y, and the mask clears the alpha that OpenGL returned in the
  // fourth byte.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) rows[static_cast<size_t>(y) * w + x] = bottomUp[static_cast<size_t>(h - 1 - y) * w + x] & 0x00FFFFFFu;
  *width = w;
  *height = h;
  return rows;
}

void drSetWindowImage(const std::vector<uint32_t>& rows, int width, int height) {
  drDrawingRecord* record = drCurrentGLRecord();
  if (!record || rows.size() < static_cast<size_t>(width) * height) return;
  drClosePrimitive();
  drRetakeCurrentContext();
  std::vector<uint32_t> bottomUp(rows.size());
  for (int y = 0; y < height; ++y)
    std::copy_n(rows.begin() + static_cast<long>(y) * width, width, bottomUp.begin() + static_cast<long>(height - 1 - y) * width);
  // The attribute stack brings back the depth test and raster position; the two matrices are not
  // on it and need their own push and pop.
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glDisable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // With both matrices at identity, (-1, -1) is the lower-left corner of the viewport whatever the
  // view is.
  glRasterPos2d(-1.0, -1.0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glDrawPixels(width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}

drBitmap drBitmapFromPixels(const std::vector<uint32_t>& pixels, int width, int height) {
  drBitmap bitmap{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  // Missing pixels stay 0 and surplus ones are ignored.
  for (size_t i = 0; i < bitmap.pixels.size() && i < pixels.size(); ++i) bitmap.pixels[i] = swapRedBlue(pixels[i]);
  return bitmap;
}

std::vector<unsigned char> drBitmapToPixels(const drBitmap& bitmap, int alignment, int alphaKind, int alpha) {
  if (alignment != 1 && alignment != 2 && alignment != 4 && alignment != 8) return {};
  const int channels = alphaKind ? 4 : 3;
  // Rounds up to the alignment: 5 pixels of 3 bytes are 15 bytes, which become 16 at alignment 4.
  // The padding keeps the zeros the vector was filled with.
  const int rowBytes = (bitmap.width * channels + alignment - 1) / alignment * alignment;
  std::vector<unsigned char> out(static_cast<size_t>(rowBytes) * bitmap.height, 0);
  for (int row = 0; row < bitmap.height; ++row) {
    unsigned char* dst = out.data() + static_cast<size_t>(row) * rowBytes;
    const uint32_t* src = bitmap.pixels.data() + static_cast<size_t>(bitmap.height - 1 - row) * bitmap.width;
    for (int x = 0; x < bitmap.width; ++x) {
      const unsigned char r = (src[x] >> 16) & 0xFF, g = (src[x] >> 8) & 0xFF, b = src[x] & 0xFF;
      *dst++ = r;
      *dst++ = g;
      *dst++ = b;
      // Alpha 1 gives 255. Alpha 0 is handled apart because 256 does not fit in a byte.
      if (alphaKind == 1) *dst++ = static_cast<unsigned char>(alpha == 0 ? 0 : 256 - alpha);
      if (alphaKind == 2) *dst++ = static_cast<unsigned char>((r + g + b) / 3);
    }
  }
  return out;
}

// Rounds the bits up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, so 4 words or 16
// bytes.
int drDIBRowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

std::vector<unsigned char> drBitmapToDIB(const drBitmap& bitmap, int bitsPerPixel, bool topDown) {
  if (bitsPerPixel != 24 && bitsPerPixel != 32) return {};
  const int rowBytes = drDIBRowBytes(bitmap.width, bitsPerPixel);
  std::vector<unsigned char> dib;
  dib.reserve(40 + static_cast<size_t>(rowBytes) * bitmap.height);
  // The fields must be written in this order and width, since readers find them by offset;
  // together with the 16 zero bytes they make up the 40 announced here.
  putLittleEndian(dib, 40, 4);
  putLittleEndian(dib, static_cast<uint32_t>(bitmap.width), 4);
  putLittleEndian(dib, static_cast<uint32_t>(topDown ? -bitmap.height : bitmap.height), 4);
  putLittleEndian(dib, 1, 2);
  putLittleEndian(dib, static_cast<uint32_t>(bitsPerPixel), 2);
  putLittleEndian(dib, 0, 4);  // no compression
  putLittleEndian(dib, static_cast<uint32_t>(rowBytes * bitmap.height), 4);
  dib.insert(dib.end(), 16, 0);  // resolution and colour counts
  for (int i = 0; i < bitmap.height; ++i) {
    const int row = topDown ? i : bitmap.height - 1 - i;
    const size_t start = dib.size();
    // The low bytes of 0x00RRGGBB come out as blue, green, red, and at 32 bits the fourth byte
    // follows.
    for (int x = 0; x < bitmap.width; ++x) putLittleEndian(dib, bitmap.pixels[static_cast<size_t>(row) * bitmap.width + x], bitsPerPixel / 8);
    dib.resize(start + rowBytes, 0);
  }
  return dib;
}

// At least 1, because drDitherPixel divides by the step. The running errors stay as they are until
// drResetDither.
void drSetDitherStep(int step) { dither.step = std::max(step, 1); }

void drResetDither() {
  for (int& e : dither.error) e = dither.step / 2;
}

// Rounds each channel down to a multiple of the step and carries the remainder to the next pixel.
// With step 64 and error 32, a channel of 100 sums to 132, gives 128 and leaves 4; the next 100
// sums to 104, gives 64 and leaves 40. The clamp matters at the top: 255 + 32 would give 256.
uint32_t drDitherPixel(uint32_t pixel) {
  uint32_t out = pixel & 0xFF000000u;
  for (int c = 0; c < 3; ++c) {
    const int sum = dither.error[c] + static_cast<int>((pixel >> (8 * c)) & 0xFF);
    dither.error[c] = sum % dither.step;
    out |= static_cast<uint32_t>(std::clamp(sum - dither.error[c], 0, 255)) << (8 * c);
  }
  return out;
}

// The last index is included, so a row of n pixels ends at n - 1; nothing happens when last is
// below first.
void drDitherRow(uint32_t* pixels, int first, int last) {
  for (int i = first; i <= last; ++i) pixels[i] = drDitherPixel(pixels[i]);
}
