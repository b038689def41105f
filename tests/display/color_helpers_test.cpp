// Colour helpers: the nearest standard colour, the pastel round robin and a value's place in a range.
#include <gtest/gtest.h>

#include "display/contour/ColorHelpers.h"

namespace {

TEST(ColorHelpers, AStandardColourMapsToItsOwnIndexAndATieToTheLowerOne) {
  for (int i : {0, 5, 19}) {
    drColor standard;
    drGetStandardColor(i, &standard);
    const int found = cnNearestStandardColor(standard);
    drColor foundColor;
    drGetStandardColor(found, &foundColor);
    // Distance is compared instead of the index because the search may return a lower index that
    // holds the same colour.
    EXPECT_EQ(cnColorDistance(foundColor, standard), 0.0);
    EXPECT_LE(found, i) << "an equal colour of a lower index would win";
  }
  drColor a, b;
  drGetStandardColor(0, &a);
  drGetStandardColor(1, &b);
  EXPECT_NEAR(cnColorDistance(a, b), cnColorDistance(b, a), 0.0);
}

TEST(ColorHelpers, TheSeventeenPastelsRepeatFromTheEighteenthCall) {
  // The position in the cycle is shared by all callers, so it is put back to the first pastel
  // before counting.
  cnResetDefaultColors();
  std::vector<drColor> first;
  for (int i = 0; i < 17; ++i) first.push_back(cnNextDefaultColor());
  EXPECT_EQ(first[0].red, 210);
  EXPECT_EQ(first[0].green, 215);
  EXPECT_EQ(first[0].blue, 252);
  EXPECT_EQ(first[16].red, 219);
  const drColor again = cnNextDefaultColor();
  EXPECT_EQ(cnColorDistance(again, first[0]), 0.0);
  // This is the nineteenth call, so it returns the second pastel, 190, 252, 184, packed into one
  // integer.
  EXPECT_EQ(GetNextDefaultColor(), 190u | 252u << 8 | 184u << 16);  // the same cycle, red in the low byte
  cnResetDefaultColors();
}

TEST(ColorHelpers, RangeFractionClampsAndAnEmptyRangeGivesZero) {
  struct Case {
    double value, upper, lower, expected;
  } cases[] = {{5, 10, 0, 0.5}, {-1, 10, 0, 0}, {11, 10, 0, 1}, {3, 4, 4, 0}};
  // The upper bound comes before the lower one: 5 in 10..0 gives 5/10 = 0.5, while 4..4 has no
  // width to divide by.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(cnRangeFraction(c.value, c.upper, c.lower), c.expected) << c.value;
}

}  // namespace
