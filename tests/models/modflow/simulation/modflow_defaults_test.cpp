// The MODFLOW defaults and IUNIT slots against the settings store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ModflowFixture.h"
#include "core/settings/SettingsStore.h"
#include "display/DisplaySettingsExchange.h"
#include "display/DisplayThemeData.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/modflow/griddata/FlowPackageRecord.h"

namespace {

// Settings text is written to a temporary file and read into the settings store, from which the
// exchange functions fill the defaults that new records and package switches then use. The number
// passed to an exchange function gives the direction: 0 reads from the store, 1 writes to it and 2
// puts back the built-in values. Defaults are taken when a record is made, so the settings have to
// be read before the simulation is created. The store and the defaults are shared state, so the
// tests put in marker values to see what a call really changes.
class ModflowDefaultsTest : public ModflowFixture {
 protected:
  // The store is emptied before the base class takes down the simulation. Removing the file does
  // no harm in a test that never wrote one, since remove just returns false for a missing path.
  void TearDown() override {
    stClearSettings();
    std::filesystem::remove(path);
    ModflowFixture::TearDown();
  }
  void readSettings(const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the next line reads it.
    std::ofstream(path) << text;
    ASSERT_TRUE(stReadSettingsFile(path));
    mfLoadModflowSettings(0);
  }

  // One file per process: the tests run side by side as separate processes.
  std::string path =
      (std::filesystem::temp_directory_path() / ("modflow_defaults_test-" + std::to_string(getpid()) + ".txt"))
          .string();
};

TEST_F(ModflowDefaultsTest, ResettingGivesTheBuiltInValuesAndNoOutOfReachDefault) {
  // These differ from the built-in values, so the checks below cannot pass unless the reset writes
  // every one of them.
  mfDefaults().outOfReachFlowOption = 4;
  mfDefaults().outOfReachFileUnit = 9;
  mfIunitSlots().rch1 = 3;
  mfLoadModflowSettings(2);
  EXPECT_EQ(mfDefaults().outOfReachFlowOption, 0);
  EXPECT_EQ(mfDefaults().outOfReachFileUnit, 0);
  EXPECT_EQ(mfIunitSlots().rch1, 8);
}

TEST_F(ModflowDefaultsTest, StoredValuesReachNewRecordsAndMissingOnesKeepTheirDefaults) {
  // RCH1=3 moves the recharge switch, and the unit number that is not a number must leave the
  // built-in 40 in place.
  readSettings(
      "[MODFLOW IUNIT set up]\nRCH1=3\n"
      "[MODFLOW block centered flow package]\nWettingFactor=2.5\nFile Unit Number=not a number\n"
      "[MODFLOW SSOR Package]\nMaximum Iterations per Time Step=75\n");
  newSimulation(2, 2, 1);
  EXPECT_EQ(mfBcfRecord()->dryCellHead, -888.0f);
  EXPECT_EQ(mfBcfRecord()->wettingFactor, 2.5);
  EXPECT_EQ(mfBcfRecord()->fileUnit, 40);
  EXPECT_EQ(mfPackages().basic->noFlowHead, -999.0f);
  EXPECT_EQ(mfPackages().ssor->mxiter, 75);
  EXPECT_FALSE(mfPackages().recharge) << "slot 8 is not the recharge switch any more";

  mfDeleteSimulation(true);
  ASSERT_TRUE(mfInitializeBasic(mfPackages().basic));
  int* iunit = mfPackages().basic->iunit;
  // The stored slot is used directly as the index into the table, so RCH1=3 means iunit[3].
  iunit[3] = 1;
  mfInitializePackages(iunit);
  EXPECT_TRUE(mfPackages().recharge);
}

// Each package's switch is looked up at its slot of the basic record's IUNIT table: a stored slot
// outside the table keeps the built-in one, a slot inside it is taken.
TEST_F(ModflowDefaultsTest, StoredSlotsOutsideTheIunitTableAreRefused) {
  // LAK3=26 is the highest slot taken and RCH1=27 the first one refused. The other two lie below
  // the table and far beyond it.
  readSettings("[MODFLOW IUNIT set up]\nRCH1=27\nWEL1=-1\nEVT1=100000\nLAK3=26\n");
  const struct {
    const char* key;
    int slot, expected;
  } cases[] = {
      {"RCH1", mfIunitSlots().rch1, 8},
      {"WEL1", mfIunitSlots().wel1, 2},
      {"EVT1", mfIunitSlots().evt1, 5},
      {"LAK3", mfIunitSlots().lak3, 26},
  };
  for (const auto& c : cases) EXPECT_EQ(c.slot, c.expected) << c.key;
  newSimulation(2, 2, 1);
  mfDeleteSimulation(true);
  ASSERT_TRUE(mfInitializeBasic(mfPackages().basic));
  int* iunit = mfPackages().basic->iunit;
  iunit[8] = 1;
  mfInitializePackages(iunit);
  EXPECT_TRUE(mfPackages().recharge) << "the recharge switch stays in slot 8";
}

TEST_F(ModflowDefaultsTest, StressPeriodDefaultsGoThroughTheirSectionAndMissingKeysKeepTheBuiltInValues) {
  readSettings("[Stress Periods Init.]\nNumber Of Stress Periods=4\nLength=2.5\nSteady State=1\n"
               "Number of Timesteps=not a number\n");
  const mfstressperioddefaults& d = mfStressPeriodDefaults();
  EXPECT_EQ(d.count, 4);
  EXPECT_EQ(d.record.length, 2.5);
  EXPECT_EQ(d.record.steadyState, 1);
  EXPECT_EQ(d.record.numTimeSteps, 10);
  EXPECT_EQ(d.record.maxTransportSteps, 1000);
  EXPECT_EQ(d.record.index, -1);

  // Written and read back.
  mfStressPeriodDefaults().record.multiplier = 1.25;
  // The export has to be open before the exchange writes into it, and closed before the file is
  // read again.
  ASSERT_TRUE(stOpenTextExport(path));
  mfExchangeStressPeriodDefaults(1);
  stCloseSettings();
  // Going back to the built-in 10 first proves that the 4 found afterwards came from the file and
  // was not simply left in memory.
  mfExchangeStressPeriodDefaults(2);
  EXPECT_EQ(mfStressPeriodDefaults().count, 10);
  ASSERT_TRUE(stReadSettingsFile(path));
  mfExchangeStressPeriodDefaults(0);
  EXPECT_EQ(mfStressPeriodDefaults().count, 4);
  EXPECT_EQ(mfStressPeriodDefaults().record.multiplier, 1.25);
}

TEST_F(ModflowDefaultsTest, ADisplayThemeChoosingThe3DGridRestoresTheModflowDisplayOptionsAndPackageSections) {
  constexpr int kTheme3DGridModule = 7, kThemeTinModule = 0;
  // These four values go into the exported file. They differ from the 1 that each case below sets
  // before reading it back.
  gdModflowDisp.wells.size = 9;
  mfDefaults().noFlowHead = -123.0f;
  mfDefaults().ssorMaxIterations = 77;
  mfStressPeriodDefaults().count = 4;
  ASSERT_TRUE(stOpenTextExport(path));
  dpExchangeDisplaySettings(1, nullptr);
  stCloseSettings();

  const struct {
    const char* what;
    int module;
    bool restored;
  } cases[] = {
      {"the 3D grid chosen", kTheme3DGridModule, true},
      {"only the TINs chosen", kThemeTinModule, false},
  };
  for (const auto& c : cases) {
    EDisplayThemeData choice;
    // All flags are cleared so that the one module set below is the whole choice.
    choice.generalFlags.fill(0);
    choice.moduleFlags.fill(0);
    choice.datasetFlags.fill(0);
    choice.moduleFlags[c.module] = 1;
    gdModflowDisp.wells.size = 1;
    mfDefaults().noFlowHead = 1.0f;
    mfDefaults().ssorMaxIterations = 1;
    mfStressPeriodDefaults().count = 1;
    // The file is read again for each case because the store is closed at the end of the one
    // before.
    ASSERT_TRUE(stReadSettingsFile(path));
    dpExchangeDisplaySettings(0, &choice);
    stCloseSettings();
    EXPECT_EQ(gdModflowDisp.wells.size == 9, c.restored) << c.what;
    EXPECT_EQ(mfDefaults().noFlowHead == -123.0f, c.restored) << c.what;
    EXPECT_EQ(mfDefaults().ssorMaxIterations == 77, c.restored) << c.what;
    EXPECT_EQ(mfStressPeriodDefaults().count, 1) << c.what << ": the stress period defaults are no display setting";
  }
  // gdModflowDisp is global and would otherwise carry the marker size on into whatever runs next.
  mfLoadDisplayOptions(2);
}

}  // namespace
