// The cell-array forms of the UTCHEM property cards and the block modifications, on small grids.
#include <gtest/gtest.h>

#include <cstdio>

#include "UtchemFilesFixture.h"
#include "data/OpenFile.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemImportArrays.h"

namespace {

// Writes small card files and modification lines, has the cell-array functions apply them to an
// array, and checks single cells of the result. read puts three heading lines before the data and
// closes the file before opening it again, so that the buffered text is on disk when the reader
// starts. The grid built beforehand decides how many values a card must supply. Arrays are indexed
// by layer, column and row, counted from 0.
class UtchemImportArraysTest : public UtchemFilesFixture {
 protected:
  // Reads the card (three lines and the data) by the option from a file of that text.
  bool read(const std::string& data, int option, chcellarray& array) {
    const auto path = folder / "card.txt";
    std::FILE* file = std::fopen(path.string().c_str(), "w");
    std::fputs(("CC\nCC\n*----POR(I)\n" + data).c_str(), file);
    std::fclose(file);
    FilePtr in = openFile(path.string(), "rb");
    return chiReadArrayByOption(in.get(), array, option);
  }
};

TEST_F(UtchemImportArraysTest, PerCellValuesRunColumnFastestAndARepeatGroupFillsTheRest) {
  build3D(3, 2, 1);
  chcellarray array;
  ASSERT_TRUE(read("1 2 3\n4 5 6\n", 2, array));
  // In the 3 by 2 grid, column 2 of row 2 has i = 1 and j = 1, so it holds 1 * 3 + 1 + 1 = 5.
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 3; ++i) EXPECT_EQ(array[0][i][j], j * 3 + i + 1) << i << j;
  daDelete3DGridData(0);
  build3D(10, 10, 1);
  // Three values and a group of 7 account for 10 cells, while this grid has 100.
  ASSERT_TRUE(read("1 2 3 7*0.3\n", 2, array));
  EXPECT_EQ(array[0][2][0], 3.0);
  EXPECT_EQ(array[0][3][0], 0.3);
  EXPECT_EQ(array[0][9][9], 0.3) << "whatever its count, the group fills every remaining cell";
  ASSERT_TRUE(read("2.5\n", 0, array));
  EXPECT_EQ(array[0][9][9], 2.5);
  EXPECT_FALSE(read("1 2 3\n", 2, array)) << "too few values";
  EXPECT_FALSE(read("1\n", 3, array)) << "an option the simulator does not have";
}

TEST_F(UtchemImportArraysTest, ModificationsSetMultiplyOrAddOverTheirBlock) {
  build3D(4, 3, 2);
  chcellarray array;
  chFitArrayToGrid(2.0, array);
  // The eight numbers are the column, row and layer ranges counted from 1, then the operation and
  // its operand. Operation 2 multiplies, so 2.0 * 0.5 = 1.0.
  ASSERT_TRUE(chiModifyCellArray("1 3 2 2 1 1 2 0.5", array));
  EXPECT_EQ(array[0][0][1], 1.0);
  EXPECT_EQ(array[0][2][1], 1.0);
  EXPECT_EQ(array[0][3][1], 2.0) << "column 4 lies outside";
  EXPECT_EQ(array[0][0][0], 2.0) << "row 1 lies outside";
  EXPECT_EQ(array[1][0][1], 2.0) << "layer 2 lies outside";
  // Operation 3 adds, so 2.0 + 1 = 3.0; columns 4 to 9 shrink to column 4.
  ASSERT_TRUE(chiModifyCellArray("4 9 3 9 2 9 3 1", array));
  EXPECT_EQ(array[1][3][2], 3.0) << "ranges past the grid end at its edge";
  ASSERT_TRUE(chiModifyCellArray("1 4 1 3 1 2 1 7", array));
  EXPECT_EQ(array[1][3][2], 7.0);
  EXPECT_FALSE(chiModifyCellArray("1 4 1 3", array));
}

}  // namespace
