/*
 * Checks the shape of a line with an arrow head, in pixels: lines longer than 15 get a head 15
 * long and 10 wide, and the shaft stops at its base.
 */
#include <gtest/gtest.h>

#include "wingui/draw/Arrows.h"

namespace {

TEST(ArrowShapeTest, LinesUpToFifteenPixelsHaveNoHead) {
  const drArrowShape fifteen = drArrowShapeOf({10, 10}, {25, 10});
  EXPECT_FALSE(fifteen.hasHead);
  EXPECT_DOUBLE_EQ(fifteen.shaftEnd.x, 25);

  const drArrowShape sixteen = drArrowShapeOf({10, 10}, {26, 10});
  ASSERT_TRUE(sixteen.hasHead);
  // The shaft gives up the head's length: 26 - 15 = 11.
  EXPECT_DOUBLE_EQ(sixteen.shaftEnd.x, 11);
  EXPECT_DOUBLE_EQ(sixteen.head[0].x, 26);
}

TEST(ArrowShapeTest, HeadBaseStandsAcrossTheLineFiveEachSide) {
  const drArrowShape arrow = drArrowShapeOf({0, 0}, {0, 40});  // straight down the screen
  ASSERT_TRUE(arrow.hasHead);
  EXPECT_DOUBLE_EQ(arrow.shaftEnd.y, 25);
  EXPECT_DOUBLE_EQ(arrow.head[0].y, 40);
  EXPECT_DOUBLE_EQ(arrow.head[1].y, 25);
  EXPECT_DOUBLE_EQ(arrow.head[2].y, 25);
  // The absolute difference leaves open which base corner comes first.
  EXPECT_DOUBLE_EQ(std::abs(arrow.head[1].x - arrow.head[2].x), 10);
  EXPECT_DOUBLE_EQ(arrow.head[1].x + arrow.head[2].x, 0);
}

}  // namespace
