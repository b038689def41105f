#include <gtest/gtest.h>

#include "uikit/HoverTip.h"

namespace {

TEST(HoverTipRulesTest, ArmsOnlyForATruncatedTextAtANewPlace) {
  struct Case {
    int textWidth, controlWidth;
    KitPoint mouse, lastHover;
    bool rearms;
  };
  const Case cases[] = {
      {120, 100, {5, 5}, kNoHoverPosition, true},
      {120, 100, {5, 5}, {5, 5}, false},   // resting: the tip is left alone
      {100, 100, {5, 5}, {6, 5}, false},   // fits exactly
      {40, 100, {9, 9}, kNoHoverPosition, false},
      {101, 100, {6, 5}, {5, 5}, true},
  };
  for (const Case& c : cases) {
    KitPoint last = c.lastHover;
    EXPECT_EQ(hoverTipRearms(c.textWidth, c.controlWidth, c.mouse, last), c.rearms) << c.textWidth << " " << c.mouse.x;
    EXPECT_EQ(last, c.mouse) << "the position is remembered in any case";
  }
}

TEST(HoverTipRulesTest, TickShowsOnceWhileInsideAndRemovesOutside) {
  EXPECT_EQ(hoverTipTick(true, false, true), HoverTipTick::ShowAndRepeat);
  EXPECT_EQ(hoverTipTick(true, true, true), HoverTipTick::Repeat);
  EXPECT_EQ(hoverTipTick(true, false, false), HoverTipTick::Repeat) << "tips switched off: nothing shown";
  EXPECT_EQ(hoverTipTick(false, true, true), HoverTipTick::Remove);
  EXPECT_EQ(hoverTipTick(false, false, false), HoverTipTick::Remove);
}

TEST(HoverTipRulesTest, TextIsTrimmedAtBothEnds) {
  EXPECT_EQ(hoverTipText("  C:\\data\\a b.txt \t"), "C:\\data\\a b.txt");
  EXPECT_EQ(hoverTipText(" \t\r\n "), "");
  EXPECT_EQ(hoverTipText(""), "");
  EXPECT_EQ(hoverTipText("x"), "x");
}

TEST(HoverTipRulesTest, TipStaysInsideTheWorkArea) {
  const KitRect work{0, 0, 1000, 800};
  struct Case {
    KitPoint anchor;
    int offset;
    KitRect expected;
  };
  const Case cases[] = {
      {{100, 100}, 20, {100, 120, 193, 145}},   // below the pointer: 86 + 7 wide, 20 + 5 high
      {{100, 100}, -4, {100, 100, 193, 125}},   // a negative offset counts as 0
      {{950, 100}, 20, {906, 120, 999, 145}},   // right edge: 1 pixel inside
      {{100, 790}, 20, {100, 765, 193, 790}},   // bottom: above the anchor, bottom edge on it
      {{-50, 100}, 0, {1, 100, 94, 125}},       // left edge: 1 pixel inside
      {{100, 775}, 0, {100, 750, 193, 775}},    // reaches the bottom edge: moved up
      {{100, 774}, 0, {100, 774, 193, 799}},    // ends 1 pixel inside: stays
  };
  for (const Case& c : cases) {
    const KitRect tip = placeHoverTip(c.anchor, 86, 20, c.offset, work);
    EXPECT_EQ(tip, c.expected) << c.anchor.x << "," << c.anchor.y << " got " << tip.left << "," << tip.top << ","
                               << tip.right << "," << tip.bottom;
  }
  // A second monitor to the left: its own work area counts.
  EXPECT_EQ(placeHoverTip({-20, 10}, 86, 20, 0, {-1280, 0, 0, 1024}), (KitRect{-94, 10, -1, 35}));
}

TEST(HoverTipRulesTest, CursorOffsetIsTheVisiblePartBelowTheHotSpot) {
  auto rows = [](int first, int last) { return [=](int row) { return row >= first && row <= last; }; };
  EXPECT_EQ(cursorOffsetBelowHotSpot(rows(0, 18), 32, 0), 19);  // arrow: hot spot at the tip
  EXPECT_EQ(cursorOffsetBelowHotSpot(rows(4, 27), 32, 16), 12);  // centred hot spot
  EXPECT_EQ(cursorOffsetBelowHotSpot(rows(0, 5), 32, 10), 0);    // nothing below the hot spot
  EXPECT_EQ(cursorOffsetBelowHotSpot([](int) { return false; }, 32, 0), 0);
}

TEST(HoverTipRulesTest, PathShortensAroundAnEllipsis) {
  const std::string path = "C:\\models\\site\\runs\\final.h5";
  auto within = [](std::size_t n) { return [n](const std::string& text) { return text.size() <= n; }; };
  struct Case {
    std::size_t room;
    std::string shown;
  };
  const Case cases[] = {
      {100, path},
      {path.size(), path},
      {25, "C:\\...\\site\\runs\\final.h5"},
      {24, "C:\\...\\runs\\final.h5"},
      {20, "C:\\...\\runs\\final.h5"},
      {15, "C:\\...\\final.h5"},
      {12, "...\\final.h5"},
      {9, "...\\fi..."},
      {2, "..."},
  };
  for (const Case& c : cases) EXPECT_EQ(shortenPath(path, within(c.room)), c.shown) << c.room;
  EXPECT_EQ(shortenPath("/home/user/a.txt", within(12)), "/.../a.txt");
}

}  // namespace
