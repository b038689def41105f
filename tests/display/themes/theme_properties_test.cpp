/*
 * Tests the rules behind the theme properties dialog without opening it: plain functions change
 * the flag arrays, the object names and the theme name, and the tests compare the results. Modules
 * are addressed by index, and a table of present modules limits which flags may be on.
 */
#include <gtest/gtest.h>

#include "display/themes/DisplayThemeProperties.h"

namespace {

ThemeModulesPresent tinsAndMapOnly() {
  ThemeModulesPresent present{};
  present[0] = present[9] = present[11] = true;
  return present;
}

TEST(ThemeProperties, AllOnSetsOnlyThePresentModulesAndAllOffClearsEverything) {
  EDisplayThemeData data;
  // Fresh data has the flags of modules 0, 9 and 11 on; clearing the missing ones leaves exactly
  // these three.
  dpClearMissingThemeModules(data, tinsAndMapOnly());
  for (int module = 0; module < kThemeModuleFlagCount; ++module)
    EXPECT_EQ(data.moduleFlags[module], module == 0 || module == 9 || module == 11) << module;
  dpSetAllThemeFlags(data, false, tinsAndMapOnly());
  for (unsigned char flag : data.generalFlags) EXPECT_EQ(flag, 0);
  for (unsigned char flag : data.moduleFlags) EXPECT_EQ(flag, 0);
  for (unsigned char flag : data.datasetFlags) EXPECT_EQ(flag, 0);
  // Starts from all flags off, so what is on afterwards was set by this call. Module 3 is not
  // present and stays 0.
  dpSetAllThemeFlags(data, true, tinsAndMapOnly());
  for (unsigned char flag : data.datasetFlags) EXPECT_EQ(flag, 1);
  EXPECT_EQ(data.moduleFlags[0], 1);
  EXPECT_EQ(data.moduleFlags[3], 0);
  EXPECT_EQ(data.moduleFlags[11], 1);
}

TEST(ThemeProperties, ObjectNameEdits) {
  const struct {
    const char* name;
    // A row equal to the number of names is the empty row at the end: row 2 for the two names used
    // here.
    int row;
    const char* text;
    bool added;
    std::vector<std::string> names;
  } cases[] = {
      {"text in the empty row is appended", 2, "Middle", true, {"Top", "base", "Middle"}},
      {"nothing typed in the empty row adds nothing", 2, "", false, {"Top", "base"}},
      {"a name row takes the new text", 1, "Bottom", false, {"Top", "Bottom"}},
      {"an emptied name row keeps its name", 0, "", false, {"Top", "base"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> names{"Top", "base"};
    EXPECT_EQ(dpEditThemeObjectName(names, c.row, c.text), c.added) << c.name;
    EXPECT_EQ(names, c.names) << c.name;
  }
}

TEST(ThemeProperties, DeleteNeedsASelectionEndingOnANameRow) {
  std::vector<std::string> names{"a", "b", "c"};
  // Both rows are inclusive. With three names, 2 to 3 ends on the empty row and deletes nothing,
  // not even "c"; 0 to 1 removes "a" and "b".
  EXPECT_FALSE(dpDeleteThemeObjectNames(names, 2, 3)) << "the empty row ends the selection";
  EXPECT_EQ(names.size(), 3u);
  EXPECT_TRUE(dpDeleteThemeObjectNames(names, 0, 1));
  EXPECT_EQ(names, std::vector<std::string>{"c"});
}

TEST(ThemeProperties, NameRules) {
  std::string name = "Plan/view?";
  // The result tells whether the name was changed: true when "/" and "?" are taken out, false on
  // the second call, which finds nothing to remove.
  EXPECT_TRUE(dpCleanThemeName(name));
  EXPECT_EQ(name, "Planview");
  EXPECT_FALSE(dpCleanThemeName(name));
  // An empty result means the name is accepted; otherwise the text is the message for the user.
  EXPECT_EQ(dpCheckThemeName(""), "You must give the Display Theme a name");
  EXPECT_EQ(dpCheckThemeName("Plan"), "");
  EXPECT_EQ(dpThemeContourFlagOfModule(3), kTheme2dMeshContours);
  EXPECT_EQ(dpThemeContourFlagOfModule(1), -1) << "boreholes have no contours";
}

}  // namespace
