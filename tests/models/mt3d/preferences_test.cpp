// The transport preferences in the settings store: their defaults, a round trip, and the values a
// read puts back in range.
#include <gtest/gtest.h>

#include <string>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "models/mt3d/TransportPreferences.h"

namespace {

// Exercises one exchange function whose argument picks the direction: 2 restores the defaults, 1
// writes the preferences to the settings store and 0 reads them back. The preferences and the
// store outlive a single test, so the fixture clears the store around each test and restores the
// defaults afterwards. Each test changes values, passes them through a settings file and checks
// what returns.
class TransportPreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override { stClearSettings(); }
  void TearDown() override {
    stClearSettings();
    mtExchangeTransportPreferences(2);
  }
  // Writes the preferences to a settings file and loads that file as the store.
  static void saveAndLoad() {
    const std::string path = ::testing::TempDir() + "/transport-preferences.txt";
    ASSERT_TRUE(stOpenTextExport(path));
    mtExchangeTransportPreferences(1);
    // The export has to be closed before the same path is read back as the store.
    stCloseSettings();
    ASSERT_TRUE(stReadSettingsFile(path));
  }
};

TEST_F(TransportPreferencesTest, DefaultsRoundTripAndOutOfRangeReadsFallBack) {
  mtExchangeTransportPreferences(2);
  EXPECT_EQ(mtBasicPreferences().inactiveConcentration, -999.0);
  EXPECT_EQ(mtSsmPreferences().maxPointSourceSinks, 50);
  EXPECT_EQ(mtOutputPreferences().printOption, 2);
  EXPECT_EQ(mtOutputPreferences().floatPrintCode, -1);

  mtBasicPreferences().inactiveConcentration = -1.5;
  mtBasicPreferences().dispersion = true;
  mtSsmPreferences().maxPointSourceSinks = 7;
  mtOutputPreferences().floatPrintCode = 12;
  // These three are outside the accepted ranges, and writing does not correct them; the read below
  // does.
  mtOutputPreferences().retardationFormat = 3;
  mtOutputPreferences().printOption = 5;
  mtOutputPreferences().printInterval = -3;
  // A failed ASSERT inside the helper returns only from the helper, so this wrapper is what stops
  // the test.
  ASSERT_NO_FATAL_FAILURE(saveAndLoad());
  // Going back to the defaults first proves that the values checked next come from the store and
  // not from memory.
  mtExchangeTransportPreferences(2);
  EXPECT_FALSE(mtBasicPreferences().dispersion);

  mtExchangeTransportPreferences(0);
  EXPECT_EQ(mtBasicPreferences().inactiveConcentration, -1.5);
  EXPECT_TRUE(mtBasicPreferences().dispersion);
  EXPECT_EQ(mtSsmPreferences().maxPointSourceSinks, 7);
  EXPECT_EQ(mtOutputPreferences().floatPrintCode, 12);
  // The rejected values fall back one by one: format 3 becomes 0, print option 5 becomes 2 and
  // interval -3 becomes 1, while the valid print code 12 above is kept.
  EXPECT_EQ(mtOutputPreferences().retardationFormat, 0);
  EXPECT_EQ(mtOutputPreferences().printOption, 2);
  EXPECT_EQ(mtOutputPreferences().printInterval, 1);
}

TEST_F(TransportPreferencesTest, StoreOnlyKeysRoundTripAndResetToTheirDefaults) {
  mtSsmPreferences().activeRiver = true;
  mtChemicalPreferences().sorptionOption = 3;
  ASSERT_NO_FATAL_FAILURE(saveAndLoad());
  mtExchangeTransportPreferences(0);
  EXPECT_TRUE(mtSsmPreferences().activeRiver);
  EXPECT_EQ(mtChemicalPreferences().sorptionOption, 3);

  mtExchangeTransportPreferences(2);
  EXPECT_FALSE(mtSsmPreferences().activeRiver);
  EXPECT_EQ(mtChemicalPreferences().sorptionOption, 0);
}

}  // namespace
