/*
 * Checks the rules behind the contour options page without opening a page: which controls take
 * part, what the grid lists, how the specified values and log limits change, and when the settings
 * are acceptable. The functions work on an options object and on a map from contour value to
 * colour. That map is the editable form of the specified values and is converted from and to the
 * options, so both must be kept in step when the number of values changes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourPageRules.h"

namespace {

// Gives the time step range the same limits as the data range, so switching between the two does
// not change the result.
EContourOptions onRange(int option, double min, double max) {
  EContourOptions o(0);
  o.intervalOption = option;
  o.dataMin = o.stepMin = min;
  o.dataMax = o.stepMax = max;
  return o;
}

// The last digit picks the ending, 21 as 1 and 22 as 2, except that 11 and 12 take "th".
TEST(ContourPageRules, EveryNthReadsItsOrdinal) {
  struct Case {
    int n;
    const char* text;
  } cases[] = {{2, "nd contour"}, {3, "rd contour"}, {11, "th contour"}, {21, "st contour"}, {22, "nd contour"},
               {1, "st contour"}, {12, "th contour"}, {4, "th contour"}};
  for (const Case& c : cases) EXPECT_EQ(cnOrdinalContourText(c.n), c.text) << c.n;
}

TEST(ContourPageRules, TheMethodAndIntervalOptionDecideWhichControlsTakePart) {
  EContourOptions fill = onRange(kContourByCount, 0, 10);
  fill.method = kContourColorFill;
  ContourPageStates s = cnContourPageStates(fill, true, true);
  EXPECT_TRUE(s.fillOptions);
  // With fill alone the whole line group is out, bold and labels included.
  EXPECT_FALSE(s.lineOptions || s.lineRampButton || s.boldAndLabel || s.labelEdit);
  EXPECT_TRUE(s.specifiedRange);
  EXPECT_FALSE(s.specifiedRangeEdits || s.fillAboveBelow || s.specifyColors);

  EContourOptions both = onRange(kContourBySpecified, 0, 10);
  both.method = kContourLinearAndFill;
  both.fillLineColorMethod = kContourLineColorRamp;
  both.boldContours = true;
  s = cnContourPageStates(both, false, false);
  EXPECT_TRUE(s.fillOptions && s.lineOptions && s.lineRampButton && s.boldEdit);
  EXPECT_FALSE(s.labelEdit) << "labels are off";
  EXPECT_FALSE(s.specifiedRange);
  EXPECT_TRUE(s.fillAboveBelow && s.specifyColors);
  EXPECT_FALSE(s.grid);
  // The line colour method is still the ramp; specified colours override it, so the ramp's button
  // has nothing to act on.
  both.specifyColors = true;
  EXPECT_FALSE(cnContourPageStates(both, false, false).lineRampButton) << "the user's colours are in force";
}

TEST(ContourPageRules, ShrinkingThenGrowingTheSpecifiedValuesKeepsTheFirstColours) {
  EContourOptions o = onRange(kContourBySpecified, 0, 6);
  ContourColorMap colors{{1, 0x11}, {2, 0x22}, {3, 0x33}, {4, 0x44}, {5, 0x55}};
  // The map is ordered by value, so shrinking drops the largest values, 4 and 5, and keeps the
  // colours of 1 to 3.
  cnResizeSpecifiedValues(colors, 3, o);
  ASSERT_EQ(colors.size(), 3u);
  EXPECT_EQ(colors.rbegin()->first, 3);
  cnSpecifiedValuesFromMap(colors, o);
  // The options now hold 1, 2 and 3 as specified values, yet growing has to reach past 3 towards
  // the data maximum of 6.
  cnResizeSpecifiedValues(colors, 5, o);
  std::vector<double> values;
  for (const auto& [value, color] : colors) values.push_back(value);
  EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 4, 5})) << "spread evenly over the data range 0..6";
  EXPECT_EQ(colors[1], 0x11u);
  EXPECT_EQ(colors[2], 0x22u);
  EXPECT_EQ(colors[3], 0x33u);

  // Values crowded at the top of the range move up between the largest and the maximum.
  ContourColorMap crowded{{5.5, 0}};
  cnResizeSpecifiedValues(crowded, 2, o);
  ASSERT_EQ(crowded.size(), 2u);
  // One value is added in the gap of 0.5 between 5.5 and the maximum 6, which it halves: 5.75.
  EXPECT_DOUBLE_EQ(crowded.rbegin()->first, 5.5 + 0.5 / 2);
}

TEST(ContourPageRules, LinesListValuesAndFillListsBands) {
  EContourOptions o = onRange(kContourByCount, 0, 4);
  o.numContours = 3;
  // The grid takes its rows from the computed values, here 1, 2 and 3, so they are computed before
  // it is built.
  o.ComputeValues(false);
  ContourGrid lines = cnContourGrid(o, {});
  EXPECT_FALSE(lines.bands);
  EXPECT_TRUE(lines.colorColumn) << "the default line colour method is the ramp";
  ASSERT_EQ(lines.rows.size(), 3u);
  EXPECT_EQ(lines.rows[1].start, 2);

  o.method = kContourColorFill;
  ContourGrid fill = cnContourGrid(o, {});
  EXPECT_TRUE(fill.bands);
  // Three values make four bands because the data minimum and maximum close the outer ones.
  ASSERT_EQ(fill.rows.size(), 4u) << "0-1, 1-2, 2-3, 3-4";
  EXPECT_EQ(fill.rows.front().start, 0);
  EXPECT_EQ(fill.rows.back().end, 4);
  EXPECT_FALSE(fill.valuesEditable);

  EContourOptions specified = onRange(kContourBySpecified, 0, 4);
  specified.method = kContourColorFill;
  specified.specifyColors = true;
  specified.specifiedValues = {1, 2, 3};
  specified.specifiedColors = {0xA, 0xB, 0xC};
  ContourGrid user = cnContourGrid(specified, cnMapFromSpecifiedValues(specified));
  // Specified values bound the bands themselves: 1, 2 and 3 give 1-2 and 2-3, with nothing down to
  // 0 or up to 4.
  ASSERT_EQ(user.rows.size(), 2u);
  EXPECT_EQ(user.rows[1].color, 0xBu) << "a band takes the colour of its start value";
  EXPECT_TRUE(user.valuesEditable && user.colorsEditable);
}

TEST(ContourPageRules, ALogLimitSpinStepsADecadeAndPushesTheOtherLimitAside) {
  struct Case {
    double min, max;
    bool maximum;
    int direction;
    double newMin, newMax;
  } cases[] = {{1, 1000, true, -1, 1, 100},     // the maximum steps down a decade
               {1, 1000, false, +1, 10, 1000},  // the minimum steps up
               {1, 10, true, -1, 0.1, 1},       // the maximum falls to the minimum: the minimum goes below it
               {10, 100, false, +1, 100, 1000},  // the minimum reaches the maximum: the maximum goes above it
               {1e-20, 1, false, -1, 1e-20, 1},  // no lower than 1e-20
               {1, 1e30, true, +1, 1, 1e30}};    // no higher than 1e30
  for (const Case& c : cases) {
    double min = c.min, max = c.max;
    // Both limits are passed by reference, since moving one may move the other. The minimum has to
    // stay below the maximum: when 10 steps down to 1 and meets the minimum, the minimum drops to
    // 0.1.
    cnStepLogLimit(min, max, c.maximum, c.direction);
    EXPECT_DOUBLE_EQ(min, c.newMin) << c.min << " " << c.max << " " << c.maximum << " " << c.direction;
    EXPECT_DOUBLE_EQ(max, c.newMax) << c.min << " " << c.max << " " << c.maximum << " " << c.direction;
  }
}

// The limit of 1000 values holds for both options. On 0..100 an interval of 0.09 would give 1111
// values, as 100 / 0.09 is about 1111.1.
TEST(ContourPageRules, AnIntervalGivingMoreThanAThousandValuesIsRefused) {
  struct Case {
    int option;
    double interval;
    int count;
    bool acceptable;
  } cases[] = {{kContourByInterval, 0.1, 0, true},  // 0..100: 999 values inside the range
               {kContourByInterval, 0.09, 0, false},
               {kContourByCount, 0, 1000, true},
               {kContourByCount, 0, 1001, false}};
  for (const Case& c : cases) {
    EContourOptions o = onRange(c.option, 0, 100);
    o.interval = c.interval;
    o.numContours = c.count;
    // The answer comes from the options as entered; the values have not been computed beforehand.
    EXPECT_EQ(cnContourValuesAcceptable(o), c.acceptable) << c.option << " " << c.interval << " " << c.count;
  }
}

}  // namespace
