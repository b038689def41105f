// "Select Solids": a solid is found where its marker sits, at the centre of its box, however its
// points crowd; a click on empty space lets the selected solids go, and the coordinate bar stops
// naming them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SolidPicking.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "core/view/ViewTransform.h"
#include "support/PlanView.h"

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
