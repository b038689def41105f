/*
 * Checks, without opening a window, the random course a sprite takes, the refusal to load or step
 * a sprite when no window is current, and the reordering of column-by-column pixels into a
 * bitmap's rows.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "wingui/draw/Sprites.h"
#include "wingui/draw/WorldImages.h"

namespace {

TEST(SpriteDirectionTest, StepsAreUnitMovesNeverStandingStillForFifteenToTwentyNineSteps) {
  std::srand(7);
  std::set<std::pair<int, int>> directions;
  std::set<int> counts;
  drSprite sprite;
  for (int i = 0; i < 2000; ++i) {
    drSpriteNewDirection(&sprite);
    ASSERT_GE(sprite.stepX, -1);
    ASSERT_LE(sprite.stepX, 1);
    ASSERT_GE(sprite.stepY, -1);
    ASSERT_LE(sprite.stepY, 1);
    ASSERT_FALSE(sprite.stepX == 0 && sprite.stepY == 0);
    directions.insert({sprite.stepX, sprite.stepY});
    counts.insert(sprite.stepsLeft);
  }
  EXPECT_EQ(directions.size(), 8u) << "every way but standing still";
  // The set is ordered, so its two ends are the smallest and largest counts drawn; 2000 draws give
  // both limits ample chance to turn up.
  EXPECT_EQ(*counts.begin(), 15);
  EXPECT_EQ(*counts.rbegin(), 29);
}

TEST(SpriteLoadTest, NeedsACurrentWindow) {
  drSprite sprite;
  EXPECT_EQ(drSpriteLoad(&sprite, drBitmap{2, 2, {1, 2, 3, 4}}), 1);
  EXPECT_EQ(drSpriteStep(&sprite), 1);
}

TEST(BitmapFromColumnsTest, ColumnsBecomeRowsInTheScreensOrder) {
  // 3 wide, 2 high, column by column: (0,0) (0,1) (1,0) (1,1) (2,0) (2,1).
  const std::vector<uint32_t> columns{0x0000FF, 0x00FF00, 0xFF0000, 0x010203, 0x000001, 0x000002};
  // Pixel (x, y) comes from columns[x * 2 + y] and lands in pixels[y * 3 + x]: (2,0) is entry 4,
  // 0x000001, and becomes entry 2, 0x010000.
  const drBitmap bitmap = drBitmapFromColumns(columns, 3, 2);
  ASSERT_EQ(bitmap.width, 3);
  ASSERT_EQ(bitmap.height, 2);
  // Red in the low byte becomes red in bits 16..23.
  EXPECT_EQ(bitmap.pixels, (std::vector<uint32_t>{0xFF0000, 0x0000FF, 0x010000, 0x00FF00, 0x030201, 0x020000}));
  EXPECT_TRUE(drBitmapFromColumns(columns, 4, 2).pixels.empty()) << "too few pixels";
}

}  // namespace
