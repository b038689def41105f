/*
 * Checks that display themes survive being written to an HDF5 project file and read back. The
 * fixture writes the explorer's themes to a file, empties the explorer and reads the file again,
 * so what a test then finds came from disk. Most tests judge a theme by its effect: they set the
 * contour interval of slot 0 to a value the theme does not hold, apply the theme and look at the
 * interval. Others write the template lists by hand, to give the reader lists that disagree or the
 * writer a file in which a name is already taken.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/themes/DisplayTheme.h"
#include "display/themes/DisplayThemeFile.h"
#include "display/themes/DisplayThemeProject.h"
#include "display/themes/ThemeFixture.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"

namespace {

namespace fs = std::filesystem;

// Opens in binary mode so that the bytes come back unconverted and two snapshots can be compared
// exactly. A file that cannot be opened gives an empty string.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ThemeProjectTest : public ThemeTest {
 protected:
  // Saves the explorer's themes into a new project file, empties the explorer and reads them back.
  void saveAndReopen() {
    hid_t file = -1;
    zqCreateFile(project, &file, true);
    daiWriteHdf5DisplayTemplates(file, -1);
    zqCloseFile(file);
    // The explorer must be empty before the read, or the captured themes would stand beside the
    // ones read and a test expecting two would find four.
    ptDeleteAllRoots();
    readProject();
  }
  void readProject() {
    hid_t file = -1;
    // A failed assertion here leaves readProject alone, not the test that called it, so the test
    // goes on to its own checks with whatever the explorer holds.
    ASSERT_GE(zqOpenFile(project, &file, true), 0);
    daiReadHdf5DisplayTemplates(file, project);
    zqCloseFile(file);
  }

  // Used by both helpers at the time of the call, so a test may assign another path first, as the
  // extension test does.
  std::string project = dir.folder() + "model.kvj";
};

TEST_F(ThemeProjectTest, SavedThemesComeBackWithNamesIdentifiersChoicesAndSettings) {
  // A capture takes the interval in force at that moment: "Plan" holds 3, and "Oblique", captured
  // after the change further down, holds 5.
  cnGetContourOptions(0).interval = 3.0;
  EDisplayTheme* first = capturedTheme("Plan");
  first->GetData().objectNames = {"Top", "base"};
  first->GetData().autoUpdate = true;
  // Edited after the capture: the save keeps the edit, not the flags the capture stored.
  first->GetData().datasetFlags[kThemeColorRamp] = 0;
  cnGetContourOptions(0).interval = 5.0;
  EDisplayTheme* second = capturedTheme("Oblique");
  // Copied by value before the explorer is emptied; the pointers from before the save are not
  // followed afterwards.
  const Guid firstGuid = first->GetGuid();

  saveAndReopen();
  const std::vector<EDisplayTheme*> themes = dpGetDisplayThemes();
  ASSERT_EQ(themes.size(), 2u);
  EXPECT_EQ(themes[0]->GetName(), "Plan");
  EXPECT_EQ(themes[1]->GetName(), "Oblique");
  EXPECT_EQ(themes[0]->GetGuid(), firstGuid);
  // A theme read from a project names that project as its file, which is the path handed to the
  // reader.
  EXPECT_EQ(themes[0]->GetFile(), project);
  EXPECT_EQ(themes[0]->GetData().objectNames, (std::vector<std::string>{"Top", "base"}));
  EXPECT_TRUE(themes[0]->GetData().autoUpdate);
  EXPECT_EQ(themes[0]->GetData().datasetFlags[kThemeColorRamp], 0);
  // The second theme keeps the flag it was captured with, so the edit to the first did not spill
  // over in the save.
  EXPECT_EQ(themes[1]->GetData().datasetFlags[kThemeColorRamp], 1);

  // Neither theme holds 9, so the 3 and the 5 seen below can come from Apply alone.
  cnGetContourOptions(0).interval = 9.0;
  ASSERT_TRUE(themes[0]->Apply());
  EXPECT_EQ(cnGetContourOptions(0).interval, 3.0);
  ASSERT_TRUE(themes[1]->Apply());
  EXPECT_EQ(cnGetContourOptions(0).interval, 5.0);
  (void)second;
}

TEST_F(ThemeProjectTest, ADuplicateAppliesLikeItsSourceBeforeAndAfterASave) {
  cnGetContourOptions(0).interval = 3.0;
  EDisplayTheme* source = capturedTheme();
  EDisplayTheme* copy = EDisplayTheme::Duplicate(*source, nullptr);
  ASSERT_NE(copy, nullptr);
  cnGetContourOptions(0).interval = 9.0;
  ASSERT_TRUE(copy->Apply());
  EXPECT_EQ(cnGetContourOptions(0).interval, 3.0);

  saveAndReopen();
  // Duplicating a theme read from the project reads the project file.
  EDisplayTheme* again = EDisplayTheme::Duplicate(*dpGetDisplayThemes()[1], nullptr);
  ASSERT_NE(again, nullptr);
  // Three themes by now: source and copy as read back, and the new duplicate of the copy. The
  // interval goes back to 9 before each one, or the 3 left by the theme before would hide an Apply
  // that did nothing.
  for (EDisplayTheme* theme : dpGetDisplayThemes()) {
    cnGetContourOptions(0).interval = 9.0;
    ASSERT_TRUE(theme->Apply()) << theme->GetName();
    EXPECT_EQ(cnGetContourOptions(0).interval, 3.0) << theme->GetName();
  }
}

TEST_F(ThemeProjectTest, CapturingAThemeOfTheProjectMovesItToAFileOfItsOwn) {
  capturedTheme();
  saveAndReopen();
  // Taken after the project was closed, to show byte for byte that the update further down writes
  // nothing to it.
  const std::string before = contents(project);
  EDisplayTheme* theme = dpGetDisplayThemes().front();
  cnGetContourOptions(0).interval = 7.0;
  // The theme read from the project now takes the interval 7 and gets a file other than the
  // project; applying it later must give 7, not the value saved earlier.
  theme->UpdateFromDisplay();
  EXPECT_NE(theme->GetFile(), project);
  EXPECT_EQ(contents(project), before);
  cnGetContourOptions(0).interval = 9.0;
  ASSERT_TRUE(theme->Apply());
  EXPECT_EQ(cnGetContourOptions(0).interval, 7.0);
  // Deleting a theme of the project leaves the project file alone.
  ptDeleteAllRoots();
  EXPECT_TRUE(fs::exists(project));
}

// File > New deletes the explorer's themes: one read from a project of any extension once deleted
// the project file with it.
TEST_F(ThemeProjectTest, DeletingThemesReadFromAProjectLeavesTheProjectFile) {
  for (const char* extension : {"kvj", "kvm", "h5", "hdf5", "bgr", "HDF5"}) {
    project = dir.folder() + "model." + extension;
    capturedTheme();
    saveAndReopen();
    // Without a theme read back, the deletion below would prove nothing about the project file.
    ASSERT_EQ(dpGetDisplayThemes().size(), 1u) << extension;
    ptDeleteAllRoots();
    EXPECT_TRUE(fs::exists(project)) << extension;
  }
}

// Two names and a count of 2 stand against a single GUID. The read makes no theme at all, not even
// for the first name, which does have its GUID.
TEST_F(ThemeProjectTest, ListsOfUnequalLengthReadNoThemes) {
  hid_t file = -1;
  zqCreateFile(project, &file, true);
  {
    // The block ends the group handle's life before the file is closed; HDF5 keeps a file open as
    // long as an object in it is open.
    H5Handle templates = dpCreateThemeTemplatesGroup(file);
    const int count = 2;
    zqWriteIntArray(templates.get(), "Num. Templates", 1, &count, -1);
    zqWriteStringList(templates.get(), "Template names", {"One", "Two"});
    zqWriteStringList(templates.get(), "Template GUIDs", {"00000000-0000-0000-0000-000000000001"});
  }
  zqCloseFile(file);
  readProject();
  EXPECT_TRUE(dpGetDisplayThemes().empty());
}

TEST_F(ThemeProjectTest, TwoTemplatesOfOneNameAreBothMade) {
  hid_t file = -1;
  zqCreateFile(project, &file, true);
  {
    H5Handle templates = dpCreateThemeTemplatesGroup(file);
    const int count = 2;
    zqWriteIntArray(templates.get(), "Num. Templates", 1, &count, -1);
    zqWriteStringList(templates.get(), "Template names", {"Same", "Same"});
    zqWriteStringList(templates.get(), "Template GUIDs",
                      {"00000000-0000-0000-0000-000000000001", "00000000-0000-0000-0000-000000000002"});
  }
  zqCloseFile(file);
  readProject();
  const std::vector<EDisplayTheme*> themes = dpGetDisplayThemes();
  ASSERT_EQ(themes.size(), 2u);
  for (const EDisplayTheme* theme : themes) EXPECT_EQ(theme->GetName(), "Same");
  // Equal names are no conflict: the GUIDs tell the two themes apart.
  EXPECT_FALSE(themes[0]->GetGuid() == themes[1]->GetGuid());
}

// Without the GUID list the templates are made with empty GUIDs, as many as the stored count says.
TEST_F(ThemeProjectTest, WithoutGuidsTheStoredCountOfNamesReadsThemes) {
  // Two names are stored in both cases. A count of 2 agrees with them and gives two themes; a
  // count of 3 asks for more names than there are and gives none, rather than the two that exist.
  const struct {
    int count;
    std::size_t themes;
  } cases[] = {{2, 2}, {3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    hid_t file = -1;
    zqCreateFile(project, &file, true);
    {
      H5Handle templates = dpCreateThemeTemplatesGroup(file);
      zqWriteIntArray(templates.get(), "Num. Templates", 1, &c.count, -1);
      zqWriteStringList(templates.get(), "Template names", {"One", "Two"});
    }
    zqCloseFile(file);
    readProject();
    const std::vector<EDisplayTheme*> themes = dpGetDisplayThemes();
    ASSERT_EQ(themes.size(), c.themes);
    for (const EDisplayTheme* theme : themes) EXPECT_EQ(theme->GetGuid(), Guid{}) << theme->GetName();
    // Clears the explorer for the next case, which expects no themes and would otherwise find the
    // two of this one.
    ptDeleteAllRoots();
  }
}

// A list the project file refuses (its name already taken) fails the templates' write, as their
// other writes do; the same name taken beside the lists stops nothing.
TEST_F(ThemeProjectTest, AListNotWrittenFailsTheTemplatesWrite) {
  EDisplayTheme* theme = capturedTheme("Plan");
  theme->GetData().objectNames = {"Top"};
  // Kept in a variable for the whole test because the cases below hold pointers into its
  // characters.
  const std::string themeGroup = theme->GetGroupName();
  const struct {
    const char* group;  // below "Display Templates"; null for that group itself
    const char* list;
  } cases[] = {
      {nullptr, "Template names"}, {nullptr, "Template GUIDs"}, {themeGroup.c_str(), "Object names"},
      {themeGroup.c_str(), "Names"}, {themeGroup.c_str(), "Values"},
  };
  for (const auto& c : cases) {
    // Each list is tried twice: first with the unrelated name "Unused" taken in the same group, as
    // a control, then with the list's own name taken.
    for (const char* taken : {"Unused", c.list}) {
      SCOPED_TRACE(std::string(c.group ? c.group : "") + "/" + taken);
      hid_t file = -1;
      zqCreateFile(project, &file, true);
      {
        H5Handle templates = dpCreateThemeTemplatesGroup(file);
        hid_t group = -1;
        // Without a group name, group stays -1 and the list is put into the templates group
        // itself.
        if (c.group) zqCreateGenericGroup(templates.get(), c.group, &group);
        const H5Handle owner(group, H5Gclose);
        zqWriteStringList(c.group ? group : templates.get(), taken, {"taken"});
      }
      // Comparing pointers is enough here: in the second round taken is the very pointer c.list,
      // in the first it points to "Unused".
      if (taken == c.list)
        EXPECT_THROW(daiWriteHdf5DisplayTemplates(file, -1), ZQFileError);
      else
        EXPECT_NO_THROW(daiWriteHdf5DisplayTemplates(file, -1));
      // Reached after a throw as well, since EXPECT_THROW catches the exception; the next round
      // creates the same path again.
      zqCloseFile(file);
    }
  }
}

TEST_F(ThemeProjectTest, AProjectWithoutThemesWritesNoGroup) {
  hid_t file = -1;
  zqCreateFile(project, &file, true);
  daiWriteHdf5DisplayTemplates(file, -1);
  // An invalid handle is how a missing templates group shows itself to the reader's side.
  EXPECT_FALSE(dpOpenThemeTemplatesGroup(file).valid());
  zqCloseFile(file);
}

}  // namespace
