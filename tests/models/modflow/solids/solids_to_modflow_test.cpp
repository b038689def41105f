// Solids -> MODFLOW: the command keeps its settings on Cancel, a solid outside the grid's layers stops
// the run before any cell changes, and the smoothing runs only below a tolerance of 100.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SolidsModflowFixture.h"
#include "data/tree/TreeServices.h"
#include "data/tree/TreeKinds.h"

namespace {

class SolidsToModflow : public SolidsModflowFixture {
 protected:
  // The tests hand this root straight to the conversion, which runs it without the dialog.
  static ETreeItem* solidsRoot() { return ptGetModuleRoot(MK_SOLID); }
};

// The dialog's return value decides: false must undo even a setting the dialog has already
// changed, true runs the conversion. The second run shows that this solid does change the grid, so
// the unchanged tops after Cancel mean something.
TEST_F(SolidsToModflow, CancelKeepsTheSettingsAndTheGrid) {
  newSimulation(1, 1, 2);
  box(-1, 11, -1, 11, 0, 50, 1, 1, 2);
  bool shown = false;
  goSetSolidsToModflowDialog([&shown](gomodflowsettingsrec& settings, ETreeItem*&) {
    shown = true;
    settings.mode = SOLIDS_GRID_OVERLAY;
    return false;
  });
  const std::vector<double> before = tops();
  goSolidsToModflow();
  // Without this check the test would also pass if the command never opened the dialog.
  EXPECT_TRUE(shown);
  EXPECT_EQ(goModflowSettings().mode, SOLIDS_BOUNDARY_MATCHING);
  EXPECT_EQ(tops(), before);

  goSetSolidsToModflowDialog([](gomodflowsettingsrec& settings, ETreeItem*&) {
    settings.useFolder = 0;
    return true;
  });
  goSolidsToModflow();
  // The solid from 0 to 50 is assigned to layers 1 to 2, which share it equally: 50 to 25 and 25
  // to 0.
  EXPECT_EQ(tops(), (std::vector<double>{50, 25}));
}

// Layers count from 1, so on a grid of two layers 0 is too low a top layer and 3 too high a bottom
// layer.
TEST_F(SolidsToModflow, ALayerRangeOutsideTheGridStopsBeforeAnyCellChanges) {
  struct Case {
    int begin, end;
    std::string message;
  } cases[] = {
      {0, 1, "The top layer assignment for solid outsideis out of the bounds for the current grid. Aborting."},
      {1, 3, "The bottom layer assignment for solid outside is out of the bounds for the current grid. Aborting"},
  };
  for (const Case& c : cases) {
    newSimulation(1, 1, 2);
    // This solid has a valid range and would move the tops if it were converted before the other
    // one was checked.
    box(-1, 11, -1, 11, 0, 50, 1, 1, 2);
    solidrec* outside = box(-1, 11, -1, 11, 50, 60, 2, c.begin, c.end);
    soSetSolidName(outside, "outside");
    const std::vector<double> before = tops();
    EXPECT_FALSE(goiConvertSolidsToModflow(solidsRoot()));
    EXPECT_TRUE(asked(c.message)) << c.message;
    EXPECT_EQ(tops(), before);
    soDeleteAllSolids();
    mfDeleteSimulation(false);
    daDelete3DGridData(0);
    ui.messages.clear();
  }
}

// The tolerance of 0.2 must change the uncovered column and 100 must not.
TEST_F(SolidsToModflow, OnlyATolerantSmoothingBelow100EvensOutTheColumnsNoSolidReached) {
  for (double tolerance : {0.2, 100.0}) {
    newSimulation(2, 1, 2);
    // Only the first column along x lies under the solid.
    box(-1, 9, -1, 11, 0, 50, 1, 1, 2);
    const std::vector<double> before = tops();
    goModflowSettings().smoothTolerance = tolerance;
    ASSERT_TRUE(goiConvertSolidsToModflow(solidsRoot())) << tolerance;
    const std::vector<double> after = tops();
    int changedOutside = 0;
    // Only cells of the second column count, since the solid itself moves those of the first.
    for (std::size_t n = 0; n < after.size(); ++n)
      if (ge3DGrid().cells[n]->j() == 2 && after[n] != before[n]) ++changedOutside;
    EXPECT_EQ(changedOutside > 0, tolerance < 100.0) << tolerance;
    soDeleteAllSolids();
    mfDeleteSimulation(false);
    daDelete3DGridData(0);
  }
}

}  // namespace
