/*
 * Points, vectors and triangle lists are converted between world coordinates and two grids, each
 * placed by an origin and an angle in degrees. The conversions ask a frame source installed by the
 * fixture for the grid's placing, so the tests need no real grid. That source is global and is
 * cleared after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/TriList.h"
#include "core/view/GridCoordinates.h"

namespace {

class GridCoordinatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 2D grid gets an origin z of 7 on purpose: a conversion that wrongly used it would show
    // in the z results.
    maSetGridFrameSource([](int which) -> std::optional<maGridFrame> {
      if (which == kGrid3d) return maGridFrame{{100, 200, -50}, 30};
      return maGridFrame{{10, 20, 7}, 0};
    });
  }
  void TearDown() override { maSetGridFrameSource({}); }
};

TEST_F(GridCoordinatesTest, WorldToGridAndBackGivesThePointForEitherGrid) {
  for (int which : {kGrid3d, kGrid2d}) {
    Point3d grid, world;
    WorldToGridPoint({123.5, -17.25, 42}, &grid, which);
    GridToWorldCoordinates(grid.x, grid.y, grid.z, &world.x, &world.y, &world.z, which);
    EXPECT_NEAR(world.x, 123.5, 1e-9) << which;
    EXPECT_NEAR(world.y, -17.25, 1e-9) << which;
    EXPECT_DOUBLE_EQ(world.z, 42) << which;
  }
}

TEST_F(GridCoordinatesTest, TheGridsAxesAreTurnedByItsAngle) {
  // A point one unit along the 3D grid's i axis lies at 30 degrees from the origin in the world.
  double x, y, z;
  // The cosine and sine of 30 degrees are added to the origin: x is about 100.866, y is 200 + 0.5,
  // and z is 5 - 50 = -45.
  GridToWorldCoordinates(1, 0, 5, &x, &y, &z, kGrid3d);
  EXPECT_NEAR(x, 100 + std::sqrt(3.0) / 2, 1e-12);
  EXPECT_NEAR(y, 200.5, 1e-12);
  EXPECT_DOUBLE_EQ(z, -45) << "the 3D grid's origin z is added";
  WorldToGridCoordinates(15, 21, 3, &x, &y, &z, kGrid2d);
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 1);
  EXPECT_DOUBLE_EQ(z, 3) << "the 2D grid leaves z a world elevation";

  Point3d v;
  // Turning (0, 2) by the 3D grid's 30 degrees gives x = -2 * 0.5 = -1 and y = 2 * 0.866.
  RotateGridVector(0, 2, 9, &v);
  EXPECT_NEAR(v.x, -1, 1e-12) << "rotation only, no translation";
  EXPECT_NEAR(v.y, std::sqrt(3.0), 1e-12);
  EXPECT_DOUBLE_EQ(v.z, 9);
}

TEST_F(GridCoordinatesTest, ATriangleListMovesWithItsBoundingBox) {
  trilistrec list;
  list.points = {{0, 0, 0}, {1, 0, 5}};
  list.numPoints = 2;
  // The box has to exist before the conversion, which moves the stored corners along with the
  // points.
  soComputeTriListExtents(&list);
  GridToWorldTriList(&list, kGrid2d);
  EXPECT_DOUBLE_EQ(list.points[1].x, 11);
  EXPECT_DOUBLE_EQ(list.points[1].y, 20);
  EXPECT_DOUBLE_EQ(list.max.x, 11) << "the box's corners move too";
  EXPECT_DOUBLE_EQ(list.min.y, 20);
  EXPECT_DOUBLE_EQ(list.max.z, 5);
}

TEST_F(GridCoordinatesTest, WithoutTheGridPointsAreCopied) {
  // An empty source stands for a missing grid; the conversions must still fill their outputs.
  maSetGridFrameSource({});
  double x, y, z;
  WorldToGridCoordinates(1, 2, 3, &x, &y, &z, kGrid3d);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(z, 3);
  Point3d v;
  RotateGridVector(4, 5, 6, &v);
  EXPECT_EQ(v.x, 4);
  EXPECT_EQ(v.y, 5);
}

}  // namespace
