// "Select Solids": a solid is found where its marker sits, at the centre of its box, however its
// points crowd; solids on one pixel are offered by name; a box only adds; a click on empty space
// lets the selected solids go, and the coordinate bar stops naming them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/SolidPicking.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "core/view/ViewTransform.h"
#include "platform/MessageBoxes.h"
#include "platform/RecordingUserInterface.h"
#include "support/PlanView.h"
#include "support/ScriptedDrag.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/TrackWindow.h"

namespace {

// A solid whose box runs from (0, 0) to (100, 40) while most of its points crowd near (10, 10): the
// mean of its points lies far from the middle of its box.
solidrec* lopsidedSolid() {
  solidrec* solid = soNewSolid(false, "", "", nullptr);
  soSetSolidName(solid, "wedge");
  solid->min = {0.0, 0.0, 0.0};
  solid->max = {100.0, 40.0, 10.0};
  solid->centroid = {10.0, 10.0, 5.0};
  return solid;
}

struct MarkerPickCase {
  const char* name;
  Point3d at;
  bool picked;
};

const MarkerPickCase kMarkerPickCases[] = {
    {"AtTheMiddleOfItsBox", {50.0, 20.0, 5.0}, true},
    {"AtTheMeanOfItsPoints", {10.0, 10.0, 5.0}, false},
};

class SolidMarkerPickTest : public ::testing::TestWithParam<MarkerPickCase> {
 protected:
  void SetUp() override { usePlanViewOnePixelPerUnit(); }
  void TearDown() override {
    seUnselectAll(true);
    soDeleteAllSolids();
  }
};

TEST_P(SolidMarkerPickTest, AClickFindsTheSolidWhereItsMarkerIs) {
  const MarkerPickCase& c = GetParam();
  solidrec* solid = lopsidedSolid();
  const IntPoint2d at = maWorldToScreenRounded(c.at);
  EXPECT_EQ(sePickSolid(at.x, at.y), c.picked ? solid : nullptr);
}

TEST_P(SolidMarkerPickTest, APolygonAroundThePointSelectsTheSolidWhenItsMarkerIsThere) {
  const MarkerPickCase& c = GetParam();
  lopsidedSolid();
  const IntPoint2d at = maWorldToScreenRounded(c.at);
  const IntPoint2d square[] = {{at.x - 5, at.y - 5}, {at.x + 5, at.y - 5}, {at.x + 5, at.y + 5}, {at.x - 5, at.y + 5}};
  seSelectSolidsInPoly(square, 4);
  EXPECT_EQ(seSelectedSolids().size(), c.picked ? 1u : 0u);
}

// A solid of no extent, its marker at the point.
solidrec* solidAt(const char* name, double x, double y) {
  solidrec* solid = soNewSolid(false, "", "", nullptr);
  soSetSolidName(solid, name);
  solid->min = solid->max = {x, y, 0.0};
  return solid;
}

class SolidPickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    usePlanViewOnePixelPerUnit();
    window_.width = window_.height = 100;
    drRegisterGraphicsWindow(0, -1, &window_);
  }
  void TearDown() override {
    drSetTrackWindowFactory(nullptr);
    drUnregisterGraphicsWindow(0, -1);
    seUnselectAll(true);
    soDeleteAllSolids();
  }
  // The press point of a box dragged between the two world points.
  static IntPoint2d dragBox(const Point3d& from, const Point3d& to) {
    const IntPoint2d a = maWorldToScreenRounded(from), b = maWorldToScreenRounded(to);
    drSetTrackWindowFactory([a, b](drDrawingRecord*) { return scriptedLeftDrag(a, b); });
    return a;
  }
  drDrawingRecord window_;
  RecordingUserInterface ui_;
};

// Markers a fifth of a pixel apart: each is offered, the later in the list first, and a No to every
// one picks nothing.
TEST_F(SolidPickTest, SolidsOnOnePixelAreOfferedByNameLaterInTheListFirst) {
  solidAt("upper", 50.0, 50.0);
  solidAt("lower", 50.2, 50.0);
  std::vector<std::string> expected;
  for (const solidrec* s : soGetSolids())
    expected.insert(expected.begin(), "Coincident solids picked, do you want \"" + s->name + "\"?");
  const IntPoint2d at = maWorldToScreenRounded({50.0, 50.0, 0.0});
  ui_.queueAnswer(IDNO);
  ui_.queueAnswer(IDNO);
  EXPECT_EQ(sePickSolid(at.x, at.y), nullptr);
  EXPECT_EQ(ui_.takeMessageTexts(), expected);
  EXPECT_TRUE(seSelectedSolids().empty());

  ui_.queueAnswer(IDNO);
  ui_.queueAnswer(IDYES);
  solidrec* picked = sePickSolid(at.x, at.y);
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(picked, soGetSolids().front()) << "the second offer is the earlier solid";
  EXPECT_TRUE(picked->selectionFlags & SOLID_SELECTED);
}

// A box of at most 2 pixels is a click and selects nothing; a larger one adds the solids whose
// marker it holds, bounds included, and leaves a selected one selected.
TEST_F(SolidPickTest, ABoxAddsTheSolidsWhoseMarkerItHoldsAndNeverUnselects) {
  solidrec* kept = solidAt("kept", 20.0, 20.0);
  solidrec* edge = solidAt("edge", 40.0, 30.0);
  solidrec* away = solidAt("away", 80.0, 80.0);
  seToggleSolid(kept, false);

  IntPoint2d press = dragBox({39.0, 29.0, 0.0}, {41.0, 31.0, 0.0});
  EXPECT_TRUE(seDragSelectSolids(press.x, press.y));
  EXPECT_FALSE(edge->selectionFlags & SOLID_SELECTED);

  seSetSelectionChanged(0);
  press = dragBox({10.0, 10.0, 0.0}, {40.0, 30.0, 0.0});
  EXPECT_FALSE(seDragSelectSolids(press.x, press.y));
  EXPECT_TRUE(kept->selectionFlags & SOLID_SELECTED);
  EXPECT_TRUE(edge->selectionFlags & SOLID_SELECTED);
  EXPECT_FALSE(away->selectionFlags & SOLID_SELECTED);
  EXPECT_EQ(seCountSelectedSolids(), 2);
  EXPECT_EQ(seGetSelectionChanged(), 1);
}

INSTANTIATE_TEST_SUITE_P(Points, SolidMarkerPickTest, ::testing::ValuesIn(kMarkerPickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolidSelectTool, AClickOnEmptySpaceTakesTheSolidOffTheCoordinateBar) {
  usePlanViewOnePixelPerUnit();
  std::vector<std::string> shown;
  ewSetXYZFBarHost([&shown](const XYZFInfo& info) { shown.push_back(info.text); });
  solidrec* solid = soNewSolid(false, "", "", nullptr);
  soSetSolidName(solid, "cube");
  solid->centroid = {10.0, 10.0, 0.0};
  tnSetCurrentTool(kToolSelectSolids);
  seToggleSolid(solid, false);
  edFlushToolFeedback();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "Solid name: cube");

  shown.clear();
  edToolMouseEvent(MK_LBUTTON_FLAG, 400, 400);
  EXPECT_TRUE(seSelectedSolids().empty());
  ASSERT_FALSE(shown.empty()) << "the bar is told of the cleared selection";
  EXPECT_EQ(shown.back().find("Solid name"), std::string::npos) << shown.back();

  shown.clear();
  edToolMouseEvent(MK_LBUTTON_FLAG, 400, 400);
  EXPECT_TRUE(shown.empty()) << "nothing was selected, nothing changed";

  ewSetXYZFBarHost(nullptr);
  tnSetCurrentTool(0);
  seUnselectAll(true);
  soDeleteAllSolids();
}

}  // namespace
