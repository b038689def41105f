// Converting indices between numbering orders through the axis tables.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "geom/grid/GridAxisTables.h"

namespace {

using GridAxisTableTest = GridFixture;

TEST_F(GridAxisTableTest, DefaultOrderToWorldOrderAndBackToItself) {
  build3D(4, 3, 2);  // nI 3 (rows along -y), nJ 4, nK 2
  ASSERT_TRUE(geInitialize3DGridXYZArrays(1, 2, 3));
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 5; ++j)
      for (int k = 1; k <= 3; ++k) {
        int a = 0, b = 0, c = 0;
        // A negative axis counts from the far end. Of the four node rows along i, row 1 becomes 3
        // + 2 - 1 = 4 and row 4 becomes 1, while j already runs along +x and passes through.
        geConvert3DNodeIndices(i, j, k, &a, &b, &c, -2, 1, -3);
        EXPECT_EQ(a, j);
        EXPECT_EQ(b, 3 + 2 - i);
        EXPECT_EQ(c, 2 + 2 - k);
        // The last index in each direction belongs to nodes only, so no cell is converted there.
        if (i > 3 || j > 4 || k > 2) continue;
        geConvert3DCellIndices(i, j, k, &a, &b, &c, -2, 1, -3);
        EXPECT_EQ(a, j);
        EXPECT_EQ(b, 3 + 1 - i);
        EXPECT_EQ(c, 2 + 1 - k);
      }
  geFree3DGridXYZArrays();
  // Tables built for the source order itself leave the indices unchanged.
  ASSERT_TRUE(geInitialize3DGridXYZArrays(-2, 1, -3));
  int a = 0, b = 0, c = 0;
  geConvert3DCellIndices(2, 3, 1, &a, &b, &c, -2, 1, -3);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(c, 1);
  geFree3DGridXYZArrays();
}

}  // namespace
