/*
 * Reads single values out of a series by x and by index, and checks that the date flag survives a
 * copy. Reading by x also reports whether x lay outside the curve; reading by index has no such
 * report.
 */
#include <gtest/gtest.h>

#include "plots/series/XYSeries.h"

namespace {

class SeriesValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { xyDeleteAllSeries(); }
  void TearDown() override { xyDeleteAllSeries(); }
};

TEST_F(SeriesValuesTest, ValueAtXHoldsTheEndValuesOutsideAndInterpolatesWithin) {
  // A quarter of the way from 1 to 3 gives 1.5 at x = 2.5, and halfway from 3 to -1 gives 1 at x =
  // 15. The two end points themselves count as inside.
  const int id = xyNewSeries(XY_NO_LIST, {0.0, 10.0, 20.0}, {1.0, 3.0, -1.0}, "s");
  const struct {
    double x;
    double y;
    bool outside;
  } cases[] = {
      {-5.0, 1.0, true}, {0.0, 1.0, false}, {2.5, 1.5, false},   {10.0, 3.0, false},
      {15.0, 1.0, false}, {20.0, -1.0, false}, {25.0, -1.0, true},
  };
  for (const auto& c : cases) {
    bool outside = !c.outside;
    EXPECT_DOUBLE_EQ(xyGetYAtX(id, c.x, outside), c.y) << c.x;
    EXPECT_EQ(outside, c.outside) << c.x;
  }
  bool outside = false;
  // A missing series gives 0 with the flag set, so the flag has to be read along with the value.
  EXPECT_EQ(xyGetYAtX(id + 1, 5.0, outside), 0.0);
  EXPECT_TRUE(outside);
  EXPECT_EQ(xyGetXValue(id, 2), 20.0);
  // An index out of range also gives 0, the same as the real x at index 0.
  EXPECT_EQ(xyGetXValue(id, 3), 0.0);
  EXPECT_EQ(xyGetXValue(id, -1), 0.0);
}

TEST_F(SeriesValuesTest, ACopyKeepsTheDateFlag) {
  const int dated = xyNewSeries(XY_NO_LIST, {36526.0}, {1.0}, "d");
  xySetDateTimeFlag(dated, true);
  EXPECT_TRUE(xyGetDateTimeFlag(xyCopySeries(dated)));
  EXPECT_FALSE(xyGetDateTimeFlag(xyNewSeries(XY_NO_LIST, {1.0}, {1.0}, "t")));
  EXPECT_FALSE(xyGetDateTimeFlag(99));
}

}  // namespace
