// The "GIS" settings of the exports: defaults, a stored width and decimals read back, and mode 2
// that only resets.
#include "gis/export/GisExportSettings.h"

#include "ShapefileTestFiles.h"
#include "core/settings/SettingsStore.h"
#include "platform/Profile.h"

namespace {

// Keeps the profile in the scratch folder, so settings stored elsewhere do not reach the test.
class GisExportSettingsTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    ouSetProfileFile(at("profile.ini"));
    stClearSettings();
  }
  void TearDown() override {
    stClearSettings();
    ouSetProfileFile("");
    // The settings are global; this restores the defaults for the tests that follow.
    giExchangeSettings(2);
    ScratchFolderTest::TearDown();
  }
};

TEST_F(GisExportSettingsTest, StoredNumbersReplaceTheDefaultsAndModeTwoOnlyResets) {
  giExchangeSettings(0);
  EXPECT_EQ(giExportSettings().numberWidth, 16);
  EXPECT_EQ(giExportSettings().numberDecimals, 3);
  // Both numbers differ from the defaults of 16 and 3, and the 0 shows that a stored zero is not
  // taken for a missing entry.
  giExportSettings() = {20, 0};
  ASSERT_TRUE(stOpenTextExport(at("settings.ini")));
  // Mode 1 writes, so it must run while the export is open.
  giExchangeSettings(1);
  stCloseSettings();
  giExchangeSettings(2);
  EXPECT_EQ(giExportSettings().numberWidth, 16);
  ASSERT_TRUE(stReadSettingsFile(at("settings.ini")));
  giExchangeSettings(0);
  EXPECT_EQ(giExportSettings().numberWidth, 20);
  EXPECT_EQ(giExportSettings().numberDecimals, 0);
}

}  // namespace
