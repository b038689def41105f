/*
 * Runs LoadDefaults() as a read (0), a write (1) and a reset (2) against a fake host that notes
 * what the loader asked of it. The tests register their own group exchanges, which show the order
 * the groups are visited in and carry a value through a real settings file. The host and the
 * exchanges are registered outside the test object, so the fixture must take them away again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/IniVersion.h"
#include "core/prefs/PrefsFixture.h"
#include "core/prefs/SettingsLoader.h"
#include "core/settings/SettingsExchange.h"

namespace {

// A test steers the loader through the public fields and reads the outcome from calls and shown.
// Queries and the opening of a group leave no entry.
class FakeLoaderHost : public SettingsLoaderHost {
 public:
  bool ProjectFileOpen() override { return projectOpen; }
  void ReadProjectSettings() override { calls.push_back("read project"); }
  bool OpenSettingsGroupForWriting(int) override { return groupOpens; }
  void CloseSettingsGroup() override { calls.push_back("close group"); }
  void InitialiseOnce() override { calls.push_back("initialise"); }
  void ResetToEmptyProject() override { calls.push_back("empty project"); }
  int CurrentModule() override { return module; }
  void ShowModule(int m) override { shown.push_back(m); }
  void AfterLoad() override { calls.push_back("after load"); }

  bool projectOpen = false;
  bool groupOpens = true;
  int module = 0;
  std::vector<int> shown;
  std::vector<std::string> calls;
};

class SettingsLoaderTest : public PrefsFixture {
 protected:
  void SetUp() override {
    PrefsFixture::SetUp();
    SetSettingsLoaderHost(&host);
  }
  // The host is a member of the test and the exchanges capture locals of its body, so a later
  // LoadDefaults() would reach objects that are gone if they stayed registered.
  void TearDown() override {
    SetSettingsLoaderHost(nullptr);
    for (auto g : {SettingsGroup::Materials, SettingsGroup::DisplaySettings, SettingsGroup::CreationDefaults})
      SetSettingsGroupExchange(g, {});
    PrefsFixture::TearDown();
  }
  std::string settingsFile(const std::string& text) { return dir.file("old.ini", text); }

  FakeLoaderHost host;
};

TEST_F(SettingsLoaderTest, IniVersionDecidesHowTheStoredModuleIsRead) {
  // Module 7 is shown as 7 at version 1536 but as 4 at version 1100. Without a version key the
  // version is -1 and module 0 is shown, although the file says 2.
  const struct {
    const char* name;
    std::string text;
    double version;
    int shown;
  } cases[] = {
      {"current table", "[Version]\nINI Version=1536\n\n[Current Module]\nModule=7\n", 1536, 7},
      {"before 1280", "[Version]\nINI Version=1100\n\n[Current Module]\nModule=7\n", 1100, 4},
      {"no version key", "[Current Module]\nModule=2\n", -1, 0},
  };
  for (const auto& c : cases) {
    host.shown.clear();
    LoadDefaults(0, settingsFile(c.text), -1);
    EXPECT_EQ(GetIniVersion(), c.version) << c.name;
    EXPECT_EQ(host.shown, std::vector<int>{c.shown}) << c.name;
  }
}

TEST_F(SettingsLoaderTest, WritingThenReadingCarriesTheVersionModuleAndGroups) {
  std::vector<std::string> order;
  double value = 4.5;
  SetSettingsGroupExchange(SettingsGroup::CreationDefaults, [&](int) { order.push_back("creation"); });
  // The exchange gets the mode of LoadDefaults(): 2 sets the value to 1, 1 writes it and 0 reads
  // it.
  SetSettingsGroupExchange(SettingsGroup::Materials, [&](int mode) {
    order.push_back("materials");
    stBeginSection("Materials");
    if (mode == 2) value = 1;
    else stExchangeDouble("Materials", "Value", &value, mode == 1, 0);
  });
  SetSettingsGroupExchange(SettingsGroup::DisplaySettings, [&](int) { order.push_back("display"); });
  host.module = 5;
  const std::string file = dir.folder() + "saved.ini";
  LoadDefaults(1, file, -1);
  EXPECT_EQ(order, (std::vector<std::string>{"creation", "materials", "display"}));

  // Cleared so that the 4.5 checked below must come from the file.
  value = 0;
  LoadDefaults(0, file, -1);
  EXPECT_EQ(GetIniVersion(), CURRENT_INI_VERSION);
  EXPECT_EQ(value, 4.5);
  EXPECT_EQ(host.shown, std::vector<int>{5});

  LoadDefaults(2, "", -1);  // reset: no project open, so an empty project
  EXPECT_EQ(value, 1);
  EXPECT_EQ(host.shown.back(), 0);
  // The once-per-run start-up may have happened in an earlier test of this program run.
  std::erase(host.calls, "initialise");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"after load", "empty project", "after load"}));
}

TEST_F(SettingsLoaderTest, ASinkThatCannotBeOpenedStopsTheWriteWithItsMessage) {
  // The folder is never created, so the file cannot be opened. The second write names no file and
  // goes to a settings group, which the host refuses to open.
  const std::string file = dir.folder() + "no-folder/saved.ini";
  LoadDefaults(1, file, -1);
  host.groupOpens = false;
  LoadDefaults(1, "", 3);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Error: Could not open the file, " + file + ", for writing.  Check permission.");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(ui.messages[1].text, "Could not save defaults.");
  EXPECT_EQ(ui.messages[1].icon, MessageIcon::Warning);
  // A group that did not open must not be closed either, so no "close group" is expected.
  EXPECT_TRUE(host.calls.empty());
}

}  // namespace
