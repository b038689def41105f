#include <gtest/gtest.h>

#include "uikit/TreeDragRules.h"

namespace {

TEST(TreeDragRulesTest, ScrollSpeedGrowsWithTheDistance) {
  const struct {
    int distance, every;
  } cases[] = {{0, 6}, {19, 6}, {20, 5}, {59, 4}, {99, 2}, {100, 1}, {119, 1}, {120, 1}, {500, 1}, {-5, 6}};
  for (const auto& c : cases) EXPECT_EQ(treeDragScrollEvery(c.distance), c.every) << c.distance;
}

TEST(TreeDragRulesTest, ScrollStepFollowsTheEdges) {
  // A 200 by 100 tree.
  const auto at = [](int x, int y, long tick, bool up = true, bool down = true, bool left = false,
                     bool right = false) {
    TreeDragScrollInput in;
    in.x = x, in.y = y, in.right = 200, in.bottom = 100, in.tick = tick;
    in.canScrollUp = up, in.canScrollDown = down, in.canScrollLeft = left, in.canScrollRight = right;
    return treeDragScrollStep(in);
  };
  const struct {
    TreeDragScroll got, want;
    const char* what;
  } cases[] = {
      {at(100, 50, 6), {0, 0}, "middle: nothing"},
      {at(100, 5, 6), {-1, 0}, "in the top band, every sixth tick"},
      {at(100, 5, 5), {0, 0}, "in the top band, between ticks"},
      {at(100, -200, 5), {-1, 0}, "far above: every tick"},
      {at(100, 5, 6, false), {0, 0}, "already at the top"},
      {at(100, 95, 12), {1, 0}, "in the bottom band"},
      {at(100, 95, 12, true, false), {0, 0}, "already at the bottom"},
      {at(-10, 95, 12), {1, 0}, "just left of the tree still scrolls"},
      {at(-11, 95, 12), {0, 0}, "too far left"},
      {at(210, 5, 6), {-1, 0}, "just right of the tree"},
      {at(5, 50, 1, true, true, true), {0, -1}, "left band, scrolled right: every tick"},
      {at(5, 50, 1), {0, 0}, "left band at the left end"},
      {at(195, 50, 1, true, true, false, true), {0, 1}, "right band"},
      {at(-5, 50, 1, true, true, true), {0, 0}, "outside: no sideways scrolling"},
      {at(5, 5, 6, true, true, true), {-1, -1}, "a corner scrolls both ways"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(TreeDragRulesTest, QuickReleaseIsAClick) {
  EXPECT_TRUE(treeDropTooQuick(1000, 1199));
  EXPECT_FALSE(treeDropTooQuick(1000, 1200));
}

}  // namespace
