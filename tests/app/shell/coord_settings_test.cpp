/*
 * Sends a UTM coordinate system through the settings loader and back. LoadDefaults is called with
 * 1 to write the file, 2 to go back to defaults without a file, and 0 to read. The reset between
 * writing and reading matters: it shows that the final values come from the file and not from what
 * was left in memory.
 */
#include <gtest/gtest.h>

#include "app/shell/ProgramSettingsHost.h"
#include "core/prefs/PrefsFixture.h"
#include "core/prefs/SettingsLoader.h"
#include "gis/coords/CoordState.h"

namespace {

// The project coordinate system travels with the program's settings (and so with the project file).
class CoordSettingsLoaderTest : public PrefsFixture {
 protected:
  void SetUp() override {
    PrefsFixture::SetUp();
    csResetCoordState();
    shInstallSettingsHost();
  }
  void TearDown() override {
    SetSettingsLoaderHost(nullptr);
    for (SettingsGroup group : {SettingsGroup::DisplaySettings, SettingsGroup::CoordinateSystems}) {
      SetSettingsGroupExchange(group, {});
    }
    csResetCoordState();
    PrefsFixture::TearDown();
  }
};

TEST_F(CoordSettingsLoaderTest, TheProjectCoordinateSystemIsWrittenResetAndReadBack) {
  csProjectCoordSys.horizDatum = CS_UTM_NAD83;
  csProjectCoordSys.ellipse = CS_GRS_1980;
  csProjectCoordSys.horizUnits = CS_METERS;
  // The index counts from 0 and the zone from 1, so index 13 is expected back as zone 14.
  csProjectCoordSys.setUtmZoneIndex(13);
  const std::string file = dir.folder() + "coords.ini";
  LoadDefaults(1, file, -1);
  LoadDefaults(2, "", -1);
  EXPECT_EQ(csProjectCoordSys.horizDatum, CS_LOCAL);
  LoadDefaults(0, file, -1);
  EXPECT_EQ(csProjectCoordSys.horizDatum, CS_UTM_NAD83);
  EXPECT_EQ(csProjectCoordSys.zone, 14);
  EXPECT_EQ(csProjectCoordSys.ellipse, CS_GRS_1980);
  EXPECT_EQ(csProjectCoordSys.horizUnits, CS_METERS);
}

}  // namespace
