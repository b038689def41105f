// Turned texts are drawn as one picture of the line turned pixel by pixel: the glyphs sit on one baseline
// at their advances, and a turn moves every pixel about the picture's origin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wingui/draw/RotatedText.h"

namespace {

// A picture from rows of '#' and '.', the top row first.
drGlyphBitmap picture(const std::vector<std::string>& rows, float originX, float originY, float advance = 0.0f) {
  drGlyphBitmap b;
  b.width = static_cast<int>(rows.front().size());
  b.height = static_cast<int>(rows.size());
  b.bits.assign(static_cast<std::size_t>(b.bytesPerRow() * b.height), 0);
  for (int r = 0; r < b.height; ++r)
    for (int x = 0; x < b.width; ++x)
      if (rows[static_cast<std::size_t>(b.height - 1 - r)][static_cast<std::size_t>(x)] == '#') b.setPixel(x, r);
  b.originX = originX, b.originY = originY, b.advance = advance;
  return b;
}

std::vector<std::string> rowsOf(const drGlyphBitmap& b) {
  std::vector<std::string> rows;
  for (int r = b.height - 1; r >= 0; --r) {
    std::string row;
    for (int x = 0; x < b.width; ++x) row += b.pixel(x, r) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(TurnedText, GlyphsSitOnOneBaselineAtTheirAdvancesAndTheLineIsCentredOnItsOrigin) {
  // A bar of two pixels standing on the baseline, and a dot that hangs one pixel below it.
  const drGlyphBitmap bar = picture({"#", "#"}, 0.0f, 0.0f, 2.0f);
  const drGlyphBitmap dot = picture({"#"}, 0.0f, 1.0f, 2.0f);
  const drGlyphBitmap line = drTextLineBitmap({bar, dot, bar}, 3, 1);
  EXPECT_EQ(rowsOf(line), (std::vector<std::string>{"......", "#...#.", "#...#.", "..#..."}));
  EXPECT_EQ(line.originX, 3.0f);
  EXPECT_EQ(line.originY, 2.0f);
  EXPECT_EQ(rowsOf(drFilledBitmap(line)), std::vector<std::string>(4, "######"));
}

TEST(TurnedText, ATurnMovesEveryPixelAboutTheOrigin) {
  // An L of three pixels up and two across, its origin at its corner's lower left.
  const drGlyphBitmap l = picture({"#.", "#.", "##"}, 0.0f, 0.0f);
  const struct {
    double degrees;
    std::vector<std::string> rows;
    float originX, originY;
  } cases[] = {
      {0.0, {"#.", "#.", "##"}, 0.0f, 0.0f},
      // A quarter turn counter-clockwise lays the upright stroke along the baseline to the left of the origin.
      {90.0, {"..#", "###"}, 3.0f, 0.0f},
      {180.0, {"##", ".#", ".#"}, 2.0f, 3.0f},
      {-90.0, {"###", "#.."}, 0.0f, 2.0f},
      {450.0, {"..#", "###"}, 3.0f, 0.0f},
  };
  for (const auto& c : cases) {
    const drGlyphBitmap turned = drTurnedBitmap(l, c.degrees);
    EXPECT_EQ(rowsOf(turned), c.rows) << c.degrees;
    EXPECT_EQ(turned.originX, c.originX) << c.degrees;
    EXPECT_EQ(turned.originY, c.originY) << c.degrees;
  }
  // Half a quarter turn keeps the picture's pixels together in a larger box.
  const drGlyphBitmap slanted = drTurnedBitmap(l, 45.0);
  int set = 0;
  for (int r = 0; r < slanted.height; ++r)
    for (int x = 0; x < slanted.width; ++x) set += slanted.pixel(x, r);
  EXPECT_GE(set, 3);
  EXPECT_LE(set, 6);
}

}  // namespace
