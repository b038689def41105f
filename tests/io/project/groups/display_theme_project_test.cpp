// Display themes through the project writer: a theme read from a project reads its settings from
// the file the project was last saved to, whatever it has been renamed to since.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/tree/TreeLookups.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/themes/DisplayTheme.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/ProjectRoundTrip.h"

namespace {

class DisplayThemeProjectTest : public ProjectRoundTripTest {
 protected:
  DisplayThemeProjectTest() : ProjectRoundTripTest("themes") {}
  void dropObjects() override { ptDeleteAllRoots(); }
  void installObjects() override { daInstallProjectGroups(); }
  void TearDown() override {
    ProjectRoundTripTest::TearDown();
    cnResetContourOptions();
  }
};

TEST_F(DisplayThemeProjectTest, ARenamedThemeOfTheProjectAppliesAfterEverySave) {
  struct Case {
    const char* savedAs;  // the second save's file
  };
  const Case cases[] = {{"site.kvj"}, {"copy.kvj"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.savedAs);
    ui.messages.clear();
    const std::string project = path("site.kvj");
    cnGetContourOptions(0).interval = 3.0;
    EDisplayTheme::CreateTreeItem(std::make_unique<EDisplayTheme>("Plan", ""), nullptr)->UpdateFromDisplay();
    ASSERT_TRUE(save(project));
    ASSERT_TRUE(read(project));
    const std::vector<EDisplayTheme*> themes = dpGetDisplayThemes();
    ASSERT_EQ(themes.size(), 1u);
    EDisplayTheme* theme = themes.front();
    theme->SetName("Plan view");
    ASSERT_TRUE(save(path(c.savedAs)));

    cnGetContourOptions(0).interval = 9.0;
    EXPECT_TRUE(theme->Apply());
    EXPECT_EQ(cnGetContourOptions(0).interval, 3.0);
    EXPECT_NE(EDisplayTheme::Duplicate(*theme, nullptr), nullptr);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    clearProject();
  }
}

// After Save As the theme's settings are in the new file: the old one may be deleted, and the
// theme still applies, duplicates and goes into the next save of the new file.
TEST_F(DisplayThemeProjectTest, AThemeOfTheProjectKeepsItsSettingsWhenTheOldFileGoesAfterSaveAs) {
  const std::string project = path("site.kvj"), copy = path("copy.kvj");
  cnGetContourOptions(0).interval = 3.0;
  EDisplayTheme::CreateTreeItem(std::make_unique<EDisplayTheme>("Plan", ""), nullptr)->UpdateFromDisplay();
  ASSERT_TRUE(save(project));
  ASSERT_TRUE(read(project));
  ASSERT_TRUE(save(copy));
  daUnlockProjectFiles();
  zqCloseAllFiles();
  ASSERT_TRUE(std::filesystem::remove(project));
  ui.messages.clear();

  ASSERT_EQ(dpGetDisplayThemes().size(), 1u);
  EDisplayTheme* theme = dpGetDisplayThemes().front();
  cnGetContourOptions(0).interval = 9.0;
  EXPECT_TRUE(theme->Apply());
  EXPECT_EQ(cnGetContourOptions(0).interval, 3.0);
  EXPECT_NE(EDisplayTheme::Duplicate(*theme, nullptr), nullptr);

  ASSERT_TRUE(save(copy));
  ASSERT_TRUE(read(copy));
  ASSERT_EQ(dpGetDisplayThemes().size(), 2u);
  for (EDisplayTheme* again : dpGetDisplayThemes()) {
    cnGetContourOptions(0).interval = 9.0;
    EXPECT_TRUE(again->Apply()) << again->GetName();
    EXPECT_EQ(cnGetContourOptions(0).interval, 3.0) << again->GetName();
  }
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
}

}  // namespace
