// The axis helpers by their caller-facing names: decimal shifts, snapped ranges, tick steps (and
// the arguments they refuse), the mapping of the plot drawn last, and the plot record's copies.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plots/frame/PlotAxisHelpers.h"

namespace {

// The shift is the power of ten that brings the magnitude to at least 10 and below 100: 5 becomes
// 50 with 1, 12345 becomes 12.345 with -3, and -250 becomes -25 with -1. The upper end is
// excluded, so 100 gives -1, and zero, which no power can move, gives 0.
TEST(PlotAxisHelpers, DecimalShiftBringsTheValueIntoTenToHundred) {
  const struct {
    double value;
    int shift;
  } cases[] = {{0, 0}, {5, 1}, {10, 0}, {99.9, 0}, {100, -1}, {12345, -3}, {0.05, 3}, {-250, -1}};
  for (const auto& c : cases) EXPECT_EQ(pltDecimalShift(c.value), c.shift) << c.value;
}

// The minimum goes down and the maximum up, also below zero: -3.5..-1.2 by 1 becomes -4..-1. An
// end already on a multiple stays, as 2.5 and 7.5 do with a step of 2.5.
TEST(PlotAxisHelpers, SnapMovesTheEndsOutToMultiplesOfTheStep) {
  const struct {
    double min, max, step, wantMin, wantMax;
  } cases[] = {{3.5, 7.2, 1, 3, 8}, {-3.5, -1.2, 1, -4, -1}, {2.5, 7.5, 2.5, 2.5, 7.5}, {0, 10, 2.5, 0, 10}};
  for (const auto& c : cases) {
    double lo = c.min, hi = c.max;
    pltSnapRangeToStep(&lo, &hi, c.step);
    EXPECT_DOUBLE_EQ(lo, c.wantMin) << c.min << ".." << c.max;
    EXPECT_DOUBLE_EQ(hi, c.wantMax) << c.min << ".." << c.max;
  }
}

// The step must leave no more than the allowed number of intervals. For 4.5 with at most 12, a
// step of 0.2 would give 22.5, so 0.5 is taken, with 9. Zero, negative, NaN and infinite ranges
// are refused, as are limits where most is below fewest or zero.
TEST(PlotAxisHelpers, NiceTickIntervalAndTheArgumentsItRefuses) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    int exponent;
    double range;
    int fewest, most;
    double step;  // 0: the outputs stay untouched
    int count;
  } cases[] = {{1, 7.3, 2, 10, 1, 7},     {0, 10, 25, 100, 0.1, 100}, {1, 4.5, 3, 12, 0.5, 9},
               {1, 0.0, 2, 10, 0, 0},     {1, -7.3, 0, 10, 0, 0},     {1, nan, 0, 10, 0, 0},
               {1, inf, 0, 10, 0, 0},     {1, 7.3, 10, 2, 0, 0},      {1, 7.3, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    // No accepted case yields -1, so finding it afterwards proves that the call wrote nothing.
    double step = -1.0;
    int count = -1;
    pltNiceTickInterval(c.exponent, c.range, c.fewest, c.most, &step, &count);
    if (c.step == 0) {
      EXPECT_EQ(step, -1.0) << c.range << " " << c.fewest << ".." << c.most;
      EXPECT_EQ(count, -1) << c.range;
    } else {
      EXPECT_DOUBLE_EQ(step, c.step) << c.range;
      EXPECT_EQ(count, c.count) << c.range;
    }
  }
}

TEST(PlotAxisHelpers, TheMappingOfTheLastPlotBothWaysWithOutcodes) {
  plResetPlotState();
  // A reference to shared state: the assignments below set up the mapping without drawing a plot,
  // and the closing reset keeps them from later tests.
  PlotTransformState& state = plCurrentPlot();
  state.left = 40, state.right = 240, state.top = 10, state.bottom = 110;
  state.x = {true, 1.0, 50.0, 40.0};  // log axis: from one decade, 50 pixels a decade, at pixel 40
  state.y = {false, 0.0, -2.0, 110.0};
  // log10(100) is 2, one decade past the start, so x is 40 + 1 * 50 = 90. The linear y is 110 + 25
  // * -2 = 60, the negative scale making values grow upwards.
  EXPECT_DOUBLE_EQ(pltXToScreen(100.0), 90.0);
  EXPECT_DOUBLE_EQ(pltYToScreen(25.0), 60.0);
  double x = 0, y = 0;
  EXPECT_EQ(pltScreenToWorld(90, 60, &x, &y), 0);
  EXPECT_DOUBLE_EQ(x, 100.0);
  EXPECT_DOUBLE_EQ(y, 25.0);
  const struct {
    int sx, sy, code;
  } cases[] = {{40, 10, 0}, {240, 110, 0}, {39, 9, 9}, {241, 111, 6}};
  for (const auto& c : cases) EXPECT_EQ(pltScreenToWorld(c.sx, c.sy, &x, &y), c.code) << c.sx << "," << c.sy;
  plResetPlotState();
}

TEST(PlotAxisHelpers, PlotOptionsCopyEveryFieldAndAssignToThemselvesUnchanged) {
  EPlotOptions a;
  a.windowId = 3, a.subWindow = -1, a.boxLeft = 1, a.boxTop = 2, a.boxRight = 300, a.boxBottom = 200;
  a.title1 = "Sample", a.title2 = "Data";
  a.title1Font.SetOn(0), a.numberFont.SetOn(0), a.xTitleFont.SetOn(0);
  a.background = 0x102030, a.axisLine.width = 3, a.xGrid.width = 2, a.tickSize = 5;
  a.xTitle = "Depth", a.yTitle = "Value";
  a.leftSide = 1, a.rightSide = 2, a.topSide = 4, a.bottomSide = 7;
  a.xLog = true, a.yLog = true, a.xScaleMode = 0, a.yScaleMode = 2;
  a.xMin = 1, a.xMax = 7, a.yMin = -1, a.yMax = 9, a.xTick = 0.5, a.yTick = 2;
  a.xLabelStep = 2, a.yLabelStep = 3, a.xGridStep = 4, a.yGridStep = 5, a.fixedArea = true;
  EPlotOptions b;
  b = a;
  EXPECT_EQ(b.windowId, 3);
  EXPECT_EQ(b.boxRight, 300);
  EXPECT_EQ(b.title2, "Data");
  EXPECT_FALSE(b.title1Font.IsOn());
  EXPECT_FALSE(b.xTitleFont.IsOn());
  EXPECT_EQ(b.background, 0x102030u);
  EXPECT_EQ(b.axisLine.width, 3);
  EXPECT_EQ(b.xGrid.width, 2);
  EXPECT_EQ(b.yTitle, "Value");
  EXPECT_EQ(b.bottomSide, 7);
  EXPECT_TRUE(b.yLog);
  EXPECT_EQ(b.yScaleMode, 2);
  EXPECT_EQ(b.yMax, 9.0);
  EXPECT_EQ(b.xTick, 0.5);
  EXPECT_EQ(b.yGridStep, 5);
  EXPECT_TRUE(b.fixedArea);
  // Assigning through a second name makes source and target the same object, so an assignment that
  // cleared its target first would lose the strings.
  EPlotOptions& self = b;
  b = self;
  EXPECT_EQ(b.title1, "Sample");
  EXPECT_EQ(b.yLabelStep, 3);
}

}  // namespace
