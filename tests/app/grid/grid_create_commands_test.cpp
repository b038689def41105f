// Create Grid: the questions before a new 3D grid, and what a cancelled or accepted dialog leaves.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/grid/GridCreateCommands.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "platform/RecordingUserInterface.h"
#include "platform/UserInterface.h"

namespace {

class GridCreateCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fdiResetGridModelHooks();
    fdiExchangeCreateGridDefaults(2);
    fdiExchange3DGridDefaults(2);
  }
  void TearDown() override {
    fdiSetCreateGridDialog(nullptr);
    daDelete2DGridData();
    daDelete3DGridData(0);
    fdiResetGridModelHooks();
  }
  // A model that exists until it is deleted.
  void standIn(GridModel model, const char* name) {
    present.insert(name);
    fdiSetGridModelHooks(model, {[this, name] { return present.count(name) > 0; },
                                 [this, name] { present.erase(name); }});
  }
  void buildOldGrid() {
    gridcreaterec p;
    p.lengthX = p.lengthY = p.lengthZ = 10.0;
    p.numCellsX = p.numCellsY = p.numCellsZ = 2;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }

  std::set<std::string> present;
  RecordingUserInterface ui;
};

TEST_F(GridCreateCommandsTest, SecondQuestionNamesTheModelsOnTheGrid) {
  struct Case {
    bool modflow, modpath, transport, mt3dms, utchem;
    const char* text;
  };
  const Case cases[] = {
      {true, true, true, true, false, "MODFLOW, MODPATH, and MT3D"},
      {true, true, true, false, false, "MODFLOW and MODPATH"},
      {false, true, true, true, false, "MT3D"},
      {false, false, false, false, true, "UTCHEM"},
      {true, false, true, true, false, "MODFLOW and MT3D"},
      {true, false, false, false, false, "MODFLOW"},
      {false, false, true, false, false, "MT3D"},
  };
  for (const Case& c : cases) {
    fdiResetGridModelHooks();
    present.clear();
    if (c.modflow) standIn(GridModel::Modflow, "MODFLOW");
    if (c.modpath) standIn(GridModel::Modpath, "MODPATH");
    if (c.transport) standIn(GridModel::Transport, "MT3DMS");
    if (c.utchem) standIn(GridModel::Utchem, "UTCHEM");
    fdiSetTransportKindQuery([c] { return c.mt3dms ? TransportKind::Mt3dms : TransportKind::Rt3d; });
    EXPECT_STREQ(fdiModelDataText(), c.text);
  }
}

TEST_F(GridCreateCommandsTest, CancelAnywhereKeepsTheOldGridAndItsModels) {
  standIn(GridModel::Modflow, "MODFLOW");
  standIn(GridModel::Modpath, "MODPATH");
  standIn(GridModel::Transport, "MT3DMS");
  fdiSetTransportKindQuery([] { return TransportKind::Mt3dms; });
  buildOldGrid();
  int dialogRuns = 0;
  fdiSetCreateGridDialog([&dialogRuns](gridcreaterec&) { return ++dialogRuns, false; });

  ui.queueAnswer(IDCANCEL);  // the grid question
  EXPECT_FALSE(fdiCmdCreate3DGrid());
  ui.queueAnswer(IDOK);
  ui.queueAnswer(IDCANCEL);  // the model question
  EXPECT_FALSE(fdiCmdCreate3DGrid());
  ui.queueAnswer(IDOK);
  ui.queueAnswer(IDOK);  // both answered, then Cancel in the dialog
  EXPECT_FALSE(fdiCmdCreate3DGrid());

  ASSERT_GE(ui.messages.size(), 5u);
  EXPECT_EQ(ui.messages[0].text, "Only one 3D grid can be displayed; delete existing grid?");
  EXPECT_EQ(ui.messages[2].text, "Defining a new grid will delete all current MODFLOW, MODPATH, and MT3D data. "
                                 "Delete data?");
  EXPECT_EQ(dialogRuns, 1);
  EXPECT_EQ(ge3DGrid().NumCells(), 8) << "the old grid stays";
  EXPECT_EQ(present.size(), 3u) << "and so do the models";
}

TEST_F(GridCreateCommandsTest, AcceptedDialogReplacesTheGridAndIsRemembered) {
  standIn(GridModel::Modflow, "MODFLOW");
  buildOldGrid();
  fdiSetCreateGridDialog([](gridcreaterec& p) {
    p.numCellsX = 3, p.numCellsY = 4, p.numCellsZ = 5;
    return true;
  });
  ui.queueAnswer(IDOK);
  ui.queueAnswer(IDOK);
  EXPECT_TRUE(fdiCmdCreate3DGrid());
  EXPECT_EQ(ge3DGrid().NumCells(), 60);
  EXPECT_TRUE(present.empty()) << "the model data went with the old grid";
  EXPECT_EQ(fdiRememberedCreateParams().numCellsZ, 5);
}

// A new 2D grid stands at the origin's coordinate across its own plane, whatever plane the grid
// it replaces lay in.
TEST_F(GridCreateCommandsTest, ANew2DGridTakesItsElevationAcrossItsOwnPlane) {
  struct Case {
    int oldI, oldJ, newI, newJ;
    double elevation;
  };
  const Case cases[] = {
      {1, 3, 1, 2, 100.0},   // plan after an upright XZ grid: the origin's z
      {2, 3, -2, 1, 100.0},  // plan after an upright YZ grid
      {1, 2, 1, 3, 4.0},     // XZ after a plan grid: the origin's y
      {1, 2, 2, 3, 3.0},     // YZ after a plan grid: the origin's x
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.oldI << "," << c.oldJ << " -> " << c.newI << "," << c.newJ);
    gridcreaterec old;
    old.numCellsX = old.numCellsY = old.numCellsZ = 2, old.lengthX = old.lengthY = old.lengthZ = 10.0;
    old.iAxis = c.oldI, old.jAxis = c.oldJ;
    ASSERT_TRUE(fdiBuild2DGrid(old, 1, nullptr, nullptr, nullptr, false));
    fdiSetCreateGridDialog([&c](gridcreaterec& p) {
      p.iAxis = c.newI, p.jAxis = c.newJ;
      p.originX = 3.0, p.originY = 4.0, p.originZ = 100.0;
      p.numCellsX = p.numCellsY = p.numCellsZ = 2, p.lengthX = p.lengthY = p.lengthZ = 10.0;
      return true;
    });
    ASSERT_TRUE(fdiCreateGrid(true, kCreateFrom2DGrid, true, 0));
    EXPECT_EQ(std::make_pair(ge2DGrid().iAxis, ge2DGrid().jAxis), std::make_pair(c.newI, c.newJ));
    EXPECT_EQ(ge2DGrid().elevation, c.elevation);
    daDelete2DGridData();
  }
}

TEST_F(GridCreateCommandsTest, ScatterSetsProposeAGridAroundTheirPaddedBox) {
  // The default second snap spacing, 0.01, rounds the padded box outward to tenths.
  struct Case {
    int source;
    Point3d min, max;
    Point3d origin, lengths;
    int cellsZ;
  };
  const Case cases[] = {
      // Coinciding 3D points: no extent, so one unit each way on every axis.
      {kCreateFrom3DScatter, {5.03, 5.03, 5.03}, {5.03, 5.03, 5.03}, {4.0, 4.0, 4.0}, {2.1, 2.1, 2.1}, 20},
      // A flat 2D set: a tenth of the larger plan extent each way; z padded by that too; one layer.
      {kCreateFrom2DScatter, {0.0, 0.0, 5.0}, {10.0, 20.0, 5.0}, {-2.0, -2.0, 3.0}, {14.0, 24.0, 4.0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    fdiSetScatterBoxLookup([&c](bool from2D, int, Point3d& min, Point3d& max) {
      EXPECT_EQ(from2D, c.source == kCreateFrom2DScatter);
      min = c.min, max = c.max;
      return true;
    });
    gridcreaterec shown;
    fdiSetCreateGridDialog([&shown](gridcreaterec& p) { return shown = p, false; });
    EXPECT_FALSE(fdiCreateGrid(false, c.source, false, 0));
    EXPECT_NEAR(shown.originX, c.origin.x, 1e-9);
    EXPECT_NEAR(shown.originY, c.origin.y, 1e-9);
    EXPECT_NEAR(shown.originZ, c.origin.z, 1e-9);
    EXPECT_NEAR(shown.lengthX, c.lengths.x, 1e-9);
    EXPECT_NEAR(shown.lengthY, c.lengths.y, 1e-9);
    EXPECT_NEAR(shown.lengthZ, c.lengths.z, 1e-9);
    EXPECT_EQ(shown.numCellsZ, c.cellsZ);
    EXPECT_EQ(shown.orientationType, kOrientationCustom);
    EXPECT_EQ(shown.gridType, kMeshCentred);
    EXPECT_EQ(shown.rotation, 0.0);
  }
  fdiSetScatterBoxLookup(nullptr);
}

TEST(GridCellCounts, LongestLengthGetsTwentyCells) {
  gridcreaterec p;
  p.lengthX = 100.0, p.lengthY = 26.0, p.lengthZ = 1.0;
  fdiCellCountsFromExtents(p);
  EXPECT_EQ(p.numCellsX, 20);
  EXPECT_EQ(p.numCellsY, 5);
  EXPECT_EQ(p.numCellsZ, 1) << "at least one cell";
  p.is2D = 1;
  p.lengthX = p.lengthY = 0.0;
  fdiCellCountsFromExtents(p);
  EXPECT_EQ(p.numCellsX, 1);
  EXPECT_EQ(p.numCellsZ, 0);
}

}  // namespace
