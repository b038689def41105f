/*
 * Exercises polygon area and orientation, point-in-polygon tests, clipping to a rectangle and
 * polyline sampling. Signed area, positive for counter-clockwise rings, also serves to check
 * clipped polygons without depending on their first vertex. Values that must come out exactly,
 * such as the end points of a redistribution, are compared with EXPECT_EQ, computed ones with a
 * floating-point tolerance.
 */
#include "base/geom/Polygons.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/geom/PolygonClip.h"
#include "base/geom/PolylineSampling.h"
#include "base/geom/Tolerance.h"

namespace {

TEST(Polygons, AreaAndOrientation) {
  // z plays no part in the area; it numbers the vertices, so a reversal can be followed record by
  // record.
  std::vector<Point3d> ccw{{0, 0, 1}, {1, 0, 2}, {1, 1, 3}, {0, 1, 4}};
  std::vector<Point3d> cw(ccw.rbegin(), ccw.rend());
  EXPECT_DOUBLE_EQ(gmPolygonArea(ccw.data(), 4), 1);
  EXPECT_DOUBLE_EQ(gmPolygonArea(cw.data(), 4), -1);
  EXPECT_EQ(gmPolygonArea(ccw.data(), 2), 0);
  gmMakePolygonCCW(cw.data(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(cw[i].z, ccw[i].z);  // whole records reversed
  gmMakePolygonCW(cw.data(), 4);
  // The whole ring is reversed, 1 2 3 4 to 4 3 2 1; a reversal that kept the first vertex in place
  // would leave 1 here.
  EXPECT_EQ(cw[0].z, 4);
  // Zero area (collinear) rings are left alone.
  std::vector<Point3d> flat{{0, 0, 1}, {1, 0, 2}, {2, 0, 3}};
  gmMakePolygonCW(flat.data(), 3);
  EXPECT_EQ(flat[0].z, 1);
  std::vector<IntPoint2d> ints{{0, 0}, {0, 2}, {2, 2}, {2, 0}};
  EXPECT_DOUBLE_EQ(gmIntPolygonArea(ints.data(), 4), -4);
  gmMakeIntPolygonCCW(ints.data(), 4);
  EXPECT_DOUBLE_EQ(gmIntPolygonArea(ints.data(), 4), 4);
}

TEST(Polygons, PointInPolygonCases) {
  // A square with a notch from the top: its inner vertex (2, 2) only touches the test line y = 2.
  std::vector<IntPoint2d> w{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {2, 2}, {1, 4}, {0, 4}};
  // At y = 3.5 the notch spans x = 1.25 to 2.75, so (2, 3.5) is outside. (5, 4) is in line with
  // the top edges but 1 away from the corner (4, 4), far more than the tolerance of 0.1.
  struct Case {
    const char* name;
    double x, y;
    int expected;
  } cases[] = {
      {"inside", 1, 1, GM_INSIDE},
      {"outside", 5, 1, GM_OUTSIDE},
      {"on an edge", 4, 1, GM_ON_BORDER},
      {"on a vertex", 4, 4, GM_ON_BORDER},
      {"within tol of an edge", 4.05, 1, GM_ON_BORDER},
      {"line through a touching vertex, inside", 0.5, 2, GM_INSIDE},
      {"line through a touching vertex, outside", 4.5, 2, GM_OUTSIDE},
      {"inside the notch", 2, 3.5, GM_OUTSIDE},
      {"extension of a horizontal edge", 5, 4, GM_OUTSIDE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gmIntPointInPolygon(w.data(), 7, c.x, c.y, 0.1), c.expected);
  }
  EXPECT_EQ(gmIntPointInPolygon(nullptr, 0, 0, 0, 0.1), GM_OUTSIDE);
  gmResetTolerance();
  std::vector<Point3d> sq{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  EXPECT_EQ(gmPointInPolygon(sq.data(), 4, 1, 1), GM_INSIDE);
  EXPECT_EQ(gmPointInPolygon(sq.data(), 4, 2, 1), GM_ON_BORDER);
  // The tolerance given decides how near the border counts as on it.
  EXPECT_EQ(bxPointInPolygon(sq.data(), 4, 2.05, 1, 0.1), GM_ON_BORDER);
  // 1.95 is 0.05 from the edge x = 2, more than 0.01, so it stays inside; 2.05 above is just as
  // far, but within 0.1.
  EXPECT_EQ(bxPointInPolygon(sq.data(), 4, 1.95, 1, 0.01), GM_INSIDE);
}

TEST(Polygons, PointInPolygon3DProjectsAlongTheNormal) {
  // A vertical square in the plane x = 3: the normal is along x, so (y, z) are used.
  std::vector<Point3d> v{{3, 0, 0}, {3, 2, 0}, {3, 2, 2}, {3, 0, 2}};
  // Dropping z instead of x would flatten the square to a segment with no inside. In (y, z) the
  // three points below become (1, 1), (1, 3) and (2, 1).
  std::int32_t idx[] = {0, 1, 2, 3};
  EXPECT_EQ(gmPointInPolygon3D({3, 1, 1}, 4, v.data(), idx, {1, 0, 0}, 1e-6), GM_INSIDE);
  EXPECT_EQ(gmPointInPolygon3D({3, 1, 3}, 4, v.data(), idx, {1, 0, 0}, 1e-6), GM_OUTSIDE);
  EXPECT_EQ(gmPointInPolygon3D({3, 2, 1}, 4, v.data(), idx, {1, 0, 0}, 1e-6), GM_ON_BORDER);
}

TEST(PolygonClip, InsideEnclosingOutside) {
  std::vector<Point3d> inside{{1, 1, 0}, {2, 1, 0}, {2, 2, 0}};
  std::vector<Point3d> out;
  ASSERT_TRUE(gmClipMpoint3PolyToRect(inside.data(), 3, out, 10, 0, 10, 0));
  ASSERT_EQ(out.size(), 3u);  // starts with the second vertex, ends with the first
  EXPECT_EQ(out[0].x, 2);
  EXPECT_EQ(out[0].y, 1);
  EXPECT_EQ(out[2].x, 1);
  EXPECT_EQ(out[2].y, 1);

  std::vector<Point3d> enclosing{{-5, -5, 0}, {15, -5, 0}, {15, 15, 0}, {-5, 15, 0}};
  // out still holds the previous triangle; a size of 4 shows that the call replaces old contents
  // instead of appending.
  ASSERT_TRUE(gmClipMpoint3PolyToRect(enclosing.data(), 4, out, 10, 0, 10, 0));
  ASSERT_EQ(out.size(), 4u);
  double area = gmPolygonArea(out.data(), 4);
  EXPECT_DOUBLE_EQ(area, 100);
  for (const Point3d& p : out) {
    EXPECT_TRUE(p.x == 0 || p.x == 10);
    EXPECT_TRUE(p.y == 0 || p.y == 10);
  }

  std::vector<Point3d> outside{{20, 20, 0}, {30, 20, 0}, {30, 30, 0}};
  ASSERT_TRUE(gmClipMpoint3PolyToRect(outside.data(), 3, out, 10, 0, 10, 0));
  EXPECT_TRUE(out.empty());
  // Clearing alone would keep the capacity of the earlier results, so this also requires the
  // storage to be released.
  EXPECT_EQ(out.capacity(), 0u);
}

TEST(PolygonClip, StraddlingTriangleKeepsTheInsidePart) {
  // Half of this triangle lies left of x = 0.
  std::vector<Point3d> tri{{-2, 0, 0}, {2, 0, 0}, {2, 4, 0}};
  std::vector<Point3d> out;
  ASSERT_TRUE(gmClipMpoint3PolyToRect(tri.data(), 3, out, 10, 0, 10, 0));
  // The triangle has area 8. Its sloping side y = x + 2 meets x = 0 at y = 2, so the part cut off
  // has legs of 2 and area 2, leaving 6.
  EXPECT_DOUBLE_EQ(gmPolygonArea(out.data(), static_cast<int>(out.size())), 6.0);
}

TEST(PolylineSampling, SubdivideAndTransfer) {
  // Four parts have three inner division points; the ends are not returned, so a single part gives
  // an empty result.
  std::vector<Point3d> pts = gmLinearSubdivideLine({0, 0, 0}, {4, 8, 12}, 4);
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_DOUBLE_EQ(pts[0].x, 1);
  EXPECT_DOUBLE_EQ(pts[1].y, 4);
  EXPECT_DOUBLE_EQ(pts[2].z, 9);
  EXPECT_TRUE(gmLinearSubdivideLine({0, 0, 0}, {1, 0, 0}, 1).empty());

  std::vector<Point3d> src{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {4, 0, 0}};  // a repeated vertex
  std::vector<Point3d> dst{{0, 10, 0}, {0, 18, 8}};
  std::vector<Point3d> out;
  std::vector<double> params;
  gmTransferArcLengthPositions(src, dst, out, params, 1e-9);
  ASSERT_EQ(out.size(), 4u);
  // src is 4 long, so its second vertex lies at 1/4. The same fraction of dst gives y = 10 + 8/4 =
  // 12 and z = 8/4 = 2.
  EXPECT_DOUBLE_EQ(params[1], 0.25);
  EXPECT_DOUBLE_EQ(out[1].y, 12);
  EXPECT_DOUBLE_EQ(out[1].z, 2);
  EXPECT_DOUBLE_EQ(params[2], 0.25);  // the short segment repeats the previous position
  EXPECT_DOUBLE_EQ(out[3].y, 18);
  EXPECT_EQ(params[3], 1);
}

TEST(PolylineSampling, BiasedRedistribution) {
  std::vector<double> even = gmBiasedRedistribution({0, 10}, 6, 1.0);
  ASSERT_EQ(even.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(even[i], 2.0 * i, 1e-9);
  std::vector<double> graded = gmBiasedRedistribution({0, 5, 10}, 5, 8.0);
  ASSERT_EQ(graded.size(), 5u);
  EXPECT_EQ(graded.front(), 0);
  EXPECT_EQ(graded.back(), 10);
  // The last argument is the last gap divided by the first: 8 here, and 1 above, where the five
  // gaps are all 10/5 = 2.
  double first = graded[1] - graded[0], last = graded[4] - graded[3];
  EXPECT_NEAR(last / first, 8.0, 1e-6);  // a linear input keeps the gap ratio exactly
  // One point cannot hold both ends, so nothing is returned.
  EXPECT_TRUE(gmBiasedRedistribution({1, 2}, 1, 2.0).empty());
}

}  // namespace
