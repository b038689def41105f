/*
 * Checks error-diffusion dithering and the row padding of exported bitmaps. The dither step and
 * the carried error live outside the tests, so the first test sets both before it reads a pixel.
 */
#include <gtest/gtest.h>

#include "wingui/draw/WindowImage.h"

namespace {

TEST(Dither, CarriesTheErrorFromPixelToPixel) {
  drSetDitherStep(64);
  drResetDither();
  // 100 + 32 = 132: 128 out, 4 carried; then 100 + 4 = 104: 64 out, 40 carried.
  EXPECT_EQ(drDitherPixel(100) & 0xFF, 128u);
  EXPECT_EQ(drDitherPixel(100) & 0xFF, 64u);
  // Without this second reset the row would start from the 40 just carried instead of 32.
  drResetDither();
  uint32_t row[2] = {0xAA0000FFu, 0x00000000u};
  drDitherRow(row, 0, 1);
  EXPECT_EQ(row[0], 0xAA0000FFu) << "255 + 32 is clamped to 255; the fourth byte stays";
  EXPECT_EQ(row[1] & 0xFF, 0u);
}

TEST(BitmapLayout, RowsArePaddedToTheirAlignment) {
  const drBitmap bitmap{10, 2, std::vector<uint32_t>(20, 0x00102030u)};
  EXPECT_EQ(drDIBRowBytes(10, 24), 32);
  EXPECT_EQ(drBitmapToDIB(bitmap, 24, true).size(), 40u + 64u);
  EXPECT_TRUE(drBitmapToDIB(bitmap, 8, true).empty());
  struct Case {
    int alignment, alphaKind;
    // Ten pixels need 30 bytes for kind 0 and 40 for kinds 1 and 2; padding then lifts 30 to 32 at
    // alignment 4 or 8.
    size_t rowBytes;
  } cases[] = {{1, 0, 30}, {2, 0, 30}, {4, 0, 32}, {8, 0, 32}, {8, 1, 40}, {4, 2, 40}};
  for (const Case& c : cases)
    EXPECT_EQ(drBitmapToPixels(bitmap, c.alignment, c.alphaKind).size(), 2 * c.rowBytes) << c.alignment;
  const std::vector<unsigned char> withAlpha = drBitmapToPixels(bitmap, 1, 2);
  EXPECT_EQ(withAlpha[0], 0x10);
  EXPECT_EQ(withAlpha[3], (0x10 + 0x20 + 0x30) / 3);
}

}  // namespace
