// The FEMWATER BC display options: their defaults, what the settings store keeps of them and the
// dirty flags that make every BC list rebuild.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/settings/SettingsStore.h"
#include "geom/grid/GridDisplayOptions.h"
#include "models/femwater/FemwaterDisplayOptions.h"
#include "wingui/draw/Attributes.h"

namespace {

class FemwaterDisplayOptionsTest : public ::testing::Test {
 protected:
  // The exchange call takes a mode: 0 loads from the store, 1 saves to it and 2 sets the defaults.
  // Store and options are both global, so each test starts with an empty store and default
  // options.
  void SetUp() override {
    stClearSettings();
    fwExchangeDisplayOptions(2);
  }
  void TearDown() override {
    stClearSettings();
    fwExchangeDisplayOptions(2);
    // The particle options are reset as well because one test changes their arrow length. Removing
    // the file does no harm in tests that never stored one.
    gdParticleDisp.Exchange(2);
    std::filesystem::remove(path);
  }
  // Stores the options to a text export and loads that file as the store.
  void storeOptions() {
    // A failed ASSERT leaves only this helper, not the test, which is why the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE. The export is closed before it is read so that its text is complete
    // on disk.
    ASSERT_TRUE(stOpenTextExport(path));
    fwExchangeDisplayOptions(1);
    stCloseSettings();
    ASSERT_TRUE(stReadSettingsFile(path));
  }
  // The test's name is part of the path, so tests running side by side in separate processes do
  // not overwrite each other's file.
  const std::string path = ::testing::TempDir() + "/femwater-display-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
};

TEST_F(FemwaterDisplayOptionsTest, DefaultsFollowTheTable) {
  const fwdispoptsrec& o = fwDispAtts();
  EXPECT_EQ(o.wells, ([] { EDispAttSymbol a; a.SetAll(1, drGetStandardColorPacked(1), 5, 6); return a; })());
  EXPECT_EQ(o.rainSeep.GetColorRef(), drGetStandardColorPacked(3));
  EXPECT_EQ(o.gradFlux.id, 6);
  EXPECT_EQ(o.fluxConc.size, 4);
  EXPECT_FALSE(o.bcValues.IsOn());
  EXPECT_EQ(o.bcValues.precision, 4);
  EXPECT_TRUE(o.reachIds.IsOn());
  EXPECT_FALSE(o.symbolLegend.IsOn());
  EXPECT_TRUE(o.wellSuperNode.IsOn());
  EXPECT_EQ(o.wellSuperNode.GetColorRef(), drGetStandardColorPacked(6));
  EXPECT_EQ(o.pumpingStations.GetColorRef(), drGetStandardColorPacked(10));
  EXPECT_EQ(o.wellRadius, 5.0);
}

TEST_F(FemwaterDisplayOptionsTest, StoringKeepsTheFourteenNamesAndNoCanalMember) {
  fwdispoptsrec& o = fwDispAtts();
  o.head.size = 9;
  o.wellRadius = 2.5;
  o.symbolLegend.SetOn(1);
  // A canal member is changed too, so that its loss can be seen: after loading it is 6, not 9.
  o.weirs.size = 9;
  ASSERT_NO_FATAL_FAILURE(storeOptions());
  const std::string s = "BC Display Options";
  // These thirteen names and "Well Radius", which has no "Display " prefix, make up the fourteen.
  for (const char* name : {"Wells", "Wells Super Pump Node", "Well Conc", "Rain/Evap/Seepage", "Rain/Evap/Seepage Conc",
                           "Head", "Head Conc", "Flux", "Flux Conc", "Grad. Flux", "Grad. Flux Conc", "BC Values",
                           "Symbol Legend"})
    EXPECT_TRUE(stFindValue(s, std::string("Display ") + name)) << name;
  EXPECT_TRUE(stFindValue(s, "Well Radius"));
  for (const char* canal : {"Weirs", "Canal Edges", "Edges", "Reach ids", "Reach Ids", "Siphons"})
    EXPECT_FALSE(stFindValue(s, std::string("Display ") + canal)) << canal;

  // Resetting leaves the store and the particle options alone; loading brings the stored values back
  // and the canal members to their defaults.
  const int values = stCountValues(s);
  gdParticleDisp.arrowLength = 77;
  fwExchangeDisplayOptions(2);
  EXPECT_EQ(stCountValues(s), values);
  EXPECT_EQ(gdParticleDisp.arrowLength, 77);
  EXPECT_EQ(o.head.size, 5);
  fwExchangeDisplayOptions(0);
  EXPECT_EQ(o.head.size, 9);
  EXPECT_EQ(o.wellRadius, 2.5);
  EXPECT_TRUE(o.symbolLegend.IsOn());
  EXPECT_EQ(o.weirs.size, 6);
}

TEST_F(FemwaterDisplayOptionsTest, DirtyReachesEveryMember) {
  fwdispoptsrec& o = fwDispAtts();
  // Cleared first, since a flag already set would let the check pass without the call.
  o.SetDirty(0);
  fwSetDisplayAttsDirty(1);
  // The casts give all pointers the same type, without which the braced list has no deducible
  // element type.
  for (EDispAtt* a : {static_cast<EDispAtt*>(&o.wells), static_cast<EDispAtt*>(&o.wellSuperNode),
                      static_cast<EDispAtt*>(&o.bcValues), &o.symbolLegend, static_cast<EDispAtt*>(&o.pumpingStations)})
    EXPECT_TRUE(a->IsDirty());
}

}  // namespace
