#include "base/geom/CoordinateCentring.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

namespace {

// A record with more than coordinates, as a TIN vertex has.
struct Vertex {
  double x, y, z;
  float value;
};

TEST(CoordinateCentring, CentreAndRestore) {
  std::vector<Point3d> points{{1000, 2000, 10}, {1010, 2040, 30}, {1004, 2001, 20}};
  std::vector<Point3d> original = points;
  Point3d offset;
  gmCenterPointList(points, true, offset);
  EXPECT_DOUBLE_EQ(offset.x, 1005);
  EXPECT_DOUBLE_EQ(offset.y, 2020);
  EXPECT_DOUBLE_EQ(offset.z, 20);
  EXPECT_DOUBLE_EQ(gmCentringOffset.y, 2020);
  EXPECT_DOUBLE_EQ(points[0].x, -5);
  EXPECT_DOUBLE_EQ(points[1].y, 20);
  gmCenterPointList(points, false, offset);
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_DOUBLE_EQ(points[i].x, original[i].x);
    EXPECT_DOUBLE_EQ(points[i].y, original[i].y);
  }

  std::list<Vertex> vertices{{0, 0, 0, 1.5f}, {4, 2, 6, 2.5f}};
  Point3d vertexOffset;
  vrCenterVertices(vertices, true, vertexOffset);
  EXPECT_DOUBLE_EQ(vertices.back().z, 3);
  EXPECT_EQ(vertices.back().value, 2.5f);
  vrTranslateVertices(vertices, false, vertexOffset);
  EXPECT_DOUBLE_EQ(vertices.front().x, 0);

  // An empty list keeps the offset it was given.
  std::vector<Point3d> none;
  Point3d kept{1, 2, 3};
  gmCenterPointList(none, true, kept);
  EXPECT_DOUBLE_EQ(kept.x, 1);
  EXPECT_DOUBLE_EQ(gmCentringOffset.x, 2);  // still the last real centring
}

}  // namespace
