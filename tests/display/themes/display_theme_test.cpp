/*
 * Checks display themes from creation to deletion: a theme captures the display into its own file,
 * and Apply later reads back the categories its flags choose. The usual pattern is to set options,
 * capture, change the options and apply, so that a restored value differs from an untouched one.
 * Other tests cover naming and duplicating, unreadable files, renaming, applying by object name
 * and the properties dialog.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/view/ViewRecord.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/ColorRampSettings.h"
#include "display/GisDisplayOptions.h"
#include "display/VectorOptions.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/themes/DisplayTheme.h"
#include "display/themes/DisplayThemeTreeItem.h"
#include "display/themes/ThemeFixture.h"
#include "gis/export/GisExportSettings.h"

namespace {

namespace fs = std::filesystem;

// Gives every stored contour slot an interval of its own: base + slot.
void setSlotIntervals(double base) {
  // With base 100 the slots hold 100 to 108, so a value read back tells both which capture and
  // which slot it came from.
  for (int slot = 0; slot < 9; ++slot) cnGetContourOptions(slot).interval = base + slot;
}

TEST_F(ThemeTest, NewThemesAreNumberedAndADuplicateTakesTheNextNumber) {
  EXPECT_EQ(capturedTheme()->GetName(), "Display (1)");
  EDisplayTheme* second = capturedTheme();
  EXPECT_EQ(second->GetName(), "Display (2)");
  EDisplayTheme* copy = EDisplayTheme::Duplicate(*second, ptGetParentItem(second->GetTreeItem()));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetName(), "Display (3)");
  EXPECT_NE(copy->GetGuid(), second->GetGuid());
  // The copy needs a file of its own, because deleting a theme removes its file.
  EXPECT_NE(copy->GetFile(), second->GetFile());
  EXPECT_EQ(dpGetDisplayThemes().size(), 3u);
}

TEST_F(ThemeTest, TheMeshContourFlagAloneReloadsSlotsOneSixAndSevenOnly) {
  setSlotIntervals(100);
  paGetColorRampSettings().minHue = 120;
  EDisplayTheme* theme = capturedTheme();
  setSlotIntervals(500);
  paGetColorRampSettings().minHue = 60;
  // The capture above was made with the flags a new theme starts with; the flags set now decide
  // only what Apply reads back.
  theme->GetData() = nothingChosen();
  theme->GetData().datasetFlags[kTheme2dMeshContours] = 1;

  ASSERT_TRUE(theme->Apply());
  for (int slot = 0; slot < 9; ++slot) {
    const bool restored = slot == 1 || slot == 6 || slot == 7;
    // Slot 6 returns to 106, while slot 2 stays at 502.
    EXPECT_EQ(cnGetContourOptions(slot).interval, (restored ? 100 : 500) + slot) << "slot " << slot;
  }
  // The color ramp was captured at 120 but its flag is off, so the later 60 stays.
  EXPECT_EQ(paGetColorRampSettings().minHue, 60);
}

TEST_F(ThemeTest, ViewAndZMagnificationFlagsRestoreTheirPartsOfTheView) {
  maSetViewAngles(30, 40);
  maSetZMagnification(2.0);
  EDisplayTheme* theme = capturedTheme();
  const struct {
    const char* name;
    int flag;
    double bearing;
    double zMagnification;
  } cases[] = {
      {"view alone keeps the z magnification", kThemeView, 30, 5.0},
      {"z magnification alone keeps the view", kThemeZMagnification, 70, 2.0},
  };
  for (const auto& c : cases) {
    // Both parts are moved away from the captured 30 and 2.0 before each case, so the part whose
    // flag is off must still show 70 or 5.0.
    maSetViewAngles(70, 40);
    maSetZMagnification(5.0);
    theme->GetData() = nothingChosen();
    theme->GetData().generalFlags[c.flag] = 1;
    ASSERT_TRUE(theme->Apply()) << c.name;
    EXPECT_DOUBLE_EQ(maGetView().bearing[kCurrentView], c.bearing) << c.name;
    EXPECT_DOUBLE_EQ(maGetZMagnification(), c.zMagnification) << c.name;
  }
}

TEST_F(ThemeTest, AllFlagsRestoreEveryCapturedCategory) {
  arGetVectorOptions().length = 7.5;
  paGetColorRampSettings().method = kRampIntensity;
  cnGetContourOptions(0).interval = 3.0;
  maSetZMagnification(4.0);
  EDisplayTheme* theme = capturedTheme();
  arGetVectorOptions().length = 1.0;
  paGetColorRampSettings().method = kRampHue;
  cnGetContourOptions(0).interval = 9.0;
  maSetZMagnification(1.0);

  // The flags are left as a new theme has them, which is enough to restore all the categories
  // checked here.
  ASSERT_TRUE(theme->Apply());
  EXPECT_EQ(arGetVectorOptions().length, 7.5);
  EXPECT_EQ(paGetColorRampSettings().method, kRampIntensity);
  EXPECT_EQ(cnGetContourOptions(0).interval, 3.0);
  EXPECT_DOUBLE_EQ(maGetZMagnification(), 4.0);
}

// The GIS choice restores the field format of the shapefile exports ("GIS") with the GIS display
// options; a theme that leaves it off leaves both alone.
TEST_F(ThemeTest, TheGisFlagRestoresTheExportFieldFormatWithTheGisDisplay) {
  giExportSettings() = {20, 5};
  dpGetGisDisplayOptions().selection.red = 10;
  EDisplayTheme* theme = capturedTheme();
  const struct {
    const char* name;
    bool gis;
    int width, decimals, red;
  } cases[] = {{"GIS off", false, 12, 1, 200}, {"GIS on", true, 20, 5, 10}};
  for (const auto& c : cases) {
    // Each case starts from values that differ from the captured 20, 5 and 10, so nothing carries
    // over from the case before.
    giExportSettings() = {12, 1};
    dpGetGisDisplayOptions().selection.red = 200;
    theme->GetData() = nothingChosen();
    // Entry 10 of the module flags is the GIS choice.
    theme->GetData().moduleFlags[10] = c.gis;
    ASSERT_TRUE(theme->Apply()) << c.name;
    EXPECT_EQ(giExportSettings().numberWidth, c.width) << c.name;
    EXPECT_EQ(giExportSettings().numberDecimals, c.decimals) << c.name;
    EXPECT_EQ(dpGetGisDisplayOptions().selection.red, c.red) << c.name;
  }
}

// Regression: a theme whose stored settings could not be read used to reload its categories from
// whatever the settings table held; now the failure is told and nothing changes.
TEST_F(ThemeTest, AThemeThatCannotBeReadIsReportedAndAppliesNothing) {
  cnGetContourOptions(0).interval = 3.0;
  EDisplayTheme* lostFile = capturedTheme();
  // The theme still holds the path, but there is nothing left to read there.
  fs::remove(lostFile->GetFile());
  // A file that holds no group of this theme.
  EDisplayTheme* noGroup =
      EDisplayTheme::CreateTreeItem(std::make_unique<EDisplayTheme>("Other", capturedTheme()->GetFile(), Guid{}), nullptr);
  // The interval now differs from the captured 3.0, so a partial reload by either theme would
  // show.
  cnGetContourOptions(0).interval = 9.0;
  for (EDisplayTheme* theme : {lostFile, noGroup}) {
    const int errors = errorCount();
    EXPECT_FALSE(theme->Apply()) << theme->GetName();
    // One box per failed Apply; the count is taken anew for each theme because the first one has
    // already raised it.
    EXPECT_EQ(errorCount(), errors + 1) << theme->GetName();
    EXPECT_EQ(cnGetContourOptions(0).interval, 9.0) << theme->GetName();
  }
}

// Regression: the group is named after the theme, and a renamed theme used to look for its
// settings under the new name until it was captured again.
TEST_F(ThemeTest, ARenamedThemeStillApplies) {
  cnGetContourOptions(0).interval = 3.0;
  EDisplayTheme* theme = capturedTheme();
  // The rename goes through the explorer item, and the theme's own name has to follow.
  ASSERT_TRUE(ptRenameItem(theme->GetTreeItem(), "Renamed"));
  EXPECT_EQ(theme->GetName(), "Renamed");
  cnGetContourOptions(0).interval = 9.0;
  EXPECT_TRUE(theme->Apply());
  EXPECT_EQ(cnGetContourOptions(0).interval, 3.0);
}

TEST_F(ThemeTest, AFailedReadKeepsTheChoiceInMemory) {
  EDisplayTheme* theme = capturedTheme();
  fs::remove(theme->GetFile());
  // Set after the capture, so this value exists in memory only and a failed read that reset the
  // choice would lose it.
  theme->GetData().autoUpdate = true;
  std::vector<std::string> names{"kept"}, values{"kept"};
  EXPECT_FALSE(theme->ReadFromFile(&names, &values, -1));
  EXPECT_TRUE(theme->GetData().autoUpdate);
  // The output lists were filled beforehand to show that a failed read leaves them as they were.
  EXPECT_EQ(names, std::vector<std::string>{"kept"});
  EXPECT_EQ(errorCount(), 1);
}

TEST_F(ThemeTest, ThemesBoundToAnObjectNameApplyOnSelectionIgnoringCase) {
  cnGetContourOptions(0).interval = 3.0;
  EDisplayTheme* theme = capturedTheme();
  theme->GetData().objectNames = {"Top", "base"};
  const struct {
    bool autoUpdate;
    const char* selected;
    // "TOP" and "Base" match despite their case and bring back 3.0. "middle" is not bound to the
    // theme, and with autoUpdate off even an exact "Top" applies nothing, so both keep 9.0.
    double interval;
  } cases[] = {{true, "TOP", 3.0}, {true, "Base", 3.0}, {true, "middle", 9.0}, {false, "Top", 9.0}};
  for (const auto& c : cases) {
    cnGetContourOptions(0).interval = 9.0;
    theme->GetData().autoUpdate = c.autoUpdate;
    dpApplyDisplayThemesForName(c.selected);
    EXPECT_EQ(cnGetContourOptions(0).interval, c.interval) << c.selected << " auto " << c.autoUpdate;
  }
}

TEST_F(ThemeTest, NewThemeRunsThePropertiesAndCapturesOnlyOnOk) {
  dialogAnswersOk = false;
  EXPECT_EQ(dpNewDisplayTheme(), nullptr);
  // After Cancel not even the root folder for themes is left in the explorer.
  EXPECT_EQ(ptGetRootItem(SLOT_DISPLAY_THEMES), nullptr);

  dialogAnswersOk = true;
  dialogName = "Plan view";
  dialogChoice.autoUpdate = true;
  EDisplayTheme* theme = dpNewDisplayTheme();
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->GetName(), "Plan view");
  EXPECT_EQ(theme->GetTreeItem()->GetName(), "Plan view");
  EXPECT_TRUE(theme->GetData().autoUpdate);
  EXPECT_TRUE(fs::exists(theme->GetFile()));
  EXPECT_EQ(ptGetParentItem(theme->GetTreeItem()), ptGetRootItem(SLOT_DISPLAY_THEMES));
  // The cancelled run counts as well.
  EXPECT_EQ(dialogRuns, 2);
}

TEST_F(ThemeTest, DeletingAThemeDeletesItsOwnFile) {
  EDisplayTheme* theme = capturedTheme();
  // The path is copied because the theme, and the string it holds, are gone after the deletion.
  const std::string file = theme->GetFile();
  ASSERT_TRUE(fs::exists(file));
  ETreeItem* item = theme->GetTreeItem();
  ptDeleteItemAndObject(item, true);
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
