/*
 * Saves the borehole display options to a temporary settings file and reads them back. Control
 * runs through bhExchangeDisplayOptions, where 2 restores the defaults, 1 writes and 0 reads. The
 * options and the sample plot record are shared state changed by reference, so they are reset
 * between writing and reading and once more after the test.
 */
#include "geom/borehole/BoreholeDisplayOptions.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BoreholeFixture.h"
#include "core/settings/SettingsStore.h"
#include "plots/frame/PlotRecord.h"

namespace {

class BoreholeDisplayOptionsTest : public BoreholeTest {
 protected:
  void TearDown() override {
    stClearSettings();
    std::filesystem::remove(path);
    bhExchangeDisplayOptions(2);
    BoreholeTest::TearDown();
  }

  // The process ID keeps test processes that run at the same time from using one file.
  std::string path = (std::filesystem::temp_directory_path() /
                      ("borehole_options_test-" + std::to_string(getpid()) + ".txt")).string();
};

TEST_F(BoreholeDisplayOptionsTest, WrittenOptionsReadBackAndMissingKeysKeepDefaults) {
  bhExchangeDisplayOptions(2);
  bhGetDisplayOptions().slices = 11;
  plotrec& plot = bhGetSamplePlotOptions();
  plot.yScaleMode = PLOT_SCALE_AUTO_TICKS;
  plot.xMax = 42.5;
  plot.xLog = true;
  plot.title1 = "Cone resistance";
  plot.xGrid.SetOn(1);
  plot.yTitleFont.SetColorRef(0x0000FF);  // the last of the three shared styles is what is written
  ASSERT_TRUE(stOpenTextExport(path));
  bhExchangeDisplayOptions(1);
  stCloseSettings();

  // Back to the defaults first, so that the values checked next can only have come from the file.
  bhExchangeDisplayOptions(2);
  ASSERT_TRUE(stReadSettingsFile(path));
  bhExchangeDisplayOptions(0);
  EXPECT_EQ(bhGetDisplayOptions().slices, 11);
  EXPECT_EQ(plot.yScaleMode, PLOT_SCALE_AUTO_TICKS);
  EXPECT_EQ(plot.xMax, 42.5);
  EXPECT_TRUE(plot.xLog);
  EXPECT_EQ(plot.title1, "Cone resistance");
  EXPECT_TRUE(plot.xGrid.IsOn());
  EXPECT_FALSE(plot.yGrid.IsOn());
  EXPECT_EQ(plot.numberFont, plot.yTitleFont);
  EXPECT_EQ(plot.xTitleFont, plot.yTitleFont);

  std::ofstream(path) << "[Borehole Display Options]\nSample Data Plot Tick Length=6\n";
  ASSERT_TRUE(stReadSettingsFile(path));
  // There is no reset before this read: xMax still holds 42.5 from the first file, so the 10.0
  // checked below shows that a missing key brings its default back.
  bhExchangeDisplayOptions(0);
  EXPECT_EQ(bhGetDisplayOptions().slices, 6);
  EXPECT_EQ(plot.tickSize, 6);
  EXPECT_EQ(plot.xMax, 10.0);
  EXPECT_EQ(plot.topSide, PLOT_SIDE_ALL);
  EXPECT_EQ(plot.bottomSide, 0);
}

}  // namespace
