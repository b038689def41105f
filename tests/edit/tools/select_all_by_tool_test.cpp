// Select All hands the work to the current tool's kind: the 3D grid's cell tools take every cell of
// the grid, in an ortho view too; a tool without a select-all routine is told to change tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/EditCommands.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/OrthoView.h"
#include "support/PlanView.h"

namespace {

// Runs Select All under one tool after another on a small 3D grid and counts the cells that carry
// the selected flag. The fixture adds a plan view to the grid setup, and on the way out drops
// ortho mode, tool and selection before the grid itself. Each table row gives a tool, a view, the
// expected count and the message, if one is due.
class SelectAllByToolTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    usePlanViewOnePixelPerUnit();
  }
  void TearDown() override {
    orSetOrthoMode(0);
    tnSetCurrentTool(0);
    seUnselectAll(true);
    GridFixture::TearDown();
  }
  // Reads the flags on the cells themselves, not a selection list, so a cell selected twice still
  // counts once.
  static int selectedCells() {
    const GridCellArray& cells = ge3DGrid().cells;
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [](const gridcellrec* c) { return c->gridFlags & GRID_CELL_SELECTED; }));
  }
};

TEST_F(SelectAllByToolTest, GridCellToolsTakeEveryCellAndOtherToolsAreToldToChange) {
  build3D(2, 2, 3);
  const int all = ge3DGrid().NumCells();
  const char* const change = "You must choose one of the select tools first";
  struct Case {
    const char* what;
    int tool;
    bool ortho;
    int selected;
    const char* message;
  };
  const Case cases[] = {
      {"cells, 3D view", kToolSelect3DGridCells, false, all, nullptr},
      {"cells, layer view", kToolSelect3DGridCells, true, all, nullptr},
      {"rows, layer view", kToolSelect3DGridI, true, all, nullptr},
      {"columns, layer view", kToolSelect3DGridJ, true, all, nullptr},
      {"layers, layer view", kToolSelect3DGridK, true, all, nullptr},
      {"grid cross sections", kToolSelectGridXSections, true, 0, change},
      {"2D grid node", kToolSelect2DGridNode, false, 0, change},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new recorder for each row keeps an earlier tool's message out of this row's count.
    RecordingUserInterface ui;
    // Clears what the previous row selected; otherwise the rows that expect 0 would still see its
    // cells.
    seUnselectAll(true);
    orSetOrthoMode(c.ortho ? 1 : 0);
    if (c.ortho) {
      // The view shows a single slice, that of cell index 2, yet the cell tools' rows still expect
      // the whole grid.
      orSetViewDirection(kOrthoLayer);
      orSetCurrentSlice(orCellIndexToSlice(2));
    }
    tnSetCurrentTool(c.tool);
    seSelectAllByTool();
    EXPECT_EQ(selectedCells(), c.selected);
    if (c.message) {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, c.message);
    } else {
      EXPECT_TRUE(ui.messages.empty());
    }
  }
}

}  // namespace
