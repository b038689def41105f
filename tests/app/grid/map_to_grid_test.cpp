// Map -> 3D Grid: without refine points the dialog proposes the active coverage's box; with them the
// command answers what the builder made of the accepted dialog. Map -> 2D Grid asks before it replaces a grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/grid/GridCreateCommands.h"
#include "app/grid/GridFrameProperties.h"
#include "app/grid/MapToGrid.h"
#include "data/tree/Questions.h"
#include "geom/grid/CoverageRefineSource.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridFrame.h"
#include "geom/grid/GridRecord.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Chooses "Use all refine points".
class UseAllRefinePoints : public QuestionDialogs {
 public:
  bool askYesNoDontAskAgain(const std::string&, bool&) override { return true; }
  bool askRadioGroup(const std::string&, const std::string&, const std::string&, int& selected,
                     const std::string&) override {
    selected = 1;
    return true;
  }
  bool askComboBox(const std::string&, const std::string&, const std::vector<std::string>&, int&) override {
    return false;
  }
};

class MapToGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    utSetQuestionDialogs(&dialogs);
    CoverageRefineSource source;
    source.otherCoverageRefinePoints = [] {
      MapRefineFeature point;
      point.x = point.y = 50.0;
      return std::vector<std::vector<MapRefineFeature>>{{point}};
    };
    fdiSetCoverageRefineSource(source);
  }
  void TearDown() override {
    fdiSetCreateGridDialog(nullptr);
    fdiSetCoverageRefineSource({});
    utSetQuestionDialogs(nullptr);
    daDelete3DGridData(0);
  }
  // The dialog accepts a 100 x 100 x 30 box at the origin with the count along z.
  static void acceptWithLayers(int layers) {
    fdiSetCreateGridDialog([layers](gridcreaterec& p) {
      p.originX = p.originY = p.originZ = 0.0;
      p.lengthX = p.lengthY = 100.0, p.lengthZ = 30.0;
      p.iAxis = 1, p.jAxis = 2, p.kAxis = 3;
      p.numCellsZ = p.cellsK = layers;
      return true;
    });
  }
  UseAllRefinePoints dialogs;
  RecordingUserInterface ui;
};

TEST_F(MapToGridTest, AGridTheBuilderRefusesIsReportedAsNotMadeAndLeavesNone) {
  acceptWithLayers(-2);
  EXPECT_FALSE(fdiMapToGrid(false));
  EXPECT_FALSE(ge3DGrid().exists());
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text.rfind("Error computing 3D grid", 0), 0u) << ui.messages.back().text;

  acceptWithLayers(3);
  EXPECT_TRUE(fdiMapToGrid(false));
  EXPECT_TRUE(ge3DGrid().exists());
  EXPECT_EQ(ge3DGrid().countZ, 3);
}

// A coverage over 0-1000 is proposed whole, as a grid frame fitted to it would be, not the
// remembered 100 x 100 box at the origin.
TEST_F(MapToGridTest, WithoutRefinePointsTheDialogProposesTheActiveCoveragesBox) {
  CoverageRefineSource source;
  source.activeCoverageBox = [](Point3d& min, Point3d& max) {
    min = {0.0, 0.0, 0.0};
    max = {1000.0, 1000.0, 0.0};
    return true;
  };
  fdiSetCoverageRefineSource(source);
  gridframerec frame;
  gdFitGridFrameToActiveCoverage(frame);
  gridcreaterec proposed;
  fdiSetCreateGridDialog([&proposed](gridcreaterec& p) {
    proposed = p;
    return false;
  });
  EXPECT_FALSE(fdiMapToGrid(false));
  EXPECT_EQ((std::vector<double>{proposed.originX, proposed.originY, proposed.originZ}),
            (std::vector<double>{frame.origin.x, frame.origin.y, frame.origin.z}));
  EXPECT_EQ((std::vector<double>{proposed.lengthX, proposed.lengthY, proposed.lengthZ}),
            (std::vector<double>{frame.dimensions.x, frame.dimensions.y, frame.dimensions.z}));
  EXPECT_GT(proposed.lengthX, 1000.0);
  EXPECT_EQ(proposed.rotation, 0.0);
}

// Map -> 2D Grid over an existing 2D grid asks first: Cancel keeps the grid and shows no grid
// dialog; OK goes on to the dialog.
TEST_F(MapToGridTest, OnlyOkToTheQuestionReplacesTheExisting2DGrid) {
  acceptWithLayers(1);
  ASSERT_TRUE(fdiMapToGrid(true));
  const int cellsX = ge2DGrid().countX;
  ASSERT_GT(cellsX, 0);
  int dialogs = 0;
  fdiSetCreateGridDialog([&dialogs](gridcreaterec&) {
    ++dialogs;
    return false;
  });

  ui.queueAnswer(IDCANCEL);
  fdiCmdMapTo2DGrid();
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Only one 2D grid can be displayed; delete existing grid?");
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(ge2DGrid().exists());
  EXPECT_EQ(ge2DGrid().countX, cellsX);

  ui.queueAnswer(IDOK);
  fdiCmdMapTo2DGrid();
  EXPECT_EQ(dialogs, 1);
  daDelete2DGridData();
}

}  // namespace

