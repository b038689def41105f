#include "base/geom/Lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/geom/Lines3D.h"
#include "base/geom/SegmentClip.h"
#include "base/geom/Tolerance.h"

namespace {

TEST(Lines, SegmentsIntersect) {
  double x, y, zA, zB, t;
  // Crossing with z interpolated on each segment.
  ASSERT_TRUE(gmSegmentsIntersect({0, 0, 0}, {2, 2, 2}, {0, 2, 10}, {2, 0, 20}, x, y, zA, zB, 1e-9, &t));
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(zA, 1);
  EXPECT_DOUBLE_EQ(zB, 15);
  EXPECT_DOUBLE_EQ(t, 0.5);
  // Shared end point.
  ASSERT_TRUE(gmSegmentsIntersect({0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, x, y, zA, zB, 1e-9, nullptr));
  EXPECT_DOUBLE_EQ(x, 1);
  // Collinear overlap counts as parallel.
  EXPECT_FALSE(gmSegmentsIntersect({0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, x, y, zA, zB, 1e-9, nullptr));
  // Ending half a tolerance short still meets; the point lies on the other segment.
  ASSERT_TRUE(gmSegmentsIntersect({0, 0, 0}, {0.995, 0, 0}, {1, -1, 0}, {1, 1, 0}, x, y, zA, zB, 0.01, nullptr));
  EXPECT_DOUBLE_EQ(x, 1);
  // Zero-length segments and a zero tolerance never divide by zero.
  EXPECT_FALSE(gmSegmentsIntersect({1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, x, y, zA, zB, 0.0, nullptr));
}

TEST(Lines, SegmentCrossesLineOutsideTheSecondSegment) {
  Point2d out;
  ASSERT_TRUE(gmSegmentCrossesLine2D({5, -1}, {5, 1}, {0, 0}, {1, 0}, out, 1e-9));
  EXPECT_DOUBLE_EQ(out.x, 5);
  EXPECT_FALSE(gmSegmentCrossesLine2D({5, 1}, {5, 2}, {0, 0}, {1, 0}, out, 1e-9));
}

TEST(Lines, TurnDirection) {
  EXPECT_EQ(gmTurnDirection({0, 0, 0}, {1, 0, 0}, {2, 0, 0}), GM_TURN_STRAIGHT);
  EXPECT_EQ(gmTurnDirection({0, 0, 0}, {1, 0, 0}, {0, 0, 0}), GM_TURN_BACK);
  EXPECT_EQ(gmTurnDirection({0, 0, 0}, {1, 0, 0}, {1, 1, 0}), GM_TURN_LEFT);
  EXPECT_EQ(gmTurnDirection({0, 0, 0}, {1, 0, 0}, {1, -1, 0}), GM_TURN_RIGHT);
  EXPECT_EQ(gmTurnDirection({1, 0, 0}, {1, 0, 0}, {2, 0, 0}), GM_TURN_STRAIGHT);  // coincident, no NaN
  EXPECT_TRUE(gmIsLeftOrStraight({0, 0, 0}, {1, 0, 0}, {2, 0, 0}));
  EXPECT_FALSE(gmIsLeftTurn({0, 0, 0}, {1, 0, 0}, {2, 0, 0}));
}

TEST(Lines, SideOfLine) {
  Point3d a{0, 0, 0}, b{1, 0, 0}, c{0, 1, 0};
  double d = 0;
  EXPECT_TRUE(gmPointOnSideOfLine(a, b, c, 5, 2, 1e-6, &d));
  EXPECT_DOUBLE_EQ(d, -2);  // negative on c's side
  EXPECT_FALSE(gmPointOnSideOfLine(a, b, c, 5, -2, 1e-6, &d));
  EXPECT_DOUBLE_EQ(d, 2);
  EXPECT_TRUE(gmPointOnSideOfLine(a, b, c, 5, -1e-7, 1e-6, &d));  // on the line within tol
  // A reference point on the line makes every point fail.
  EXPECT_FALSE(gmPointOnSideOfLine(a, b, {3, 0, 0}, 5, 2, 1e-6, nullptr));
  EXPECT_FALSE(gmPointOnSideOfLine(a, b, {3, 0, 0}, 5, -2, 1e-6, nullptr));
  EXPECT_FALSE(gmPointStrictlyOnSideOfLine(a, b, c, 5, 1e-7, 1e-6));
  EXPECT_TRUE(gmPointStrictlyOnSideOfLine(a, b, c, 5, 1, 1e-6));
}

TEST(Lines, SideOfLineAnswersAlikeWhetherOrNotTheDistanceIsAsked) {
  // Without the distance the test decides the clear cases by cross products alone: points at the
  // tolerance's edge (either side, either point), on a line shorter than the tolerance and far
  // off must still get the answer of the unit normal, which the distance's form always takes.
  const double tol = 1e-6;
  const Point3d a{1, 2, 0};
  const Point3d ends[] = {{4, 6, 0}, {1 + 0.4 * tol, 2 + 0.3 * tol, 0}, {1 + 2 * tol, 2, 0}, {1e6, -3e6, 0}};
  std::vector<double> offsets{0.0, 0.5, 1e-3, 1e12};
  for (int k = 0; k <= 52; k += 4) offsets.push_back(tol * (1 + std::ldexp(1.0, -k))), offsets.push_back(tol * (1 - std::ldexp(1.0, -k)));
  for (const Point3d& b : ends) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy), nx = -dy / len, ny = dx / len;
    for (double along : {-3.0, 0.0, 0.4, 1.0})
      for (double offP : offsets)
        for (double offC : {-offP, offP, -1.0, 2 * tol})
          for (double sign : {-1.0, 1.0}) {
            const double x = a.x + along * dx + sign * offP * nx, y = a.y + along * dy + sign * offP * ny;
            const Point3d c{a.x + 0.5 * dx + offC * nx, a.y + 0.5 * dy + offC * ny, 0};
            double d = 0.0;
            EXPECT_EQ(gmPointOnSideOfLine(a, b, c, x, y, tol, nullptr), gmPointOnSideOfLine(a, b, c, x, y, tol, &d))
                << b.x << " " << along << " " << offP << " " << offC << " " << sign;
          }
  }
}

TEST(Lines, PointOnLineShortSegmentUsesProgramTolerance) {
  gmResetTolerance();
  Point3d a{0, 0, 0}, b{0.001, 0, 0};
  EXPECT_FALSE(gmPointOnLine(a, b, 0.0005, 0, 0.01));  // short line: compared with a under 1e-9
  EXPECT_TRUE(gmPointOnLine(a, b, 0, 0, 0.01));
  EXPECT_TRUE(gmPointOnLine({0, 0, 0}, {10, 0, 0}, 50, 0.5, 0.5));
  EXPECT_TRUE(gmPointOnSegment({0, 0, 0}, {10, 0, 0}, 5, 0));
  EXPECT_FALSE(gmPointOnSegment({0, 0, 0}, {10, 0, 0}, 11, 0));
}

TEST(Lines, TrianglesAndDistances) {
  Point3d a{0, 0, 0}, b{4, 0, 0}, c{0, 4, 0};
  EXPECT_TRUE(gmPointInTriangle2D(a, b, c, 1, 1, 1e-9));
  EXPECT_TRUE(gmPointInTriangle2D(a, b, c, 2, 0, 1e-9));  // on the border
  EXPECT_FALSE(gmPointInTriangle2D(a, b, c, 3, 3, 1e-9));
  EXPECT_FALSE(gmPointInTriangle2D(a, b, {8, 0, 0}, 1, 0, 1e-9));  // degenerate holds nothing
  EXPECT_TRUE(gmTriangleIsDegenerate2D(a, b, {8, 1e-12, 0}, 1e-9));
  double la, lb, lc;
  ASSERT_TRUE(gmLineEquation2D({0, 1, 0}, {2, 1, 0}, la, lb, lc, 1e-9));
  EXPECT_DOUBLE_EQ(lb, 1);
  EXPECT_DOUBLE_EQ(lc, -1);
  EXPECT_FALSE(gmLineEquation2D(a, a, la, lb, lc, 1e-9));
  EXPECT_DOUBLE_EQ(gmSignedDistanceToLine(a, b, 2, -3, 1e-9), -3);
  EXPECT_DOUBLE_EQ(gmSignedDistanceToLine(a, a, 3, 4, 1e-9), 5);
  EXPECT_DOUBLE_EQ(gmDistanceToSegment2D(a, b, 7, 4, 1e-9), 5);   // beyond b
  EXPECT_DOUBLE_EQ(gmDistanceToSegment2D(a, b, 2, 3, 1e-9), 3);   // above the middle
  EXPECT_DOUBLE_EQ(gmDistanceToSegment2D(a, a, 3, 4, 1e-9), 5);   // zero length
  EXPECT_EQ(gmDistanceToSegmentIntG({0, 0}, {10, 0}, {5, 3}), 3);
  Point3d out;
  EXPECT_DOUBLE_EQ(gmClosestPointOnSegment2D(a, b, {2, 2, 0}, 4, 0, 16, out), 2);
  EXPECT_DOUBLE_EQ(out.x, 2);
  EXPECT_DOUBLE_EQ(gmClosestPointOnSegment3D(0, 0, 0, 0, 0, 0, 0, 3, 4, out), 5);  // zero length
}

TEST(Lines, NearMiddleThird) {
  Point3d a{0, 0, 0}, b{9, 0, 0};
  EXPECT_TRUE(gmNearMiddleThird({4.5, 1, 0}, a, b, 1e-9));
  EXPECT_FALSE(gmNearMiddleThird({1, 0.1, 0}, a, b, 1e-9));  // first third
  EXPECT_FALSE(gmNearMiddleThird({4.5, 3.5, 0}, a, b, 1e-9));  // farther than |ab|/3
  EXPECT_TRUE(gmNearMiddleThird({1, 5, 0}, {0, 0, 0}, {0, 9, 0}, 1e-9));  // vertical ab
}

TEST(SegmentClip, CohenSutherland) {
  double x1 = 1, y1 = 1, x2 = 2, y2 = 2;
  EXPECT_EQ(gmClipSegmentToRect(x1, y1, x2, y2, 0, 0, 0, 10, 0, 10), 0);
  EXPECT_EQ(x1, 1);
  x1 = -5, y1 = 5, x2 = 15, y2 = 5;
  EXPECT_EQ(gmClipSegmentToRect(x1, y1, x2, y2, gmOutcode(x1, y1, 0, 10, 0, 10), gmOutcode(x2, y2, 0, 10, 0, 10),
                                0, 10, 0, 10),
            0);
  EXPECT_DOUBLE_EQ(x1, 0);
  EXPECT_DOUBLE_EQ(x2, 10);
  // Passes outside the corner (0, 10).
  x1 = -2, y1 = 9, x2 = 1, y2 = 12;
  EXPECT_EQ(gmClipSegmentToRect(x1, y1, x2, y2, gmOutcode(x1, y1, 0, 10, 0, 10), gmOutcode(x2, y2, 0, 10, 0, 10),
                                0, 10, 0, 10),
            1);
  EXPECT_EQ(gmOutcode(-1, 11, 0, 10, 0, 10), GM_OUT_LEFT | GM_OUT_TOP);
  EXPECT_EQ(gmOutcode(11, -1, 0, 10, 0, 10), GM_OUT_RIGHT | GM_OUT_BOTTOM);
}

TEST(Lines3D, SegmentPlane) {
  Point3d out;
  EXPECT_FALSE(gmSegmentPlaneIntersection({0, 0, 1}, {5, 5, 1}, 0, 0, 1, 0, out));  // parallel
  ASSERT_TRUE(gmSegmentPlaneIntersection({1, 2, 0}, {1, 2, 5}, 0, 0, 1, 0, out));   // end on the plane
  EXPECT_EQ(out.z, 0);
  ASSERT_TRUE(gmSegmentPlaneIntersection({0, 0, -1}, {0, 0, 3}, 0, 0, 1, -1, out));
  EXPECT_DOUBLE_EQ(out.z, 1);
  EXPECT_FALSE(gmSegmentPlaneIntersection({0, 0, 2}, {0, 0, 3}, 0, 0, 1, -1, out));
}

TEST(Lines3D, ClosestPointsOfLines) {
  Point3d p, q;
  double s, t;
  // Perpendicular skew lines: d1 . d2 = 0 takes t from the second normal equation.
  EXPECT_DOUBLE_EQ(gmClosestPointsOfLines({0, 0, 0}, {1, 0, 0}, {2, -1, 3}, {2, 1, 3}, p, q, s, t, 1e-12), 9);
  EXPECT_DOUBLE_EQ(p.x, 2);
  EXPECT_DOUBLE_EQ(q.y, 0);
  EXPECT_DOUBLE_EQ(t, 0.5);
  EXPECT_EQ(gmClosestPointsOfLines({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 1, 0}, p, q, s, t, 1e-12), -1);
}

TEST(Lines3D, LineSphere) {
  std::vector<Point3d> pts{{9, 9, 9}};
  gmLineSphereIntersections({-5, 0, 0}, {5, 0, 0}, {0, 0, 0}, 2, pts);
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_DOUBLE_EQ(pts[0].x, 2);
  EXPECT_DOUBLE_EQ(pts[1].x, -2);
  gmLineSphereIntersections({-5, 2, 0}, {5, 2, 0}, {0, 0, 0}, 2, pts);  // tangent
  ASSERT_EQ(pts.size(), 1u);
  EXPECT_DOUBLE_EQ(pts[0].x, 0);
  gmLineSphereIntersections({-5, 3, 0}, {5, 3, 0}, {0, 0, 0}, 2, pts);
  EXPECT_TRUE(pts.empty());
  gmLineSphereIntersections({1, 1, 1}, {1, 1, 1}, {0, 0, 0}, 2, pts);  // no direction
  EXPECT_TRUE(pts.empty());
}

}  // namespace
