/*
 * Checks how extents become rows, columns and cell numbers, which start at 1, with -1 for points
 * beyond the margin.
 */
#include <gtest/gtest.h>

#include "base/geom/RegularBucketGrid.h"

namespace {

TEST(RegularBucketGridTest, ShorterSideGetsTheCellCount) {
  const double min[3] = {0, 0, 0}, max[3] = {200, 100, 5};
  // The margin is 0.01 of each side, 2 in x and 1 in y, so the grid covers 204 by 102 in square
  // cells of 1.02.
  const ERegularBucketGrid grid(min, max, 100, 0.01);
  EXPECT_EQ(grid.NumRows(), 100);
  EXPECT_EQ(grid.NumColumns(), 200);
  EXPECT_EQ(grid.CellIndexOf(-2, -1), 1);  // the margin's lower left corner
  EXPECT_EQ(grid.CellIndexOf(202, 101), 100 * 200);
  EXPECT_EQ(grid.CellIndexOf(203, 50), -1);
  EXPECT_EQ(grid.CellIndexOf(100, -1.5), -1);
  const double tallMax[3] = {100, 200, 0};
  const ERegularBucketGrid tall(min, tallMax, 100, 0.01);
  EXPECT_EQ(tall.NumColumns(), 100);
  EXPECT_EQ(tall.NumRows(), 200);
}

TEST(RegularBucketGridTest, FlatExtentsGetOneRowOrColumn) {
  const double min[3] = {0, 5, 0}, flatMax[3] = {10, 5, 0}, pointMax[3] = {0, 5, 0};
  const ERegularBucketGrid flat(min, flatMax, 10, 0.01);
  EXPECT_EQ(flat.NumRows(), 1);
  EXPECT_EQ(flat.NumColumns(), 10);
  // The upper end of the extent still belongs to the last column.
  EXPECT_EQ(flat.CellIndexOf(10, 5), 10);
  const ERegularBucketGrid point(min, pointMax, 10, 0.01);
  EXPECT_EQ(point.NumRows() * point.NumColumns(), 1);
  EXPECT_EQ(point.CellIndexOf(0, 5), 1);
}

}  // namespace
