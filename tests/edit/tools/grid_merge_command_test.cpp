// "Merge Cells" of the 3D grid: the solutions go only with a merge that happens.
#include <gtest/gtest.h>

#include <vector>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/tools/SolutionFolder.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/GridSelections.h"
#include "edit/tools/GridInterfaceTools.h"
#include "geom/grid/GridFixture.h"

namespace {

class GridMergeCommandTest : public GridFixture {
 protected:
  void TearDown() override {
    tnSetCurrentTool(0);
    GridFixture::TearDown();
  }
  static void selectRow(int i) {
    for (gridcellrec* c : ge3DGrid().cells)
      if (c->i() == i) c->gridFlags |= GRID_CELL_SELECTED;
  }
  static int solutions() {
    std::vector<ETreeItem*> found;
    if (ETreeItem* root = ptGetModuleRoot(MK_GRID3D)) ptFindItemsOfKind(root, TI_SOLUTION, found);
    return static_cast<int>(found.size());
  }
};

TEST_F(GridMergeCommandTest, ARefusedMergeKeepsTheSolutionsAndAMergeDeletesThem) {
  build3D(6, 2, 2, 1, 2, 3);
  ASSERT_NE(fnNewSolution(nullptr, MK_GRID3D, "/tmp/run.hed", 0), nullptr);
  ASSERT_EQ(solutions(), 1);
  tnSetCurrentTool(kToolSelect3DGridI);
  selectRow(3);
  selectRow(5);
  geMerge3DGridCells();
  EXPECT_EQ(ge3DGrid().countX, 6);
  EXPECT_EQ(solutions(), 1);
  selectRow(4);
  geMerge3DGridCells();
  EXPECT_EQ(ge3DGrid().countX, 4);
  EXPECT_EQ(solutions(), 0);
}

}  // namespace
