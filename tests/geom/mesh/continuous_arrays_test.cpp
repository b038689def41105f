/*
 * Pins down how the 2D and 3D blocks lay out their values, refuse sizes, lend memory and check
 * indices. The tests number the values by position, so an expected value is also its offset in the
 * block.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "geom/mesh/ContinuousArrays.h"

namespace {

TEST(ContinuousArrays, RowsLieOneAfterAnother) {
  EContinuousArray2D<int> block;
  EXPECT_EQ(block.Rows(), -1);
  ASSERT_TRUE(block.SetSize(3, 8, -1));
  EXPECT_EQ(block.Row(2), block.Data() + 16) << "row 2 starts at the seventeenth value";
  for (int i = 0; i < 24; ++i) EXPECT_EQ(block.Data()[i], -1);
  // Zero rows succeed and drop the old block, yet the column count is kept.
  ASSERT_TRUE(block.SetSize(0, 8, -1));
  EXPECT_EQ(block.Data(), nullptr);
  EXPECT_EQ(block.Columns(), 8);
  EContinuousArray2D<int> moved = std::move(block);
  block.Clear();
  EXPECT_EQ(block.Rows(), 0);
}

TEST(ContinuousArrays, SizesThatDoNotFitAreRefusedBeforeAllocating) {
  EContinuousArray2D<char> block;
  // 2^20 times 2^20 is 2^40 values, too many for a 32-bit int to count; the cube below asks for
  // 8,000,000,000.
  EXPECT_FALSE(block.SetSize(1 << 20, 1 << 20, 0));
  EXPECT_EQ(block.Data(), nullptr);
  EContinuousArray3D cube;
  EXPECT_FALSE(cube.SetSize(2000, 2000, 2000, 0.0));
  EXPECT_EQ(cube.Items(), nullptr);
  EXPECT_TRUE(cube.SetSize(4, 0, 3, 0.0)) << "an empty extent allocates nothing";
  EXPECT_EQ(cube.Items(), nullptr);
  EXPECT_EQ(cube.Nk(), 3);
}

TEST(ContinuousArrays, APlaneIsABorrowedViewOfOneSlice) {
  EContinuousArray3D cube;
  ASSERT_TRUE(cube.SetSize(2, 3, 4, 0.0));
  for (int i = 0; i < 24; ++i) cube.Items()[i] = i;
  EContinuousArray2D<double>& plane = cube.Plane(1);
  EXPECT_TRUE(plane.IsBorrowed());
  // One slice holds 3 * 4 = 12 values, so plane 1 starts at offset 12 and its row 2 at 12 + 2 * 4
  // = 20.
  EXPECT_EQ(plane.Data(), cube.Items() + 12);
  EXPECT_EQ(plane.Rows(), 3);
  EXPECT_EQ(*plane.Row(2), 20.0);
  double outside[4] = {1, 2, 3, 4};
  {
    EContinuousArray2D<double> view;
    view.Borrow(outside, 2, 2);
    view.SetSize(1, 1, 0.0);  // a borrowed block survives a resize and the destructor
  }
  EXPECT_EQ(outside[3], 4.0);
}

TEST(ContinuousArrays, ElementAccessChecksEveryIndex) {
  EContinuousArray3D cube;
  ASSERT_TRUE(cube.SetSize(2, 3, 4, 0.0));
  for (int n = 0; n < 24; ++n) cube.Items()[n] = n;
  // Offset (1 * 3 + 2) * 4 + 3 = 23.
  EXPECT_EQ(cube.at(1, 2, 3), 23.0) << "the third index runs fastest";
  EXPECT_EQ(cube.at(1, 0, 2), 14.0);
  cube.at(0, 1, 0) = -5.0;
  EXPECT_EQ(cube.Items()[4], -5.0);
  // Each triple breaks one bound only, by -1 or by the extent itself, so a check missing for one
  // index can't hide behind another.
  const int outside[][3] = {{-1, 0, 0}, {2, 0, 0}, {0, -1, 0}, {0, 3, 0}, {0, 0, -1}, {0, 0, 4}};
  for (const auto& ijk : outside) {
    try {
      cube.at(ijk[0], ijk[1], ijk[2]);
      ADD_FAILURE() << ijk[0] << " " << ijk[1] << " " << ijk[2] << " was taken";
    } catch (const std::out_of_range& error) {
      EXPECT_EQ(std::string(error.what()), "Index is out of range.");
    }
  }
  EContinuousArray3D empty;
  EXPECT_THROW(empty.at(0, 0, 0), std::out_of_range) << "no block has no element";
}

}  // namespace
