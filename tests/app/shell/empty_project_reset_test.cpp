// Resetting the settings to an empty project forgets the last project's size.
#include <gtest/gtest.h>

#include "app/shell/ProgramSettingsHost.h"
#include "base/geom/Tolerance.h"
#include "core/prefs/PrefsFixture.h"
#include "core/prefs/SettingsLoader.h"
#include "core/view/DataExtents.h"
#include "data/DataSetRange.h"

namespace {

// Runs the reset through the installed settings host, then takes out the host and both group
// exchanges and empties the global data extents, so that nothing is carried into the next test.
class EmptyProjectResetTest : public PrefsFixture {
 protected:
  void SetUp() override {
    PrefsFixture::SetUp();
    shInstallSettingsHost();
  }
  void TearDown() override {
    SetSettingsLoaderHost(nullptr);
    for (SettingsGroup group : {SettingsGroup::DisplaySettings, SettingsGroup::CoordinateSystems}) {
      SetSettingsGroupExchange(group, {});
    }
    maResetDataExtents();
    PrefsFixture::TearDown();
  }
};

TEST_F(EmptyProjectResetTest, TolerancesAndDataExtentsGoBackToTheirStartValues) {
  // The extents and tolerances start far from the values expected after the reset, so one that is
  // skipped shows up.
  SetDataExtents(0, 0, 0, 5e6, 5e6, 3e4);
  gmTolerance = 7e-3;
  gmToleranceZ = 3e-5;
  fnSetDataTolerance(3e-5);

  LoadDefaults(2, "", -1);

  EXPECT_EQ(gmTolerance, kDefaultGeometricTolerance);
  EXPECT_EQ(gmToleranceZ, 1e-6);
  EXPECT_EQ(fnGetDataTolerance(), 1e-10);
  double maxX = 0;
  GetDataExtents(nullptr, nullptr, nullptr, &maxX, nullptr, nullptr);
  // A maximum below zero marks the empty box; 0 would not do. The null arguments leave out the
  // limits that are not needed.
  EXPECT_LT(maxX, 0) << "the stored box is empty again";
}

}  // namespace
