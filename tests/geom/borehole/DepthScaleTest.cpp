/*
 * Checks the rounding of tick intervals to convenient steps and the pairing of minor with major
 * steps.
 */
#include "geom/borehole/editor/DepthScale.h"

#include <gtest/gtest.h>

namespace {

TEST(DepthScaleTest, NiceIntervalsRoundDownInTheirSizeClass) {
  const int cases[][2] = {{0, 1}, {1, 1}, {3, 2}, {7, 5}, {19, 15}, {20, 20}, {49, 40}, {199, 150}, {250, 200}};
  for (const auto& c : cases) EXPECT_EQ(bhNiceInterval(c[0]), c[1]) << c[0];
}

TEST(DepthScaleTest, TheMinorStepDividesTheMajorStep) {
  struct Case {
    int range, major, minor;
  };
  // For 700 the steps are 100 and 20, five whole minor steps to a major one; a range of 3 still
  // gets steps of 1, not 0.
  const Case cases[] = {{100, 20, 5}, {1000, 200, 50}, {37, 5, 1}, {3, 1, 1}, {700, 100, 20}};
  for (const Case& c : cases) {
    int major = 0, minor = 0;
    bhTickIntervals(c.range, 20, 5, major, minor);
    EXPECT_EQ(major, c.major) << c.range;
    EXPECT_EQ(minor, c.minor) << c.range;
    EXPECT_EQ(major % minor, 0) << c.range;
  }
}

}  // namespace
