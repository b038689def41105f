// "Merge Cells": the 3D grid's solutions go only with a merge that happens; the 2D grid asks before
// a merge would take more than one dataset.
#include <gtest/gtest.h>

#include <vector>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/tools/SolutionFolder.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/GridSelections.h"
#include "edit/tools/GridInterfaceTools.h"
#include "geom/grid/GridElevationDataSet.h"
#include "geom/grid/GridFixture.h"

namespace {

class GridMergeCommandTest : public GridFixture {
 protected:
  void TearDown() override {
    tnSetCurrentTool(0);
    GridFixture::TearDown();
  }
  static void selectRow(int i, gridrec& g = ge3DGrid()) {
    for (gridcellrec* c : g.cells)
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

// One dataset goes without a question; with two, Cancel keeps the grid and OK merges.
TEST_F(GridMergeCommandTest, The2DGridAsksOnlyWhenMoreThanOneDatasetWouldGo) {
  const struct {
    int datasets;
    int answer;
    bool asked;
    int rowsAfter;  // the 2D grid's rows i run along y
  } cases[] = {{1, 0, false, 2}, {2, IDCANCEL, true, 3}, {2, IDOK, true, 2}};
  for (const auto& c : cases) {
    build2D(2, 3);
    for (int n = ge2DGrid().scalarData.count(); n < c.datasets; ++n) ASSERT_TRUE(geBuild2DGridElevationDataset());
    ASSERT_EQ(ge2DGrid().scalarData.count() + ge2DGrid().vectorData.count(), c.datasets);
    tnSetCurrentTool(kToolSelect2DGridI);
    selectRow(1, ge2DGrid());
    selectRow(2, ge2DGrid());
    ui.messages.clear();
    if (c.answer) ui.queueAnswer(c.answer);
    geMerge2DGridCells();
    ASSERT_EQ(ui.messages.size(), c.asked ? 1u : 0u) << c.datasets << " datasets, answer " << c.answer;
    if (c.asked) {
      EXPECT_EQ(ui.messages[0].text, "Merging cells (if successful) will delete all data sets.");
    }
    EXPECT_EQ(ge2DGrid().countY, c.rowsAfter) << c.datasets << " datasets, answer " << c.answer;
    daDelete2DGridData();
  }
}

}  // namespace
