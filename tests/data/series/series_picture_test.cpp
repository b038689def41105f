/*
 * Checks how curve points are scaled into a pixel rectangle, with y growing downwards, and which
 * corners step curves gain.
 */
#include <gtest/gtest.h>

#include "data/series/SeriesPicture.h"
#include "plots/series/TimeSeriesCurve.h"

namespace {

CTimeSeriesCurve curve(std::vector<double> x, std::vector<double> y, int flags = 0) {
  CTimeSeriesCurve c;
  c.xValues = std::move(x);
  c.yValues = std::move(y);
  c.flags = flags;
  return c;
}

TEST(SeriesPicture, RangesWidenByATenthAndFlatRangesGoToTheMiddle) {
  const auto line = xySeriesPicture(curve({0, 10}, {0, 10}), 0, 0, 120, 120);
  ASSERT_EQ(line.size(), 2u);
  // The range 0 to 10 widens to -1 to 11, so 120 pixels give 10 per unit: x = 0 lands at 10 and y
  // = 0 at 120 - 10 = 110.
  EXPECT_DOUBLE_EQ(line[0].x, 10);
  EXPECT_DOUBLE_EQ(line[0].y, 110);
  EXPECT_DOUBLE_EQ(line[1].x, 110);
  EXPECT_DOUBLE_EQ(line[1].y, 10);
  // All x equal: a vertical line in the middle.
  const auto vertical = xySeriesPicture(curve({3, 3, 3}, {0, 5, 10}), 10, 0, 100, 50);
  for (const SeriesPixel& p : vertical) EXPECT_DOUBLE_EQ(p.x, 60);
  EXPECT_NE(vertical.front().y, vertical.back().y);
  EXPECT_EQ(xySeriesPicture(curve({1}, {1}), 0, 0, 10, 10).size(), 1u);
  EXPECT_TRUE(xySeriesPicture(curve({}, {}), 0, 0, 10, 10).empty());
}

TEST(SeriesPicture, StepCurvesRunAlongThePreviousY) {
  const auto stairs = xySeriesPicture(curve({0, 1, 2}, {0, 1, 0}, XY_STEP_CURVE), 0, 0, 100, 100);
  // Three points plus a corner before each change of y; equal y values, as below, need no corner.
  ASSERT_EQ(stairs.size(), 5u);
  EXPECT_DOUBLE_EQ(stairs[1].y, stairs[0].y);
  EXPECT_DOUBLE_EQ(stairs[1].x, stairs[2].x);
  EXPECT_EQ(xySeriesPicture(curve({0, 1}, {2, 2}, XY_STEP_CURVE), 0, 0, 100, 100).size(), 2u);
}

}  // namespace
