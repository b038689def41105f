// Thin cells counted per layer, the three layer fixes with their neighbours, truncation to the
// bedrock and the inactivation of thin cells at the top of each column.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/TrueLayers.h"
#include "models/modflow/checks/LayerRepair.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

class LayerRepairTest : public ModflowFixture {
 protected:
  void TearDown() override {
    mfResetLayerRepair();
    mcSetNoLayerErrors(1);
    ModflowFixture::TearDown();
  }
  // A simulation of nx x 1 x 3 cells, layer k from 30 - 10 (k - 1) down to 30 - 10 k.
  void columns(int nx) {
    newSimulation(nx, 1, 3);
    for (int j = 1; j <= nx; ++j)
      for (int k = 1; k <= 3; ++k) set(j, k, 40.0 - 10.0 * k, 30.0 - 10.0 * k);
  }
  static mfcellrec& cell(int j, int k) { return *mfCellRecord(geGet3DCell(1, j, k)); }
  static void set(int j, int k, double top, double bottom) { cell(j, k).top = top, cell(j, k).bottom = bottom; }
  static std::vector<int> counts(double minimum) {
    std::vector<int> n;
    for (int k = 1; k <= 3; ++k) n.push_back(mfCountThinCells(k, minimum));
    return n;
  }
};

TEST_F(LayerRepairTest, ThinCellsAreCountedPerLayerAmongActiveCellsOnly) {
  columns(3);
  EXPECT_EQ(counts(0.1), (std::vector<int>{0, 0, 0})) << "no thin cell";
  set(1, 1, 30.0, 29.95);  // thin on its own
  set(2, 2, 20.0, 10.0);   // its own top is fine, the cell above reaches down to 10.05
  cell(2, 1).bottom = 10.05;
  set(3, 3, 10.0, 9.95);
  cell(3, 3).ibound = 0;  // inactive: never an error
  EXPECT_EQ(counts(0.1), (std::vector<int>{1, 1, 0}));
  set(1, 1, 30.0, 29.9);  // exactly the minimum is not thin
  EXPECT_EQ(counts(0.1)[0], 0);
  EXPECT_EQ(counts(0.0), (std::vector<int>{0, 0, 0})) << "a minimum of 0 is refused";
}

TEST_F(LayerRepairTest, EachFixMovesTheThinCellAndTheNeighboursThatShareItsFaces) {
  const struct {
    const char* name;
    int method;
    double top, bottom, aboveBottom, belowTop;
  } cases[] = {
      {"Average", kRepairAverage, 10.025, 9.925, 10.025, 9.925},
      {"Preserve top", kRepairPreserveTop, 10.0, 9.9, 10.0, 9.9},
      {"Preserve bottom", kRepairPreserveBottom, 10.05, 9.95, 10.05, 9.95},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    columns(2);
    set(1, 1, 30.0, 10.0);
    set(1, 2, 10.0, 9.95);
    set(1, 3, 9.95, 0.0);
    set(2, 2, 10.0, 9.99);
    cell(2, 2).ibound = 0;
    tlPositionGridNodes();
    drResetRedrawRequests();
    mfFixThinCellsInLayer(2, 0.1, c.method);
    // Shown at once: the dialog may be left by Cancel, which draws nothing again.
    EXPECT_EQ(drDeferredRedraws(), std::vector<int>{0}) << "the window shows the repair";
    EXPECT_DOUBLE_EQ(cell(1, 2).top, c.top);
    EXPECT_DOUBLE_EQ(cell(1, 2).bottom, c.bottom);
    EXPECT_DOUBLE_EQ(cell(1, 1).bottom, c.aboveBottom);
    EXPECT_DOUBLE_EQ(cell(1, 3).top, c.belowTop);
    // The corner nodes of column 1 touch no other column: they stand at its faces again.
    EXPECT_DOUBLE_EQ(geGet3DNode(1, 1, 2)->z(), c.aboveBottom) << "the grid's faces follow";
    EXPECT_DOUBLE_EQ(geGet3DNode(1, 1, 3)->z(), c.bottom);
    EXPECT_EQ(cell(2, 2).top, 10.0) << "an inactive cell is left as it is";
    EXPECT_EQ(counts(0.1)[1], 0);
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

TEST_F(LayerRepairTest, AverageOnASingleLayerChangesOnlyTheCell) {
  newSimulation(2, 1, 1);
  set(1, 1, 10.0, 9.95);
  set(2, 1, 12.0, 9.0);
  mfFixThinCellsInLayer(1, 0.1, kRepairAverage);
  EXPECT_DOUBLE_EQ(cell(1, 1).top, 10.025);
  EXPECT_DOUBLE_EQ(cell(1, 1).bottom, 9.925);
  EXPECT_EQ(cell(2, 1).top, 12.0);
  EXPECT_EQ(cell(2, 1).bottom, 9.0);
  mfFixThinCellsInLayer(1, -0.1, kRepairAverage);
  EXPECT_DOUBLE_EQ(cell(1, 1).top, 10.025) << "a minimum below 0 is refused";
}

TEST_F(LayerRepairTest, TruncatingToTheBedrockInactivatesCellsThatCannotKeepTheMinimumAboveIt) {
  columns(2);
  // Column 1: the lowest cell is thin over the bedrock 0.
  set(1, 3, 0.05, 0.0);
  cell(1, 2).bottom = 0.05;
  // Column 2: the middle cell reaches below the bedrock 0 of the lowest cell.
  set(2, 2, 20.0, -5.0);
  mfTruncateToBedrock(0.1);
  EXPECT_EQ(cell(1, 3).ibound, 0);
  EXPECT_EQ(cell(1, 2).ibound, 1);
  EXPECT_EQ(cell(1, 1).ibound, 1);
  EXPECT_EQ(cell(2, 2).bottom, 0.0) << "cut at the bedrock";
  EXPECT_EQ(cell(2, 3).top, 0.0);
  EXPECT_EQ(cell(2, 3).ibound, 0) << "nothing left of it above the bedrock";
  EXPECT_EQ(cell(2, 2).ibound, 1);
  EXPECT_EQ(cell(1, 2).top, cell(1, 1).bottom) << "tops follow the bottoms above";
}

TEST_F(LayerRepairTest, InactivatingStopsAtTheFirstThickActiveCellOfEachColumn) {
  columns(3);
  // Column 1: a thin cell at the top; column 2: a thick top cell over thin ones; column 3 as built.
  set(1, 1, 30.0, 29.95);
  set(1, 2, 29.95, 29.85);  // exactly the minimum, as a repair leaves it: kept, and the scan stops
  set(1, 3, 29.85, 29.8);
  set(2, 2, 20.0, 19.95);
  set(2, 3, 19.95, 19.9);
  mfInactivateThinCells();
  const int expected[3][3] = {{0, 1, 1}, {1, 1, 1}, {1, 1, 1}};
  for (int j = 1; j <= 3; ++j)
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(cell(j, k).ibound, expected[j - 1][k - 1]) << j << ", " << k;

  // With the setting off nothing changes.
  set(3, 1, 30.0, 29.99);
  mfLayerRepair().inactivateThinCells = false;
  mfInactivateThinCells();
  EXPECT_EQ(cell(3, 1).ibound, 1);
}

// Cells made inactive after the dialog's OK are a change of the model that a save must not miss;
// an inactivation that changes nothing leaves the project as it was.
TEST_F(LayerRepairTest, InactivatingACellMarksTheModelModified) {
  const struct {
    const char* what;
    double topCellBottom;
    bool settingOn;
    bool modified;
  } cases[] = {
      {"a thin top cell made inactive", 29.95, true, true},
      {"no thin cell", 20.0, true, false},
      {"a thin cell with the setting off", 29.95, false, false},
  };
  columns(1);
  for (const auto& c : cases) {
    set(1, 1, 30.0, c.topCellBottom);
    cell(1, 1).ibound = 1;
    mfLayerRepair().inactivateThinCells = c.settingOn;
    setProjectModifiedFlags(PM_ALL, 0);
    mfInactivateThinCells();
    EXPECT_EQ(cell(1, 1).ibound, c.modified ? 0 : 1) << c.what;
    EXPECT_EQ(testProjectModifiedFlags(PM_ALL) != 0, c.modified) << c.what;
  }
}

TEST_F(LayerRepairTest, AfterAPreserveTopRepairNothingIsInactivated) {
  columns(1);
  set(1, 1, 30.0, 29.95);
  cell(1, 2).top = 29.95;
  mfFixThinCellsInLayer(1, 0.1, kRepairPreserveTop);
  EXPECT_EQ(counts(0.1), (std::vector<int>{0, 0, 0}));
  mfInactivateThinCells();
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(cell(1, k).ibound, 1);
}

// Before any check has run no layer error is known, so the first checker window of a session does not
// offer Fix Layer Errors...; the flag is the process's, so it is read in a fresh one.
TEST(LayerErrorFlag, NoLayerErrorIsKnownWhenTheProgramStarts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::fprintf(stderr, "flag %d\n", mcNoLayerErrors());
        std::fflush(stderr);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "flag 1");
}

TEST_F(LayerRepairTest, TheGridAsksTheStoredMinimum) {
  mfInstallLayerRepair();
  mfLayerRepair().minimumThickness = 0.25;
  EXPECT_EQ(fdiModflowMinimumThickness(), 0.25);
  fdiSetModflowMinimumThicknessQuery(nullptr);
}

}  // namespace
