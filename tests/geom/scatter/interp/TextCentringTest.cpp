/*
 * Checks where a text's rectangle and its baseline anchor fall when centred on a pixel, for an
 * odd, an even and an empty size.
 */
#include <gtest/gtest.h>

#include "geom/scatter/interp/TextCentring.h"

namespace {

TEST(TextCentring, HalfTheWidthRoundsTowardZeroAndHalfTheHeightAwayFromZero) {
  struct Case {
    int width, ascent, descent;
    int left, right, top, baseline, bottom;
  };
  // Centred on (100, 50): an odd width reaches one pixel further right than left.
  for (const Case& c : {Case{7, 8, 3, 97, 104, 44, 52, 55}, Case{8, 8, 2, 96, 104, 45, 53, 55},
                        Case{0, 0, 0, 100, 100, 50, 50, 50}}) {
    // For width 7, half is 3: left 97, right 97 + 7 = 104. Height 8 + 3 = 11 halves to 6: top 44,
    // baseline 44 + 8 = 52.
    const TextRect rect = inCenteredTextRect(100, 50, c.width, c.ascent, c.descent);
    const IntPoint2d anchor = inCenteredTextAnchor(100, 50, c.width, c.ascent, c.descent);
    EXPECT_EQ(rect.left, c.left) << c.width;
    EXPECT_EQ(rect.right, c.right) << c.width;
    EXPECT_EQ(rect.top, c.top) << c.width;
    EXPECT_EQ(rect.bottom, c.bottom) << c.width;
    EXPECT_EQ(anchor.x, rect.left);
    EXPECT_EQ(anchor.y, c.baseline) << c.width;
  }
}

}  // namespace
