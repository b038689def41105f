// Display themes through the project writer: a theme read from a project keeps reading its settings
// from there after the project is saved again, whatever it has been renamed to since.
#include <gtest/gtest.h>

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

}  // namespace
