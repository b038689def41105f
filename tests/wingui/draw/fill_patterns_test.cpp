/*
 * Checks the built-in fill patterns and the two forms derived from them, the 32 by 32 stipple and
 * the brush tile. The fixture loads the bitmaps into the shared pattern table before each test and
 * empties it afterwards; pattern numbers start at 1, and numbers outside the table have no bitmap.
 */
#include <gtest/gtest.h>

#include <set>

#include "wingui/draw/FillPatterns.h"
#include "wingui/draw/PensAndPatterns.h"

namespace {

class FillPatternsTest : public ::testing::Test {
 protected:
  void SetUp() override { drLoadFillPatterns(); }
  void TearDown() override { drClearPatternBitmaps(); }
};

TEST_F(FillPatternsTest, EveryPatternIsLoadedDistinctAndShowsBothInkAndPaper) {
  std::set<drPatternBitmap> seen;
  for (int pattern = 1; pattern <= kFillPatternCount; ++pattern) {
    const drPatternBitmap* bitmap = drGetPatternBitmap(pattern);
    ASSERT_NE(bitmap, nullptr) << pattern;
    int black = 0;
    for (uint16_t row : *bitmap) black += __builtin_popcount(row);
    EXPECT_GT(black, 0) << pattern;
    // A 16 by 16 bitmap has 256 pixels, so this bound and the one above rule out a blank and a
    // solid pattern.
    EXPECT_LT(black, 256) << pattern;
    // insert reports false in second when an equal bitmap is already in the set.
    EXPECT_TRUE(seen.insert(*bitmap).second) << "pattern " << pattern << " repeats another";
  }
  // Pattern n is bitmap n - 1; the last one is the fine checkerboard.
  EXPECT_EQ(*drGetPatternBitmap(19), drFillPatternBitmaps()[18]);
  EXPECT_EQ((*drGetPatternBitmap(19))[0], 0xAAAA);
  EXPECT_EQ(drGetPatternBitmap(0), nullptr);
  EXPECT_EQ(drGetPatternBitmap(20), nullptr);
}

TEST_F(FillPatternsTest, StippleTilesTheLoadedPattern) {
  // Pattern 1 has black rows 0, 4, 8, 12; stipple rows run from the bottom (row 31) up.
  const auto stipple = drPatternStipple(1);
  for (int out = 0; out < 32; ++out) {
    // The pattern repeats every 4 rows, which divides 16, so the stipple row can be tested without
    // reducing it to a bitmap row: out 3 is row 28, which is black.
    const int row = 31 - out;
    const unsigned char expected = row % 4 == 0 ? 0xFF : 0x00;
    for (int byte = 0; byte < 4; ++byte) EXPECT_EQ(stipple[static_cast<size_t>(out * 4 + byte)], expected) << row;
  }
  drClearPatternBitmaps();
  for (unsigned char b : drPatternStipple(1)) ASSERT_EQ(b, 0xFF) << "no bitmap: solid";
}

TEST_F(FillPatternsTest, PatternBrushPaintsInkInTheColourAndPaperInTheOther) {
  const uint32_t ink = 0x0000FF, paper = 0xFFFFFF;
  const drBrushTile tile = drPatternBrush(2, ink, paper);  // vertical lines every fourth column
  ASSERT_EQ(tile.side, 16);
  ASSERT_EQ(tile.pixels.size(), 256u);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(tile.pixels[static_cast<size_t>(y * 16 + x)], x % 4 == 0 ? ink : paper) << x << "," << y;
  for (int pattern : {0, -1, 20}) {
    const drBrushTile solid = drPatternBrush(pattern, ink, paper);
    // Numbers without a bitmap give a single ink pixel, which tiles to a solid fill.
    EXPECT_EQ(solid.side, 1) << pattern;
    EXPECT_EQ(solid.pixels, std::vector<uint32_t>{ink}) << pattern;
  }
}

}  // namespace
