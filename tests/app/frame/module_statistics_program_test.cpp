// The module roots' Properties in the running program: the summary of the module's data comes up
// in the "Properties" sheet, and the grid's summary stores an edited origin and rotation.
#include <QWidget>
#include <cmath>
#include <memory>
#include <vector>

#include "RunningProgramFixture.h"
#include "core/project/DeleteAllData.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridStatistics.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "support/Flat2DGrid.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

// Fills the global grid or mesh records, opens a module root's Properties and compares the text of
// the sheet with values worked out by hand; the origin and rotation test calls the row functions
// directly, without a dialog. sheetOfRoot queues a handler before ShowProperties, and the handler
// reads the cells and closes the dialog; without a sheet the text stays empty and the expected
// rows are missing. The data outlives a test, so TearDown deletes it before the base fixture's own
// TearDown.
class ModuleStatisticsTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt"});
  }
  void TearDown() override {
    meSet1DMesh(nullptr);
    daDeleteAllData(0);
    RunningProgramFixture::TearDown();
  }
  // The sheet's cells, row by row, each followed by "|".
  static QString sheetOfRoot(int moduleKind) {
    QString cells;
    // The string is captured by reference, which relies on the handler having run by the time
    // ShowProperties returns.
    whenModal([&cells](QWidget* dialog) {
      if (const auto* sheet = dialog->findChild<CSpreadSheetZELT*>())
        for (int r = 0; r < sheet->GetRowCount(); ++r)
          for (int c = 0; c < sheet->GetColumnCount(); ++c) cells += QString::fromStdString(sheet->GetItemText(r, c)) + "|";
      dialog->close();
    });
    EXPECT_TRUE(ptGetModuleRoot(moduleKind)->ShowProperties());
    return cells;
  }
};

TEST_F(ModuleStatisticsTest, The1DMeshRootCountsNodesAndElements) {
  auto river = std::make_unique<E1DMesh>();
  for (int i = 0; i < 3; ++i) river->AddPoint(i, 0, 0);
  river->AddSegment(0, 1);
  river->AddSegment(1, 2);
  meSet1DMesh(std::move(river));
  const QString cells = sheetOfRoot(MK_MESH1D);
  EXPECT_TRUE(cells.contains("Number of nodes:|3|")) << cells.toStdString();
  EXPECT_TRUE(cells.contains("Number of elements:|2|")) << cells.toStdString();
  EXPECT_FALSE(cells.contains("Minumum z:")) << "no elevation dataset";
}

TEST_F(ModuleStatisticsTest, The2DGridRootShowsItsPlaneAndCounts) {
  ASSERT_TRUE(buildFlat2DGrid(3, 2, 30, 20));
  const QString cells = sheetOfRoot(MK_GRID2D);
  // Three by two cells make 6 cells and 4 x 3 = 12 nodes. The closing bar pins the whole cell
  // text, so 6 cannot match 60; for the cells in i just the label is checked.
  for (const char* row : {"Grid type:|Mesh Centered|", "X origin:|0.0|", "Length in X:|30.0|", "Num cells i:|",
                          "Number of cells:|6|", "Number of nodes:|12|"})
    EXPECT_TRUE(cells.contains(row)) << row << " in " << cells.toStdString();
  EXPECT_FALSE(cells.contains("Z origin:")) << "the grid lies in the x-y plane";
}

TEST_F(ModuleStatisticsTest, OnlyTheOriginAndTheRotationAreStored) {
  ASSERT_TRUE(buildFlat2DGrid(2, 2, 20, 20));
  std::vector<PropertyItem> rows = *geGetGridStatisticsRows(true);
  // Runs before the edits, since rows handed back as they came must report no change.
  EXPECT_FALSE(geApplyGridStatisticsRows(true, rows)) << "nothing edited";
  for (PropertyItem& row : rows) {
    if (row.label == "X origin:") row.realValue = 5;
    if (row.label == "Length in X:") row.realValue = 99;
    if (row.label == "Rotation angle;") row.realValue = 90;
  }
  EXPECT_TRUE(geApplyGridStatisticsRows(true, rows));
  EXPECT_EQ(ge2DGrid().originX, 5);
  EXPECT_EQ(ge2DGrid().lengthX, 20) << "lengths are shown, not edited";
  EXPECT_EQ(ge2DGrid().rotation, 90);
  // At 90 degrees the sine is 1, so the off-diagonal entry has size 1; abs leaves the direction of
  // turning open. The inverse of a rotation is its transpose, hence [0][1] against [1][0] below.
  EXPECT_NEAR(std::abs(ge2DGrid().rotMatrix[0][1]), 1, 1e-12) << "the matrices follow the angle";
  EXPECT_NEAR(ge2DGrid().rotMatrix[0][1], ge2DGrid().invRotMatrix[1][0], 1e-12);
}

TEST_F(ModuleStatisticsTest, The3DGridSummaryShowsElevationsOfTheGridAsItIsNow) {
  gridcreaterec p;
  // Two cells over a height of 20 are 10 high each, so their centres lie at 5 and 15; with the
  // origin moved to 100 they lie at 105 and 115.
  p.numCellsX = 2, p.numCellsY = 2, p.numCellsZ = 2;
  p.lengthX = 20, p.lengthY = 20, p.lengthZ = 20;
  p.iAxis = 1, p.jAxis = 2, p.kAxis = -3;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  const QString before = sheetOfRoot(MK_GRID3D);
  ASSERT_TRUE(before.contains("Maximum scalar:|15.0|")) << "cell centres up to z 15: " << before.toStdString();
  // The grid moved up since its elevations were built.
  ge3DGrid().originZ = 100;
  // The origin was written straight into the record, so the mark is set by hand to have the
  // summary rebuild its elevations.
  ge3DGrid().geometryChanged = 1;
  const QString after = sheetOfRoot(MK_GRID3D);
  EXPECT_TRUE(after.contains("Minimum scalar:|105.0|")) << after.toStdString();
  EXPECT_TRUE(after.contains("Maximum scalar:|115.0|")) << after.toStdString();
  EXPECT_EQ(ge3DGrid().geometryChanged, 0) << "the mark is cleared";
}

}  // namespace
