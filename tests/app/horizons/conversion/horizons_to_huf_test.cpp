// Horizons -> HUF over horizon TINs: one unit per horizon in ascending id order, inactive columns
// without thickness, the highest horizon on the top, and the T-PROGS question only when the grid is
// to be adjusted.
#include <cstdint>
#include <vector>

#include "HorizonsFixture.h"
#include "app/horizons/HorizonsToHuf.h"
#include "data/tree/TreeLookups.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/solids/HufSettings.h"
#include "models/modflow/tree/HufSets.h"
#include "support/HufSimulation.h"

namespace {

// Converts flat horizon TINs into HUF units on a small MODFLOW grid and compares the units' top
// and thickness arrays. SetUp leaves a grid of four columns, a TIN at 4 for horizon 1 and one at 6
// for horizon 2, and options with a constant top of 10 and bottom of 0. Two tests work on a
// conversion object directly; the others go through bhDoHorizonsToHUF, which gets its options from
// the hook set with bhSetHufWizard. Simulation, grid and hook are global, so TearDown clears them.
class HorizonsToHufTest : public HorizonsTest {
 protected:
  void SetUp() override {
    HorizonsTest::SetUp();
    mlEnsureMaterial(3);
    mfLoadModflowSettings(2);
    mfSetServices({});
    mfInstallModflowModel();
    ASSERT_NO_FATAL_FAILURE(buildHufSimulation(2, 10.0));
    ui.messages.clear();
    goHufSettings() = {};
    squareTin("lower", 4, 1, 3);
    squareTin("upper", 6, 2, 3);
    options.useBoreholes = false;
    options.topMode = options.bottomMode = HOR_FROM_CONSTANT;
    options.topConstant = 10, options.bottomConstant = 0;
  }
  void TearDown() override {
    // The hooks set by the tests capture the fixture and a local variable, so none may outlive the
    // test.
    bhSetHufWizard({});
    mfDeleteSimulation(false);
    daDelete3DGridData(0);
    mfSetServices({});
    HorizonsTest::TearDown();
  }
  EHorizonsOptions options;
};

TEST_F(HorizonsToHufTest, EachHorizonIsAUnitAndInactiveColumnsHaveNone) {
  std::vector<int32_t> ibound(8, 1);
  ibound[0] = 0;
  mfSetCellIbounds(ibound);
  EHtoHUF conversion;
  conversion.options = options;
  // Unit 1 runs from 0 to 4. Unit 2 runs from 4 to the constant top, not to its TIN at 6, so its
  // thickness is 10 - 4 = 6. Column 0, with one inactive cell, reads 0 in both arrays.
  ASSERT_TRUE(bhHorizonsToHUF(conversion)) << (ui.messages.empty() ? "" : ui.messages[0].text);
  // The upper horizon reaches the top: its unit spans from the lower horizon up to it.
  EXPECT_EQ(hufUnitSummaries(), (std::vector<hufunitsummary>{{1, 3, {0, 4, 4, 4}, {0, 4, 4, 4}},
                                               {2, 3, {0, 10, 10, 10}, {0, 6, 6, 6}}}));
}

TEST_F(HorizonsToHufTest, ACrossingStaysOnlyInAPatchWhereABoreholeShowsTheHorizon) {
  Point3d first;
  geGet3DCellCentroid(&first, 1);
  // The borehole stands in the first column, yet with it both columns keep 3: touching columns
  // form one patch and are judged together. Without it both are raised to the 5 of horizon 1.
  const boreholerec* b = borehole("b", first.x, first.y, {{9, 1, 3}, {0, 0, 3}});
  for (bool withBorehole : {false, true}) {
    EHtoHUF conversion;
    conversion.options.useBoreholes = true;
    if (withBorehole) conversion.usedBoreholes = {b};
    conversion.horizonPositions = {{1, 0}, {2, 1}, {3, 2}};
    // Bottom, horizons 1 to 3, top; horizon 2 dips below horizon 1 in the first two columns, which
    // touch.
    conversion.surfaces = {{0, 0, 0, 0}, {5, 5, 5, 5}, {3, 3, 6, 6}, {8, 8, 8, 8}, {10, 10, 10, 10}};
    ASSERT_TRUE(conversion.AdjustGridElevations());
    EXPECT_EQ(conversion.surfaces[2], withBorehole ? (std::vector<float>{3, 3, 6, 6}) : (std::vector<float>{5, 5, 6, 6}))
        << withBorehole;
    EXPECT_EQ(conversion.surfaces[3], (std::vector<float>{10, 10, 10, 10})) << "the highest horizon takes the top";
  }
}

TEST_F(HorizonsToHufTest, AConversionThatFailsLeavesTheHufDataAsTheyWere) {
  mfhufunitrec& kept = mfAppendHufUnit(*mfGetHUFData(), 3);
  kept.arrays[kHufTop] = kept.arrays[kHufThickness] = {2, 2, {1, 2, 3, 4}};
  tnResetTinModule();
  // The hook accepts, so the run ends by failure and not by a cancelled wizard: the TINs are gone
  // and boreholes are switched off.
  bhSetHufWizard([this](EHorizonsOptions& o) {
    o = options;
    return true;
  });
  bhDoHorizonsToHUF();
  EXPECT_EQ(hufUnitSummaries(), (std::vector<hufunitsummary>{{1, 3, {1, 2, 3, 4}, {1, 2, 3, 4}}}));
}

TEST_F(HorizonsToHufTest, TheTprogsQuestionComesOnlyWhenTheGridIsAdjusted) {
  bool wizardRan = false;
  bhSetHufWizard([&wizardRan, this](EHorizonsOptions& o) {
    wizardRan = true;
    o = options;
    return true;
  });
  mfBuildHufUnitDatasets();
  ASSERT_NE(ptGetHufDataFolder(), nullptr);
  const std::string question = "All HUF data generated with T-PROGS will be deleted if grid is deformed.  Continue?";
  goHufSettings().adjust = 1;
  // No answer is queued, and the unanswered question counts as No.
  bhDoHorizonsToHUF();
  EXPECT_TRUE(wizardRan);
  EXPECT_TRUE(told(ui, question));
  EXPECT_TRUE(mfGetHUFData()->units.empty()) << "No leaves the HUF data alone";

  ui.messages.clear();
  goHufSettings().adjust = 0;
  bhDoHorizonsToHUF();
  EXPECT_FALSE(told(ui, question));
  EXPECT_EQ(mfGetHUFData()->units.size(), 2u);
}

}  // namespace
