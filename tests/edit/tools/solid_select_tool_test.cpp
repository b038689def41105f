// "Select Solids": a click on empty space lets the selected solids go, and the coordinate bar stops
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
#include "support/PlanView.h"

namespace {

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
