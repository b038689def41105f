/*
 * Checks that the dataset commands and explorer actions are registered and can be removed, and
 * that histogram settings survive being written to and read from a settings file. Both tests work
 * on program-wide state: the command handlers, the histogram settings and the settings loader's
 * host. The fixture therefore sets these up before each test and undoes them afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/frame/ui/DataSetCommands.h"
#include "core/commands/CommandRouter.h"
#include "core/prefs/SettingsLoader.h"
#include "core/settings/SettingsStore.h"
#include "data/tools/HistogramPlot.h"
#include "data/tree/ExplorerActions.h"

namespace {

// Just enough of a program for the settings loader to read and write a settings file.
class QuietLoaderHost : public SettingsLoaderHost {
 public:
  bool ProjectFileOpen() override { return false; }
  void ReadProjectSettings() override {}
  bool OpenSettingsGroupForWriting(int) override { return false; }
  void CloseSettingsGroup() override {}
  void InitialiseOnce() override {}
  void ResetToEmptyProject() override {}
  int CurrentModule() override { return 0; }
  void ShowModule(int) override {}
  void AfterLoad() override {}
};

class DataSetCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fnResetHistogramSettings();
    SetSettingsLoaderHost(&host);
    registerDataSetCommands();
  }
  void TearDown() override {
    removeDataSetCommands();
    // The host is a member of the fixture, so the loader must let go of it before the fixture is
    // destroyed.
    SetSettingsLoaderHost(nullptr);
    fnResetHistogramSettings();
    std::filesystem::remove(file);
  }
  QuietLoaderHost host;
  std::string file =
      (std::filesystem::temp_directory_path() / ("zelt-dataset-commands-" + std::to_string(::getpid()) + ".ini"))
          .string();
};

TEST_F(DataSetCommandsTest, CommandsAndTheFolderEntryReachTheirTools) {
  EXPECT_TRUE(cmHasCommandHandler(38685));
  EXPECT_TRUE(cmHasCommandHandler(38686));
  EXPECT_TRUE(ptHasExplorerAction("Risk Analysis..."));
  // Without it the folders of stochastic runs would never offer their statistics.
  EXPECT_TRUE(ptHasExplorerAction("Statistical Analysis"));
  // Teardown removes the commands again, so removal has to tolerate being called twice.
  removeDataSetCommands();
  EXPECT_FALSE(cmHasCommandHandler(38685));
  EXPECT_FALSE(cmHasCommandHandler(38686));
}

TEST_F(DataSetCommandsTest, HistogramSettingsTravelWithTheProgramSettings) {
  fnHistogramSettings() = {12, PRECISION_SCIENTIFIC, 5};
  // A first argument of 1 writes the settings to the file, and 0 further down reads them back.
  LoadDefaults(1, file, -1);
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("Histogram Settings"), std::string::npos);
  // Wipes the values in memory, so the 12 intervals and precision 5 expected below can only have
  // come from the file.
  fnResetHistogramSettings();
  LoadDefaults(0, file, -1);
  EXPECT_EQ(fnHistogramSettings().intervals, 12);
  EXPECT_EQ(fnHistogramSettings().precisionOption, PRECISION_SCIENTIFIC);
  EXPECT_EQ(fnHistogramSettings().precision, 5);
}

}  // namespace
