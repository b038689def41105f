/*
 * Feeds argument lists to ReadStartupSwitches and checks the resulting switch state, the messages
 * shown and the start-up work that follows. A table covers the module, file and error rules, one
 * list per test. The two separate tests cover the template and temporary folder, and then the
 * start path, log, preferences and coverage hook. Much of the result is global, so the tests put
 * back the temporary folder, profile and preferences they change.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/shell/StartupSwitches.h"
#include "base/io/ProgramFolders.h"
#include "core/prefs/ModelExecutables.h"
#include "core/prefs/Preferences.h"
#include "core/settings/SettingsStore.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageSearch.h"
#include "platform/Profile.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/os/TempFolder.h"

namespace {

struct SwitchCase {
  const char* name;
  std::vector<std::string> arguments;  // after the program's path
  int module;
  std::vector<std::string> files;
  bool errorShown;
};

class StartupSwitchesTest : public ::testing::TestWithParam<SwitchCase> {
 protected:
  // The temporary folder setting is global and would otherwise reach the next case.
  void TearDown() override { ouResetTempFolder(); }
  RecordingUserInterface ui;
};

TEST_P(StartupSwitchesTest, ReadsModuleFilesAndErrors) {
  const SwitchCase& c = GetParam();
  // The first argument is the program's own path, which must not be taken for a file to open.
  std::vector<std::string> arguments{"/opt/zelt/zelt"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  ReadStartupSwitches(arguments);
  EXPECT_EQ(startupSwitches().startModule, c.module);
  EXPECT_EQ(startupSwitches().startupFiles, c.files);
  // An assertion, because the message is indexed below and a missing one would read past the end
  // of the list.
  ASSERT_EQ(ui.messages.size(), c.errorShown ? 1u : 0u);
  if (c.errorShown) {
    EXPECT_EQ(ui.messages[0].text, kStartupSwitchErrorText);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
  }
}

// Module 0 is both the value without a switch and the number of tin. A module switch at the end
// with no name is ignored, but a file switch with no file is an error. An unknown switch is an
// error when no file came before it; after a file it is skipped, and names behind it still count,
// so a, -bogus, b gives the files a and b.
const SwitchCase kSwitchCases[] = {
    {"NoArguments", {}, 0, {}, false},
    {"ModuleTin", {"-dm", "tin"}, 0, {}, false},
    {"ModuleInCapitals", {"-DM", "3DGRID"}, 7, {}, false},
    {"ModuleGis", {"-dm", "gis"}, 10, {}, false},
    {"UnknownModule", {"-dm", "foo"}, 0, {}, true},
    {"ModuleSwitchLast", {"-dm"}, 0, {}, false},
    {"Files", {"-f", "a", "b"}, 0, {"a", "b"}, false},
    {"BareFile", {"site.kvj"}, 0, {"site.kvj"}, false},
    {"FilesThenModule", {"-f", "a", "-dm", "map"}, 9, {"a"}, false},
    {"FilesFollowedBySwitch", {"-f", "-dm", "tin"}, 0, {}, true},
    {"UnknownSwitchAlone", {"-bogus"}, 0, {}, true},
    {"UnknownSwitchAfterFiles", {"-f", "a", "-bogus", "b"}, 0, {"a", "b"}, false},
    {"UnknownSwitchAfterFilesLast", {"a", "-bogus"}, 0, {"a"}, false},
};

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, StartupSwitchesTest, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartupSwitches, TemplateTempdirAndLaunchTests) {
  RecordingUserInterface ui;
  ReadStartupSwitches({"zelt"});
  EXPECT_EQ(startupSwitches().templatePath, ouGetProgramDirectory() + "normal.kvm");
  EXPECT_EQ(wnGetTempDirectorySetting(), gTempFolderNotDefined);

  ReadStartupSwitches({"zelt", "-template", "/x/my.kvm", "-tempdir", "/scratch", "-launch_tests"});
  EXPECT_EQ(startupSwitches().templatePath, "/x/my.kvm");
  // A missing final slash is added to the folder; the later call, which already has one, must not
  // get a second.
  EXPECT_EQ(wnGetTempDirectorySetting(), "/scratch/");
  EXPECT_TRUE(startupSwitches().launchTests);
  ouResetTempFolder();  // /scratch does not exist here; start-up meets no earlier setting
  ReadStartupSwitches({"zelt", "-tempdir", "/scratch/"});
  EXPECT_EQ(wnGetTempDirectorySetting(), "/scratch/");
  EXPECT_TRUE(ui.messages.empty());
  ouResetTempFolder();
}

// What the start-up does once the switches are read: the template becomes the start path, the old
// log beside it goes, the stored preferences come in and the coverages get their busy hook.
TEST(StartupSwitches, TheStartPathLogPreferencesAndCoverageHookFollowTheSwitches) {
  // The process id in the name keeps test programs running at the same time out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelt-startup-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  ouSetProfileFile((folder / "profile.ini").string());
  // The profile must be filled before the switches are read, because that call loads the
  // executables and preferences from it.
  ouWriteProfileString("Model Executables", "FEMWATER", "/opt/sims/femwater");
  ouWriteProfileString("Preferences", "Confirm Deletions", "1");
  ouWriteProfileString("Preferences", "Rows per Lift", "7");
  std::ofstream(folder / "log.txt") << "an earlier run\n";
  // Clearing the record in memory means that the confirmation flag and the 7 rows checked below
  // can only come from the profile.
  prefsrec() = PreferencesRecord{};

  ReadStartupSwitches({"zelt", "-template", (folder / "site.kvm").string()});
  EXPECT_EQ(stGetStartPath(), (folder / "site.kvm").string());
  EXPECT_EQ(stGetStartDirectory(), folder.string() + "/");
  EXPECT_FALSE(std::filesystem::exists(folder / "log.txt"));
  EXPECT_EQ(GetModelExecutablePath(MODEL_FEMWATER), "/opt/sims/femwater");
  EXPECT_TRUE(prefsrec().general.confirmDeletions);
  EXPECT_EQ(prefsrec().boreholes.rowsPerLift, 7);
  feCallBusyHook(1);
  EXPECT_TRUE(feAttributeHooksSuspended());
  feCallBusyHook(0);
  EXPECT_FALSE(feAttributeHooksSuspended());

  // Puts the global hook, preferences and executables back, and detaches the profile before its
  // folder is removed.
  feSetHookRoutine(nullptr);
  prefsrec() = PreferencesRecord{};
  ExchangeModelExecutables(2);
  ouSetProfileFile("");
  std::filesystem::remove_all(folder);
}

}  // namespace
