/*
 * Checks the arithmetic behind the colour popup, the style dialogs and some controls as plain
 * functions, so no window or QApplication is needed. Indices, rectangles and flags go in, and the
 * results are compared with fixed numbers, largely at the edges where a value is clamped, wrapped
 * or refused.
 */
#include <gtest/gtest.h>

#include "uikit/ColourPopupRules.h"
#include "uikit/ControlRules.h"
#include "uikit/StyleValues.h"

namespace {

TEST(ColourPopupRules, PaletteLooksUpByValue) {
  EXPECT_STREQ(popupColour(13).name, "Blue");
  // Blue is in the high byte, so 0xFF0000 is blue, and 0x0000FF, looked up below, is red.
  EXPECT_EQ(popupColour(13).value, 0xFF0000u) << "red sits in the low byte";
  EXPECT_EQ(popupColourIndex(0x0000FF), 16);
  EXPECT_EQ(popupColourIndex(0x123456), POPUP_NO_BOX);
}

TEST(ColourPopupRules, StartIndexFollowsTheBoxesThePopupHas) {
  struct Case {
    uint32_t colour;
    bool hasDefault, hasCustom;
    int expected;
  } cases[] = {
      {kDefaultColour, true, true, POPUP_DEFAULT_BOX},
      {kDefaultColour, false, true, POPUP_CUSTOM_BOX},  // no default box: the default value selects no cell
      {kDefaultColour, false, false, POPUP_NO_BOX},
      {0xFFFFFF, true, true, 39},
      {0x123456, true, true, POPUP_CUSTOM_BOX},
  };
  for (const Case& c : cases)
    EXPECT_EQ(popupStartIndex(c.colour, c.hasDefault, c.hasCustom), c.expected) << std::hex << c.colour;
}

TEST(ColourPopupRules, ArrowKeysWalkCellsThenTheTextBoxes) {
  // Cells run from 0 to 39 in rows of eight, so Down from 10 gives 18. From 35 it would give 43,
  // past the last cell, and goes to the custom box. Up from the custom box enters the last row at
  // its first cell, 32. Where the box in that direction is missing, the index stays.
  EXPECT_EQ(popupMoveIndex(3, PopupKey::Up, true, true), POPUP_DEFAULT_BOX);
  EXPECT_EQ(popupMoveIndex(3, PopupKey::Up, false, true), 3);
  EXPECT_EQ(popupMoveIndex(35, PopupKey::Down, true, true), POPUP_CUSTOM_BOX);
  EXPECT_EQ(popupMoveIndex(10, PopupKey::Down, true, true), 18);
  EXPECT_EQ(popupMoveIndex(POPUP_DEFAULT_BOX, PopupKey::Down, true, true), 0);
  EXPECT_EQ(popupMoveIndex(POPUP_CUSTOM_BOX, PopupKey::Up, true, true), 32);
  EXPECT_EQ(popupMoveIndex(39, PopupKey::Right, true, false), 39);
}

TEST(ColourPopupRules, PopupStaysOnTheWorkArea) {
  const KitRect screen{0, 0, 1000, 800};
  // The popup hangs from the button's lower left corner: 100 + 150 = 250 and 124 + 120 = 244. In
  // the next case 724 + 120 = 844 exceeds 800, so it ends at the button's top, 700. In the last,
  // 950 + 150 = 1100 exceeds 1000, so it moves left to 850.
  EXPECT_EQ(popupPlacement({100, 100, 180, 124}, 150, 120, screen), (KitRect{100, 124, 250, 244}));
  EXPECT_EQ(popupPlacement({100, 700, 180, 724}, 150, 120, screen), (KitRect{100, 580, 250, 700}))
      << "near the bottom it opens above the button";
  EXPECT_EQ(popupPlacement({950, 100, 990, 124}, 150, 120, screen), (KitRect{850, 124, 1000, 244}));
}

TEST(StyleValues, DialogResultsKeepTheirRanges) {
  EXPECT_EQ(lineWidthForStyle(LINE_DOTTED, 7), 1) << "a dotted line has width 1 whatever the edit shows";
  EXPECT_EQ(lineWidthForStyle(LINE_SOLID, 70), kMaxLineWidth);
  EXPECT_EQ(shapeFillPattern(true, kNoPatternChosen), 0);
  EXPECT_EQ(shapeFillPattern(false, kNoPatternChosen), kNoPatternChosen);
  EXPECT_EQ(textSizeAtLeastOne(0), 1);
  // The second flag has no effect until fill is on; then it chooses between the specified colour
  // and the background.
  EXPECT_EQ(textFillMode(false, true), TEXT_NO_FILL);
  EXPECT_EQ(textFillMode(true, false), TEXT_FILL_BACKGROUND);
  EXPECT_EQ(textFillMode(true, true), TEXT_FILL_SPECIFIED);
  const FontExtraEnables on = fontExtraEnables(true, false, true);
  EXPECT_FALSE(on.precision);
  EXPECT_FALSE(on.fillList);
  EXPECT_FALSE(on.fillColour) << "the fill colour needs fill checked as well as Specified";
}

TEST(StyleValues, PatternGridHitsEachBoxOnce) {
  // The left and top edges belong to a box, while its right edge is already outside, so
  // neighbouring boxes cannot both claim a point.
  for (int pattern = 0; pattern < kPatternChoices; ++pattern) {
    const KitRect box = patternBox(pattern, 200, 160);
    EXPECT_EQ(patternAt(box.left, box.top, 200, 160), pattern);
    EXPECT_EQ(patternAt(box.right, box.top, 200, 160), -1)
        << "the gap right of a box belongs to none";
  }
}

TEST(ControlRules, RealSliderTruncatesToItsScale) {
  EXPECT_EQ(sliderPosition(0.257, 2), 25);
  // Cut towards zero: -25.7 gives -25, where rounding down would give -26.
  EXPECT_EQ(sliderPosition(-0.257, 2), -25);
  EXPECT_DOUBLE_EQ(sliderValue(25, 2), 0.25);
  // A value that is a whole position of the scale keeps it, though its product with the scale
  // falls a hair short of the integer (0.29 * 100 is 28.999999999999996).
  const struct {
    double value;
    int decimals, position;
  } exact[] = {{0.29, 2, 29}, {0.57, 2, 57}, {0.58, 2, 58}, {-0.29, 2, -29}, {4.35, 2, 435}, {0.001, 3, 1}};
  for (const auto& c : exact) EXPECT_EQ(sliderPosition(c.value, c.decimals), c.position) << c.value;
}

TEST(ControlRules, ScrollCodesStayInTheRange) {
  const ScrollState bar{0, 50, 10, 50};
  EXPECT_EQ(scrolledPosition(bar, SCROLL_LINE_DOWN, 0), 50);
  EXPECT_EQ(scrolledPosition(bar, SCROLL_PAGE_UP, 0), 40);
  // Paging up from 5 by a page of 10 would give -5, which is held at the minimum, 0.
  EXPECT_EQ(scrolledPosition({0, 50, 10, 5}, SCROLL_PAGE_UP, 0), 0);
  EXPECT_EQ(scrolledPosition(bar, SCROLL_THUMB_TRACK, 17), 17);
  EXPECT_EQ(scrolledPosition(bar, SCROLL_TOP, 0), 0);
  EXPECT_EQ(scrolledPosition(bar, SCROLL_END, 3), 50) << "end scroll changes nothing";
}

TEST(ControlRules, DropDownFitsTheWidestItem) {
  // The widest item, 300, plus 2 on both sides and 16 more makes 320. An item of 40 would need
  // just 60, so the control's own width of 100 is kept.
  EXPECT_EQ(comboDropWidth(100, 300, 2, 16), 320);
  EXPECT_EQ(comboDropWidth(100, 40, 2, 16), 100);
}

}  // namespace
