/*
 * Checks that splitting a Bezier curve yields two curves that share the split point, for plain and
 * rational curves and when an output is the input itself.
 */
#include "base/geom/BezierCurves.h"

#include <gtest/gtest.h>

namespace {

utBezierCurve quadratic() {
  utBezierCurve c;
  c.degree = 2;
  c.points = {0, 0, 1, 2, 2, 0};
  return c;
}

TEST(BezierCurves, SplitAtHalf) {
  utBezierCurve first, second;
  // Repeated midpoints: (0,0), (1,2), (2,0) give (0.5,1) and (1.5,1), and those give the shared
  // point (1,1).
  utSubdivideBezCrv(quadratic(), 0.5, first, second);
  EXPECT_EQ(first.points, (std::vector<double>{0, 0, 0.5, 1, 1, 1}));
  EXPECT_EQ(second.points, (std::vector<double>{1, 1, 1.5, 1, 2, 0}));
}

TEST(BezierCurves, SplitAtStartAndInPlace) {
  utBezierCurve first, second;
  utSubdivideBezCrv(quadratic(), 0.0, first, second);
  EXPECT_EQ(first.points, (std::vector<double>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(second.points, quadratic().points);
  utBezierCurve curve = quadratic(), right;
  utSubdivideBezCrv(curve, 0.5, curve, right);  // the first part replaces the curve itself
  EXPECT_EQ(curve.points, (std::vector<double>{0, 0, 0.5, 1, 1, 1}));
  EXPECT_EQ(right.points, (std::vector<double>{1, 1, 1.5, 1, 2, 0}));
}

TEST(BezierCurves, RationalWeightsAreSplitToo) {
  utBezierCurve c;
  c.kind = 1;
  c.degree = 1;
  c.points = {0, 0, 1, 2, 2, 3};  // homogeneous (x w, y w, w)
  utBezierCurve first, second;
  // The weight is averaged like x and y: (0,0,1) and (2,2,3) meet at (1,1,2), the plane point
  // (0.5, 0.5).
  utSubdivideBezCrv(c, 0.5, first, second);
  EXPECT_EQ(first.points, (std::vector<double>{0, 0, 1, 1, 1, 2}));
}

}  // namespace
