// The "2D Grid Data" and "3D Grid Data" roots stand for the project's grid: their check box shows and
// hides it, and deleting the root deletes the grid.
#include <gtest/gtest.h>

#include "app/grid/GridModuleInstall.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialClients.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridRecord.h"

namespace {

class GridRootItemsTest : public GridFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    fdiInstallGridModule();
    daResetProjectState();
    if (is2D())
      build2D(2, 2);
    else
      build3D(2, 2, 2);
  }

  bool is2D() const { return GetParam(); }
  gridrec& grid() const { return geGrid(is2D()); }
  int slot() const { return is2D() ? 5 : 8; }
};

TEST_P(GridRootItemsTest, DeletingTheRootDeletesTheGrid) {
  ETreeItem* root = ptGetRootItem(slot());
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root, grid().treeItem);

  ptDeleteItemAndObject(root, true);

  EXPECT_EQ(ptGetRootItem(slot()), nullptr);
  EXPECT_FALSE(grid().exists());
  EXPECT_EQ(grid().treeItem, nullptr);
}

TEST_P(GridRootItemsTest, UncheckingTheRootHidesTheGridAndMarksTheProjectModifiedOnce) {
  ETreeItem* root = ptGetRootItem(slot());
  ASSERT_NE(root, nullptr);
  ptSetItemCheck(root, 1);
  setProjectModifiedFlags(1855, 0);

  ptSetItemCheck(root, 0);
  EXPECT_EQ(grid().visible, 0);
  EXPECT_EQ(testProjectModifiedFlags(1855), 2);

  setProjectModifiedFlags(1855, 0);
  ptSetItemCheck(root, 0);
  EXPECT_EQ(testProjectModifiedFlags(1855), 0);
}

// Deleting a material in the materials editor asks first when grid cells use it.
TEST_P(GridRootItemsTest, TheGridTellsWhetherItsCellsUseAMaterial) {
  const int kind = is2D() ? ML_GRID2D : ML_GRID3D;
  EXPECT_TRUE(mlIsMaterialUsed(1, kind));
  EXPECT_TRUE(mlIsMaterialUsed(1, ML_ALL_KINDS));
  EXPECT_FALSE(mlIsMaterialUsed(2, kind));
  grid().cells.back()->material = 2;
  EXPECT_TRUE(mlIsMaterialUsed(2, kind));
}

INSTANTIATE_TEST_SUITE_P(Grids, GridRootItemsTest, ::testing::Bool());

}  // namespace
