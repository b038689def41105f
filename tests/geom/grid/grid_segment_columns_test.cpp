// The columns of the 3D grid that a plan segment crosses: in order along it, each once, none
// outside the footprint, and none for two crossings at one grid corner.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridSegmentColumns.h"

namespace {

class GridSegmentColumnsTest : public GridFixture {};

// The column (i, j) at a plan point of the grid.
std::pair<int, int> columnAt(double x, double y) {
  int i = 0, j = 0, k = 0;
  EXPECT_TRUE(geFind3DColumnAtXY(x, y, 0.0, &i, &j, &k));
  return {i, j};
}

TEST_F(GridSegmentColumnsTest, EachCrossedColumnOnceInOrder) {
  build3D(4, 4, 1);  // 40 x 40, cells of 10
  using Columns = std::vector<std::pair<int, int>>;
  struct {
    double x0, y0, x1, y1;
    std::vector<std::pair<double, double>> through;  // a point in each column expected, in order
  } cases[] = {
      {5.0, 5.0, 5.0, 5.0, {{5.0, 5.0}}},                                  // a point
      {5.0, 5.0, 25.0, 5.0, {{5.0, 5.0}, {15.0, 5.0}, {25.0, 5.0}}},       // along a row
      {5.0, 5.0, 35.0, 15.0, {{5.0, 5.0}, {15.0, 7.0}, {25.0, 12.0}, {35.0, 15.0}}},
      {5.0, 5.0, 25.0, 25.0, {{5.0, 5.0}, {15.0, 15.0}, {25.0, 25.0}}},    // through two corners
      {-20.0, 5.0, 15.0, 5.0, {{5.0, 5.0}, {15.0, 5.0}}},                  // from outside
      {-20.0, -5.0, -10.0, -5.0, {}},
  };
  for (const auto& c : cases) {
    Columns expected;
    for (const auto& [x, y] : c.through) expected.push_back(columnAt(x, y));
    EXPECT_EQ(geGetSegmentCells(c.x0, c.y0, c.x1, c.y1), expected) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
  }
}

}  // namespace
