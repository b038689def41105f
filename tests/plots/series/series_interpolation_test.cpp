/*
 * Covers the curves that are computed from two others: weighted interpolation between two series,
 * and the split of magnitudes and directions into x and y components. Each test builds its inputs
 * in the emptied global store, calls the function and compares the x values, y values and name of
 * the result, which are fetched by its id.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plots/series/XYSeries.h"

namespace {

class SeriesInterpolationTest : public ::testing::Test {
 protected:
  void SetUp() override { xyDeleteAllSeries(); }
  void TearDown() override { xyDeleteAllSeries(); }
};

std::vector<double> xs(int id) {
  std::vector<double> x;
  xyGetXValues(id, x);
  return x;
}

std::vector<double> ys(int id) {
  std::vector<double> y;
  xyGetYValues(id, y);
  return y;
}

TEST_F(SeriesInterpolationTest, MergesBothXSequencesAndHoldsEndValuesBeyondEachRange) {
  // With weights 0.75 and 0.25 the y at x = 5 is 3.75 + 25 = 28.75, and at x = 20 it is 15 + 50 =
  // 65.
  const int a = xyNewSeries(XY_NO_LIST, {0.0, 10.0, 20.0}, {0.0, 10.0, 20.0}, "Spring");
  const int b = xyNewSeries(XY_NO_LIST, {5.0, 10.0}, {100.0, 200.0}, "Summer");
  const int between = xyInterpolateSeries(a, b, XY_NO_LIST, 0.25);
  ASSERT_GT(between, b);
  EXPECT_EQ(xs(between), (std::vector<double>{0.0, 5.0, 10.0, 20.0}));
  // B gives 100 before its first x and 200 after its last.
  EXPECT_EQ(ys(between), (std::vector<double>{25.0, 28.75, 57.5, 65.0}));
  EXPECT_EQ(xyGetSeriesName(between), "Interp--Spring(75.00%),Summer(25.00%)");
}

TEST_F(SeriesInterpolationTest, SameIdMissingSeriesAndFractionsOutsideTheRange) {
  const int a = xyNewSeries(XY_NO_LIST, {0.0, 1.0}, {2.0, 4.0}, "a");
  const int b = xyNewSeries(XY_NO_LIST, {0.0, 1.0}, {6.0, 8.0}, "b");
  const int last = xyGetLastSeriesId();
  EXPECT_EQ(xyInterpolateSeries(a, a, XY_NO_LIST, 0.5), a);
  // Two equal ids of -1 give -1 as well, so the shortcut for equal ids cannot be taken as proof
  // that the series exists.
  EXPECT_EQ(xyInterpolateSeries(-1, -1, XY_NO_LIST, 0.5), -1);
  EXPECT_EQ(xyInterpolateSeries(a, 99, XY_NO_LIST, 0.5), -1);
  EXPECT_EQ(xyInterpolateSeries(-1, b, XY_NO_LIST, 0.5), -1);
  EXPECT_EQ(xyGetLastSeriesId(), last);  // nothing made
  const struct {
    double fraction;
    std::vector<double> y;
  } cases[] = {{-0.5, {2.0, 4.0}}, {3.0, {6.0, 8.0}}, {0.5, {4.0, 6.0}}};
  for (const auto& c : cases) EXPECT_EQ(ys(xyInterpolateSeries(a, b, XY_NO_LIST, c.fraction)), c.y) << c.fraction;
}

TEST_F(SeriesInterpolationTest, LongNamesEnterShortened) {
  // Cut to 17 characters and three dots, 20 in all. The other name has exactly 20 and is left
  // whole, which fixes the limit.
  const int a = xyNewSeries(XY_NO_LIST, {0.0}, {1.0}, "abcdefghijklmnopqrstuvwxy");  // 25 characters
  const int b = xyNewSeries(XY_NO_LIST, {0.0}, {1.0}, "exactly twenty chars");
  EXPECT_EQ(xyGetSeriesName(xyInterpolateSeries(a, b, XY_NO_LIST, 1.0)),
            "Interp--abcdefghijklmnopq...(0.00%),exactly twenty chars(100.00%)");
}

TEST_F(SeriesInterpolationTest, MagnitudesAndDirectionsBecomeComponentCurves) {
  // One point longer than the directions, so that the point at x = 3 has none.
  const int magnitudes = xyNewSeries("wind", {0.0, 1.0, 2.0, 3.0}, {2.0, 2.0, 1.0, 3.0}, "speed");
  const int directions = xyNewSeries("wind", {0.0, 1.0, 2.0}, {0.0, 90.0, 225.0}, "heading");
  int vx = -1, vy = -1;
  gmPolarSeriesToComponents(vx, vy, magnitudes, directions, "wind");
  EXPECT_EQ(xyGetSeriesName(vx), "Vx");
  EXPECT_EQ(xyGetSeriesName(vy), "Vy");
  std::vector<int> inList;
  xyGetSeriesInList("wind", inList);
  // The two sources and the two components, which are added to the list passed in.
  EXPECT_EQ(inList.size(), 4U);
  EXPECT_EQ(xs(vx), (std::vector<double>{0.0, 1.0, 2.0, 3.0}));
  EXPECT_EQ(xs(vy), xs(vx));
  // Degrees counter-clockwise from +x; a cosine of 90 degrees is exactly 0, and the fourth point has
  // no direction, so it points along +x.
  const double half = -std::sqrt(0.5);
  const std::vector<double> x = ys(vx), y = ys(vy);
  // The third point has length 1 at 225 degrees, so both parts are -0.7071. The fourth stays at
  // (3, 0): the last direction is not held beyond its x, unlike the end values in interpolation.
  const double expectedX[] = {2.0, 0.0, half, 3.0}, expectedY[] = {0.0, 2.0, half, 0.0};
  ASSERT_EQ(x.size(), 4U);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(x[i], expectedX[i], 1e-12) << i;
    EXPECT_NEAR(y[i], expectedY[i], 1e-12) << i;
  }
  // The tolerance above would also accept the tiny remainder a floating-point cosine of 90 degrees
  // leaves, so the exact 0 needs its own check.
  EXPECT_EQ(x[1], 0.0);
}

}  // namespace
