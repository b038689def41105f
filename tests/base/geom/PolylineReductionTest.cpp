// Thinning a polyline to a number of points by removing the least bent point first.
#include "base/geom/PolylineReduction.h"

#include <gtest/gtest.h>

namespace {

TEST(PolylineReduction, StraightStretchesGoBeforeTheCornerAndEndsStay) {
  // An L: five points along x, then up; the corner at (4, 0) bends most.
  const std::vector<double> x{0, 1, 2, 3, 4, 4, 4};
  const std::vector<double> y{0, 0, 0, 0, 0, 1, 2};
  std::vector<double> ox, oy;
  gmReducePolylineByAngle(x, y, 3, ox, oy);
  EXPECT_EQ(ox, (std::vector<double>{0, 4, 4}));
  EXPECT_EQ(oy, (std::vector<double>{0, 0, 2}));
}

TEST(PolylineReduction, ShortLinesAndSmallTargetsKeepTheEnds) {
  const std::vector<double> x{0, 1, 2}, y{0, 5, 0};
  std::vector<double> ox, oy;
  gmReducePolylineByAngle(x, y, 10, ox, oy);
  EXPECT_EQ(ox, x);
  gmReducePolylineByAngle(x, y, 0, ox, oy);
  EXPECT_EQ(ox, (std::vector<double>{0, 2}));
}

}  // namespace
