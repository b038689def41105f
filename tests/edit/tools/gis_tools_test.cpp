// The GIS tools claim their three ids, act on the press of the left button in plan view only, and
// hand the click to the GIS map's selection or identify.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "edit/selection/GisToolEntries.h"
#include "edit/tools/ModuleTools.h"
#include "edit/tools/ToolDispatch.h"
#include "gis/sources/GisMapServices.h"

namespace {

// Puts recorders in place of the GIS map's services, sends clicks through edGisToolEvent or the
// seGis functions, and compares what was recorded in calls. The services, the current tool and the
// view mode are global, so TearDown resets them; the recorders capture the fixture and must not
// outlast it.
class GisToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gismapservices services;
    services.selectFeatures = [this](IntPoint2d p, bool dragged) { note("features", p, dragged); };
    services.selectElements = [this](IntPoint2d p, bool dragged) { note("elements", p, dragged); };
    services.identify = [this](IntPoint2d p) { note("identify", p, false); };
    gisSetMapServices(services);
    maGetView().mode = kViewPlan;
  }
  void TearDown() override {
    gisSetMapServices({});
    tnSetCurrentTool(0);
    maGetView().mode = kViewPlan;
  }
  // A drag adds a suffix, so an expected "features 3,4" also proves that the press was handed on
  // as a plain click.
  void note(const char* what, IntPoint2d p, bool dragged) {
    calls.push_back(std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y) +
                    (dragged ? " dragged" : ""));
  }
  std::vector<std::string> calls;
};

TEST_F(GisToolsTest, EachToolHandsThePressToItsGisOperation) {
  const std::pair<int, const char*> cases[] = {{kToolGisIdentify, "identify 3,4"},
                                               {kToolGisSelectFeatures, "features 3,4"},
                                               {kToolGisSelectElements, "elements 3,4"}};
  for (const auto& [tool, expected] : cases) {
    calls.clear();
    tnSetCurrentTool(tool);
    EXPECT_TRUE(edDispatchesTool(tool));
    EXPECT_TRUE(edGisToolEvent(MK_LBUTTON_FLAG, 3, 4));
    EXPECT_TRUE(edGisToolEvent(0, 3, 4)) << "the release is claimed but does nothing";
    // Comparing the whole list also catches a second call made by the release.
    EXPECT_EQ(calls, std::vector<std::string>{expected}) << tool;
  }
}

TEST_F(GisToolsTest, OutsidePlanViewNothingIsHandedOnAndTheViewModeIsAnswered) {
  // In another view each function still answers with the current mode, here kViewFront, but calls
  // no service.
  maGetView().mode = kViewFront;
  EXPECT_EQ(seGisIdentify({1, 1}), kViewFront);
  EXPECT_EQ(seGisSelectFeatures({1, 1}), kViewFront);
  EXPECT_EQ(seGisSelectElements({1, 1}), kViewFront);
  EXPECT_TRUE(calls.empty());
  maGetView().mode = kViewPlan;
  EXPECT_EQ(seGisSelectFeatures({1, 1}), kViewPlan);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(GisToolsTest, OtherToolsAreLeftToTheNextHandler) {
  // The view is plan and the services are installed, so only the tool id can be the reason that
  // the press is turned down.
  tnSetCurrentTool(kToolSelectSolids);
  EXPECT_FALSE(edGisToolEvent(MK_LBUTTON_FLAG, 3, 4));
  EXPECT_TRUE(calls.empty());
}

}  // namespace
