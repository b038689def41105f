// The grid frame: its property rows, corners, resizing, the single-frame rule and Create Grid
// taking the shown frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/grid/GridCreateCommands.h"
#include "app/grid/GridFrameProperties.h"
#include "app/grid/GridModuleInstall.h"
#include "base/units/Units.h"
#include "core/project/DeleteAllData.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/properties/PropertyItem.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "edit/tools/EditCommands.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridFrame.h"
#include "geom/grid/GridFrameItem.h"
#include "geom/grid/GridRecord.h"
#include "platform/RecordingUserInterface.h"
#include "platform/UserInterface.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

class GridFrameTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (ETreeItem* item = ptGetGridFrameItem()) ptDeleteItemAndObject(item, false);
    fdiSetCreateGridDialog(nullptr);
    daDelete3DGridData(0);
  }
  RecordingUserInterface ui;
};

TEST_F(GridFrameTest, RowsClampTypedValuesToTheirRanges) {
  gridframerec frame;
  frame.Init();
  frame.dimensions = {10, 10, 10};
  std::vector<PropertyItem> rows = gdGridFramePropertyItems(frame);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[3].label, "Dimension x:");
  EXPECT_EQ(rows[6].label, "Rotation Angle:");
  seCommitPropertyText(rows[3], "0.5");
  seCommitPropertyText(rows[6], "400");
  gdApplyGridFrameProperties(rows, frame);
  EXPECT_EQ(frame.dimensions.x, 1.0);
  EXPECT_EQ(frame.angle, 360.0);
}

TEST_F(GridFrameTest, OriginAndDimensionRowsShowTheLengthUnit) {
  gnResetUnits();  // feet
  gridframerec frame;
  frame.Init();
  const std::vector<PropertyItem> rows = gdGridFramePropertyItems(frame);
  ASSERT_EQ(rows.size(), 7u);
  for (std::size_t row = 0; row < 6; ++row) EXPECT_EQ(rows[row].units, "(ft)") << rows[row].label;
  EXPECT_EQ(rows[6].units, "Degrees");
}

TEST_F(GridFrameTest, ANewFrameCoversTheMiddleTwoThirdsOfThePlanView) {
  maResetViewRecord();
  maSetViewAngles(0, 90);
  viewrec& view = maGetView();
  view.at[kCurrentView] = {300, 150, 0};  // the view shows x 0..600, y 0..300
  view.width[kCurrentView] = 600, view.height[kCurrentView] = 300, view.depth[kCurrentView] = 1000;
  ASSERT_NE(gdCreateGridFrame(), nullptr);
  const gridframerec* frame = gdGetGridFrame();
  EXPECT_NEAR(frame->origin.x, 100.02, 1e-9);
  EXPECT_NEAR(frame->origin.y, 50.01, 1e-9);
  EXPECT_NEAR(frame->dimensions.x, 400.2, 1e-9);
  EXPECT_NEAR(frame->dimensions.y, 200.1, 1e-9);
  EXPECT_EQ(frame->angle, 0.0);
  maResetViewRecord();
}

TEST_F(GridFrameTest, ARotationOf90TurnsTheCornersAndTheHandle) {
  gridframerec frame;
  frame.origin = {100, 50, 0};
  frame.dimensions = {20, 10, 5};
  frame.angle = 90;
  const auto p = frame.GetCorners();
  EXPECT_NEAR(p[1].x, 100, 1e-9);
  EXPECT_NEAR(p[1].y, 70, 1e-9);
  EXPECT_NEAR(p[8].x, 100, 1e-9);
  EXPECT_NEAR(p[8].y, 50 + 1.02 * 20, 1e-9);
  EXPECT_NEAR(p[6].z, 5, 1e-9);
}

TEST_F(GridFrameTest, ResizingIgnoresStepsThatWouldTurnTheFrameInsideOut) {
  gridframerec frame;
  frame.origin = {0, 0, 10};
  frame.dimensions = {100, 50, 10};
  // Corner 0 past corner 2 along x (or y) is ignored; inside it the frame shrinks towards corner 2.
  EXPECT_FALSE(frame.ResizeInPlan(0, 120, 20));
  EXPECT_FALSE(frame.ResizeInPlan(0, 20, 60));
  EXPECT_EQ(frame.dimensions.x, 100.0);
  EXPECT_TRUE(frame.ResizeInPlan(0, 20, 10));
  EXPECT_EQ(frame.origin.x, 20.0);
  EXPECT_EQ(frame.origin.y, 10.0);
  EXPECT_EQ(frame.dimensions.x, 80.0);
  EXPECT_EQ(frame.dimensions.y, 40.0);
  // The edge 1-2 moves x only.
  EXPECT_TRUE(frame.ResizeInPlan(5, 150, 999));
  EXPECT_EQ(frame.dimensions.x, 130.0);
  EXPECT_EQ(frame.dimensions.y, 40.0);
  // Front view: a top handle below the bottom changes nothing; a bottom handle to 5 with top 20.
  EXPECT_FALSE(frame.ResizeVertically(4, 9));
  EXPECT_TRUE(frame.ResizeVertically(8, 5));
  EXPECT_EQ(frame.origin.z, 5.0);
  EXPECT_EQ(frame.dimensions.z, 15.0);
}

TEST_F(GridFrameTest, ASecondFrameNeedsTheFirstGoneAndCreateGridTakesTheShownFrame) {
  ETreeItem* first = gdCreateGridFrame();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetName(), "Grid Frame");
  gridframerec* frame = gdGetGridFrame();
  ASSERT_NE(frame, nullptr);
  frame->origin = {1, 2, 3};
  frame->dimensions = {40, 30, 20};
  frame->angle = 15;
  ui.queueAnswer(IDCANCEL);
  EXPECT_EQ(gdCreateGridFrame(), nullptr);
  EXPECT_EQ(ptGetGridFrameItem(), first);
  EXPECT_EQ(ui.messages.back().text, "Only one grid frame can be displayed; delete existing gridframe?");

  gridcreaterec seen;
  fdiSetCreateGridDialog([&seen](gridcreaterec& p) {
    seen = p;
    return false;
  });
  gridcreaterec p;
  fdiRunCreateGridDialog(p, kCreateFrom3DGrid);
  EXPECT_EQ(seen.originX, 1.0);
  EXPECT_EQ(seen.lengthY, 30.0);
  EXPECT_EQ(seen.lengthZ, 20.0);
  EXPECT_EQ(seen.rotation, 15.0);
  // A scatter set's proposal gives way to the shown frame, type and orientation included.
  const Point3d boxMin{100, 100, 100}, boxMax{200, 200, 200};
  gridcreaterec fromScatter;
  fromScatter.orientationType = kOrientationModflow;
  fdiRunCreateGridDialog(fromScatter, kCreateFrom3DScatter, &boxMin, &boxMax);
  EXPECT_EQ(seen.originX, 1.0);
  EXPECT_EQ(seen.lengthX, 40.0);
  EXPECT_EQ(seen.orientationType, fdiRememberedCreateParams().orientationType);
  EXPECT_EQ(seen.gridType, ge3DGrid().gridType);
  gdGridFrameDisp.SetOn(0);  // the frame hidden: Create Grid ignores it
  gridcreaterec q;
  fdiRunCreateGridDialog(q, kCreateFrom3DGrid);
  EXPECT_EQ(seen.originX, q.originX);
  gdGridFrameDisp.SetOn(1);
}

// A click on the frame's box in the explorer reaches the node through the tree, which asks for no
// redraw of its own: the picture follows the box at once.
TEST_F(GridFrameTest, TheCheckBoxRedrawsThePictureOnAChangeOnly) {
  ETreeItem* item = gdCreateGridFrame();
  ASSERT_NE(item, nullptr);
  drResetRedrawRequests();
  ptSetItemCheck(item, 0);
  EXPECT_EQ(gdGridFrameDisp.IsOn(), 0);
  EXPECT_EQ(drDeferredRedraws(), std::vector<int>{0});
  drResetRedrawRequests();
  item->SetVisible(0, true);
  EXPECT_TRUE(drDeferredRedraws().empty()) << "hidden already";
  ptSetItemCheck(item, 1);
  EXPECT_EQ(gdGridFrameDisp.IsOn(), 1);
  EXPECT_EQ(drDeferredRedraws(), std::vector<int>{0});
  drResetRedrawRequests();
}

TEST_F(GridFrameTest, EmptyingTheProjectDeletesTheFrame) {
  fdiInstallGridModule();
  ASSERT_NE(gdCreateGridFrame(), nullptr);
  daDeleteAllData(0);
  EXPECT_EQ(ptGetGridFrameItem(), nullptr);
  EXPECT_EQ(gdGetGridFrame(), nullptr);
}

// The frame alone is data to frame: its four plan corners, turned with it, count while it is shown
// (or when every object is asked for).
TEST_F(GridFrameTest, TheFrameCountsInTheDataExtentsByItsPlanCorners) {
  fdiInstallGridModule();
  ASSERT_NE(gdCreateGridFrame(), nullptr);
  gridframerec* frame = gdGetGridFrame();
  frame->origin = {1000, 500, 0};
  frame->dimensions = {20, 10, 5};
  frame->angle = 90;
  struct Case {
    const char* what;
    bool shown;
    int options;
    bool empty;
  };
  for (const Case& c : {Case{"shown", true, 0, false}, Case{"hidden", false, 0, true},
                        Case{"hidden, every object", false, kExtentsEveryObject, false}}) {
    SCOPED_TRACE(c.what);
    gdGridFrameDisp.SetOn(c.shown ? 1 : 0);
    bool empty = true;
    ComputeDataExtents(&empty, c.options, kExtentsAllParts);
    EXPECT_EQ(empty, c.empty);
    if (c.empty) continue;
    double minX, minY, minZ, maxX, maxY, maxZ;
    GetDataExtents(&minX, &minY, &minZ, &maxX, &maxY, &maxZ);
    EXPECT_NEAR(minX, 990, 1e-9);
    EXPECT_NEAR(maxX, 1000, 1e-9);
    EXPECT_NEAR(minY, 500, 1e-9);
    EXPECT_NEAR(maxY, 520, 1e-9);
    EXPECT_EQ(maxZ, 0.0);
  }
  gdGridFrameDisp.SetOn(1);
}

// Delete takes the frame when it is selected (under its own tool or beside the map's objects) and
// beeps when it is not.
TEST_F(GridFrameTest, DeleteTakesTheSelectedFrame) {
  for (const bool selected : {false, true}) {
    SCOPED_TRACE(selected);
    ASSERT_NE(gdCreateGridFrame(), nullptr);
    gdGetGridFrame()->selected = selected ? 1 : 0;
    tnSetCurrentTool(kToolSelectGridFrame);
    ui.beeps = 0;
    gnDeleteSelection();
    EXPECT_EQ(ptGetGridFrameItem() == nullptr, selected);
    EXPECT_EQ(ui.beeps, selected ? 0 : 1);
    if (ETreeItem* item = ptGetGridFrameItem()) ptDeleteItemAndObject(item, false);
  }
}

}  // namespace
