/*
 * These tests move the project coordinate system between the global state and a settings file, and
 * find the folder of the grid files. csExchangeCoordSettings works both ways: true writes to the
 * opened export, false takes values from the settings file read before it. The fixture clears the
 * settings store and the coordinate state around every test, because both outlive a single test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/io/ProgramFolders.h"
#include "core/settings/SettingsStore.h"
#include "gis/coords/CoordSettings.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/LatLonFolder.h"
#include "platform/Profile.h"

namespace {

class CoordSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    csResetCoordState();
    stClearSettings();
  }
  void TearDown() override {
    stClearSettings();
    csResetCoordState();
  }
  // One file per test: ctest runs the tests of this suite side by side in separate processes.
  const std::string path = ::testing::TempDir() + "/coords_settings_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
};

TEST_F(CoordSettingsTest, ASectionWithOnlyTheKindKeepsTheDefaults) {
  // These values differ from the defaults on purpose. Reading must replace them although the file
  // does not name them, so a project cannot inherit leftovers from the one before.
  csProjectCoordSys.ellipse = 31;
  csProjectCoordSys.majorR = 1.0;
  csLocalTransform.tx = 7.0;
  std::FILE* f = std::fopen(path.c_str(), "w");
  std::fputs("[Coords]\nhorizdatum=6\n", f);
  std::fclose(f);
  ASSERT_TRUE(stReadSettingsFile(path));
  csExchangeCoordSettings(false);
  EXPECT_EQ(csProjectCoordSys.horizDatum, CS_UTM_NAD27);
  EXPECT_EQ(csProjectCoordSys.ellipse, CS_CLARKE_1866);
  EXPECT_EQ(csProjectCoordSys.majorR, 6378206.4);
  EXPECT_EQ(csProjectCoordSys.geoLon, CS_WEST);
  EXPECT_EQ(csProjectCoordSys.zone, 1);
  EXPECT_EQ(csLocalTransform.tx, 0.0);
}

TEST_F(CoordSettingsTest, AStatePlaneProjectKeepsItsZoneCodeThroughSaveAndReload) {
  csProjectCoordSys.horizDatum = CS_STATE_PLANE_NAD83;
  csProjectCoordSys.ellipse = CS_GRS_1980;
  csProjectCoordSys.horizUnits = CS_METERS;
  // Index 80 in the NAD 83 list is code 3702. The datum is set beforehand, as the two state plane
  // lists differ.
  csProjectCoordSys.setSpcZoneIndex(80);
  csProjectCoordSys.cppLat = 12.25;
  ASSERT_TRUE(stOpenTextExport(path));
  csExchangeCoordSettings(true);
  stCloseSettings();
  // The reset wipes the state in memory, so the values checked below must have come from the file.
  csResetCoordState();
  ASSERT_TRUE(stReadSettingsFile(path));
  csExchangeCoordSettings(false);
  EXPECT_EQ(csProjectCoordSys.horizDatum, CS_STATE_PLANE_NAD83);
  EXPECT_EQ(csProjectCoordSys.spcZoneIndex, 80);
  EXPECT_EQ(csProjectCoordSys.zone, 3702);
  EXPECT_EQ(csProjectCoordSys.ellipse, CS_GRS_1980);
  EXPECT_EQ(csProjectCoordSys.horizUnits, CS_METERS);
  EXPECT_EQ(csProjectCoordSys.cppLat, 12.25);
}

TEST_F(CoordSettingsTest, TheDataFolderComesFromTheProfileOrSitsBesideTheProgram) {
  const std::string profile = ::testing::TempDir() + "/coords_profile.ini";
  // A profile left by an earlier run could already hold a path, and the first half needs the
  // fallback beside the program.
  std::remove(profile.c_str());
  ouSetProfileFile(profile);
  daInitLatLonFolder();
  std::string folder;
  csGetDataFolder(folder);
  EXPECT_EQ(folder, ouGetProgramDirectory() + "latlon/");
  // The trailing blanks must be trimmed, or they would become part of every file name built on the
  // folder.
  ASSERT_TRUE(ouWriteProfileString("LatLon", "path", "/data/grids/  "));
  daInitLatLonFolder();
  csGetDataFolder(folder);
  EXPECT_EQ(folder, "/data/grids/");
  ouSetProfileFile("");
  csSetDataFolder("");
}

}  // namespace
