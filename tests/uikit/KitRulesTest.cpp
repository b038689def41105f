#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "base/units/Units.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/UnitsSettings.h"
#include "platform/Profile.h"
#include "uikit/ControlHints.h"
#include "uikit/DialogPlacement.h"
#include "uikit/FileDialogRules.h"
#include "uikit/TristateCheck.h"

namespace {

namespace fs = std::filesystem;

TEST(TristateCheckTest, ParentStateFromChildren) {
  const struct {
    std::vector<int> children;
    int parent;
  } rows[] = {
      {{0, 0, 0}, CHECK_OFF},     {{1, 1}, CHECK_ON},          {{1, 0}, CHECK_PARTLY},
      {{0, 2, 0}, CHECK_PARTLY},  {{-1, 1, -1, 1}, CHECK_ON},  {{-1, -1}, CHECK_NONE},
      {{1, -1, 0}, CHECK_PARTLY}, {{2}, CHECK_PARTLY},
  };
  for (const auto& row : rows) EXPECT_EQ(combinedChildCheck(row.children), row.parent);
  EXPECT_FALSE(combinedChildCheck({}).has_value()) << "a parent without children keeps its state";
  EXPECT_EQ(toggledCheck(CHECK_OFF), CHECK_ON);
  EXPECT_EQ(toggledCheck(CHECK_ON), CHECK_OFF);
  EXPECT_EQ(toggledCheck(CHECK_PARTLY), CHECK_OFF);
}

TEST(ControlHintsTest, DefaultTextsHelpContextAndTracker) {
  EXPECT_EQ(dlgControlHint("", 1), "Click to accept all changes.");
  EXPECT_EQ(dlgControlHint("", 2), "Click to cancel changes.");
  EXPECT_EQ(dlgControlHint("", 56565), "Click to get help.");
  EXPECT_EQ(dlgControlHint("", -1), "");
  EXPECT_EQ(dlgControlHint("Own hint", 1), "Own hint");
  EXPECT_EQ(sheetButtonHint(2), "Click to ignore all changes");
  bool html = false;
  EXPECT_EQ(dlgHelpContext("/usr/share/zelt/zelt.chm", 4228, html), 4228);
  EXPECT_TRUE(html);
  EXPECT_EQ(dlgHelpContext("/usr/share/zelt/zelt.hlp", 4228, html), 228);
  EXPECT_FALSE(html);
  HintTracker tracker;
  EXPECT_TRUE(tracker.changeTo(1));
  EXPECT_FALSE(tracker.changeTo(1));
  EXPECT_TRUE(tracker.changeTo(-1));
}

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) / ("zelt-uikit-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ouSetProfileFile((dir / "profile.ini").string());
    stClearSettings();
    gnResetUnits();
  }
  void TearDown() override {
    stCloseSettings();
    stClearSettings();
    gnResetUnits();
    ouSetProfileFile("");
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(ProfileTest, PlacementIsStoredPerKeyAndMode) {
  const KitRect start{100, 100, 400, 300};
  EXPECT_FALSE(dlgReadPlacement(4228, POS_MEMORY_POSITION_AND_SIZE, start)) << "nothing stored yet";
  dlgWritePlacement(4228, POS_MEMORY_POSITION_AND_SIZE, {50, 60, 550, 460});
  EXPECT_EQ(dlgReadPlacement(4228, POS_MEMORY_POSITION_AND_SIZE, start), (KitRect{50, 60, 550, 460}));
  EXPECT_EQ(dlgReadPlacement(4228, POS_MEMORY_POSITION, start), (KitRect{50, 60, 350, 260}));
  EXPECT_FALSE(dlgReadPlacement(4228, POS_MEMORY_NONE, start));
  EXPECT_FALSE(dlgReadPlacement(4229, POS_MEMORY_POSITION_AND_SIZE, start)) << "another key";

  dlgWritePlacement(77, POS_MEMORY_POSITION, {10, 20, 110, 120});
  EXPECT_EQ(ouGetProfileString("DlgPos", "xSize77", "none"), "none") << "position mode writes no size";
  dlgWritePlacement(-1, POS_MEMORY_POSITION_AND_SIZE, {10, 20, 110, 120});
  dlgWritePlacement(0, POS_MEMORY_POSITION_AND_SIZE, {10, 20, 110, 120});
  EXPECT_EQ(ouGetProfileString("DlgPos", "xPos-1", "none"), "none");
  EXPECT_EQ(ouGetProfileString("DlgPos", "xPos0", "none"), "none");
  dlgWritePlacement(5, POS_MEMORY_POSITION, {0, 0, 100, 100});
  EXPECT_FALSE(dlgReadPlacement(5, POS_MEMORY_POSITION, start)) << "(0, 0) counts as no position";
}

TEST(DialogPlacementTest, KeepOnDesktop) {
  const std::vector<KitRect> monitors{{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};
  EXPECT_EQ(dlgKeepOnDesktop({3000, 900, 3400, 1200}, monitors), (KitRect{2800, 780, 3200, 1080}));
  EXPECT_EQ(dlgKeepOnDesktop({-50, -10, 350, 290}, monitors), (KitRect{0, 0, 400, 300}));
  EXPECT_EQ(dlgKeepOnDesktop({100, 100, 4000, 1300}, monitors), (KitRect{0, 0, 3900, 1200}))
      << "a window larger than the desktop keeps its top-left corner on it";
}

TEST_F(ProfileTest, UnitsSettingsExchange) {
  const std::string path = (dir / "settings.txt").string();
  ASSERT_TRUE(gnSelectUnits(UNITS_LENGTH, 2));
  ASSERT_TRUE(gnSelectUnits(UNITS_CONCENTRATION, 4));
  ASSERT_TRUE(stOpenTextExport(path));
  gnExchangeUnitsSettings(1);
  stCloseSettings();

  gnExchangeUnitsSettings(2);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_LENGTH), 0) << "mode 2 resets";
  ASSERT_TRUE(stReadSettingsFile(path));
  const SettingsEntry* entry = stFindValue("Units", "Concentration Units");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->value, "ppt");
  gnExchangeUnitsSettings(0);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_LENGTH), 2);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_CONCENTRATION), 4);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_TIME), 1);
}

TEST(FileDialogRulesTest, FilterParsingAndExtensions) {
  const std::string filter("Text files (*.txt)\0*.txt;*.dat\0All files (*.*)\0*.*\0\0", 52);
  const auto types = parseFileFilter(filter);
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[0].patterns, "*.txt;*.dat");
  EXPECT_EQ(types[1].description, "All files (*.*)");
  EXPECT_EQ(qtNameFilter(types[0]), "Text files (*.txt *.dat)");
  EXPECT_EQ(parseFileFilter("Shapes|*.shp|All|*.*").size(), 2u);
  EXPECT_EQ(filterExtension("*.txt;*.dat"), "txt");
  EXPECT_EQ(filterExtension("*.*"), "");
  EXPECT_EQ(saveDefaultExtension("*.h5*"), "");
  EXPECT_EQ(saveDefaultExtension("*.zpj"), "zpj");
}

TEST(FileDialogRulesTest, SaveNameFollowsTheType) {
  EXPECT_EQ(fixSaveFileName("model.txt", "dat", "*.dat"), "model.dat");
  EXPECT_EQ(fixSaveFileName("\"model\"", "dat", "*.dat"), "model.dat");
  EXPECT_EQ(fixSaveFileName("'run.1.txt'", "dat", "*.dat"), "run.1.dat");
  EXPECT_EQ(fixSaveFileName("", "dat", "*.dat"), "");
}

TEST(FileDialogRulesTest, ChosenFilesSplitIntoFolderAndNames) {
  auto one = splitChosenFiles({"/home/u/models/a.zpj"});
  EXPECT_EQ(one.folder, "/home/u/models/");
  EXPECT_EQ(one.names, std::vector<std::string>{"a.zpj"});
  auto two = splitChosenFiles({"/home/u/models/a.zpj", "/home/u/models/b.zpj"});
  EXPECT_EQ(two.folder, "/home/u/models");
  EXPECT_EQ(two.names, (std::vector<std::string>{"a.zpj", "b.zpj"}));
  EXPECT_TRUE(splitChosenFiles({}).names.empty());
}

}  // namespace
