/*
 * Checks point comparisons, box and range tests and linked-list extents, mostly at the exact
 * limits where an inclusive and a strict test give different answers. The coincidence tests use
 * the global gmTolerance, so the test that changes it resets it before and after; otherwise the
 * 1e-3 would carry over into later tests of the same run.
 */
#include "base/geom/PointTests.h"

#include <gtest/gtest.h>

#include "base/geom/Tolerance.h"

namespace {

// Tolerance rules: inclusive, per coordinate (a square box), negative tolerance never equal.
TEST(PointTests, ToleranceRules) {
  struct Case {
    const char* name;
    Point3d p, q;
    double tol;
    bool equal2D, equal3D;
  };
  const double t = 0.25;  // exactly representable, so "exactly tol apart" is exact
  const Case cases[] = {
      {"identical", {1, 2, 3}, {1, 2, 3}, t, true, true},
      {"x exactly tol apart", {1, 2, 3}, {1 + t, 2, 3}, t, true, true},
      {"diagonal corner of the box", {1, 2, 3}, {1 + t, 2 + t, 3}, t, true, true},
      {"x just beyond tol", {1, 2, 3}, {1 + 2 * t, 2, 3}, t, false, false},
      {"z beyond tol only", {1, 2, 3}, {1, 2, 3 + 2 * t}, t, true, false},
      {"negative tolerance", {1, 2, 3}, {1, 2, 3}, -t, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record and the coordinate forms share one expected value, so they cannot drift apart.
    EXPECT_EQ(gmPointRecordsEqual2D(c.p, c.q, c.tol), c.equal2D);
    EXPECT_EQ(gmPointsEqual2D(c.p.x, c.p.y, c.q.x, c.q.y, c.tol), c.equal2D);
    EXPECT_EQ(gmPointRecordsEqual3D(c.p, c.q, c.tol), c.equal3D);
    EXPECT_EQ(gmPointsEqual3D(c.p.x, c.p.y, c.p.z, c.q.x, c.q.y, c.q.z, c.tol), c.equal3D);
  }
}

TEST(PointTests, CoincideUsesProgramTolerance) {
  gmResetTolerance();
  EXPECT_TRUE(gmPointsCoincide2D(0, 0, 1e-9, 0));
  EXPECT_FALSE(gmPointsCoincide3D(0, 0, 0, 0, 0, 2e-9));
  gmTolerance = 1e-3;
  // The points are about 1.73e-3 apart in a straight line, yet coincide, since each coordinate
  // differs by no more than 1e-3.
  EXPECT_TRUE(gmPointsCoincide3D(0, 0, 0, 1e-3, 1e-3, 1e-3));
  gmResetTolerance();
  EXPECT_EQ(gmTolerance, 1e-9);
}

TEST(PointTests, BoxesAndRanges) {
  EXPECT_FALSE(gmBoxesOverlap({0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 1, 1}));  // touching faces
  EXPECT_TRUE(gmBoxesOverlap({0, 0, 0}, {1, 1, 1}, {0.5, 0.5, 0.5}, {2, 2, 2}));
  EXPECT_TRUE(gmIntPointInRect({5, 0}, 0, 0, 5, 5));  // on the border
  EXPECT_FALSE(gmIntPointInRect({6, 0}, 0, 0, 5, 5));
  EXPECT_TRUE(gmPointInRanges({1, 1, 0}, 2, 1, 3, 1));  // bounds given in either order, inclusive
  EXPECT_FALSE(gmPointInRanges({0.5, 1, 0}, 2, 1, 3, 1));
  EXPECT_FALSE(gmValuesClose3(1, 1, 1.25, 0.25));  // strict
  EXPECT_TRUE(gmValuesClose3(1, 1, 1.2, 0.25));
}

struct Node {
  double x, y, z;
  const Node* next;
};

TEST(PointTests, NodeListExtents) {
  Point3d max{7, 7, 7}, min{-7, -7, -7};
  // An empty list leaves max and min untouched. Node is spelled out because nullptr gives nothing
  // to deduce it from.
  gmNodeListExtents<Node>(nullptr, max, min);
  EXPECT_EQ(max.x, 7);
  EXPECT_EQ(min.z, -7);
  Node c{-1, 5, 0, nullptr}, b{3, -2, 9, &c}, a{1, 1, 1, &b};
  // The old 7 and -7 lie beyond all three nodes, so getting 3 and -1 shows they are replaced, not
  // widened.
  gmNodeListExtents(&a, max, min);
  EXPECT_EQ(max.x, 3);
  EXPECT_EQ(max.y, 5);
  EXPECT_EQ(max.z, 9);
  EXPECT_EQ(min.x, -1);
  EXPECT_EQ(min.y, -2);
  EXPECT_EQ(min.z, 0);
}

}  // namespace
