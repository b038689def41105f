// File > New on a modified project: the answer to the save question and the outcome of the save decide
// whether the project is replaced.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>

#include "app/shell/NewProject.h"
#include "app/shell/StartupSwitches.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectFileFlags.h"
#include "core/project/ProjectState.h"
#include "platform/RecordingUserInterface.h"
#include "support/SilentProgressBar.h"

namespace {

class NewProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    daResetProjectState();
    daResetDeletions();
    daRegisterDeletion(DeletionStep::Tins, [this](int) { ++deletions; });
  }
  void TearDown() override {
    daSetProjectSaver(nullptr);
    daResetDeletions();
    daResetProjectState();
  }

  RecordingUserInterface ui;
  int deletions = 0;
};

TEST_F(NewProjectTest, TheSaveQuestionAndTheSaveDecideWhetherTheProjectIsReplaced) {
  struct newcase {
    const char* what;
    int answer;
    bool saveWrites;
    bool projectWritten;  // false: the save wrote another kind of file (Save As to an image, say)
    std::optional<bool> saveAsked;  // the Save As flag of the save; none when no save is made
    bool replaced;
  };
  const newcase cases[] = {
      {"Yes, saved", IDYES, true, true, false, true},
      {"Yes, save cancelled", IDYES, false, false, false, false},
      {"Yes, saved as another kind of file", IDYES, true, false, false, false},
      {"No", IDNO, true, true, std::nullopt, true},
      {"Cancel", IDCANCEL, true, true, std::nullopt, false},
  };
  for (const newcase& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<bool> saveAs;
    daSetProjectSaver([&](bool as) {
      saveAs = as;
      if (c.projectWritten) setProjectModifiedFlags(PM_ALL, 0);
      return c.saveWrites;
    });
    deletions = 0;
    daSetProjectPath("/data/site/wells.kvj");
    daSetProjectLoaded(true);
    setProjectModifiedFlags(PM_DATA, 1);
    ui.queueAnswer(c.answer);

    NewProject(true, false);

    EXPECT_EQ(saveAs, c.saveAsked) << "a named project is saved to its own file, without Save As";
    EXPECT_EQ(deletions, c.replaced ? 1 : 0);
    EXPECT_EQ(daGetProjectFileName() == "wells.kvj", !c.replaced) << daGetProjectFileName();
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, !c.replaced) << "a kept project stays modified";
  }
}

// A read that stopped inside its progress display (here two nested ones) leaves none up after New.
TEST_F(NewProjectTest, NoProgressDisplayIsLeftOpen) {
  SilentProgressBar bar;
  utSetProgressWindow(&bar);
  ASSERT_TRUE(utShowProgress(0.0, "Reading", 0));
  ASSERT_TRUE(utShowProgress(0.5, "Reading", 0));

  NewProject(false, false);

  EXPECT_FALSE(utShowProgress(1.0, "", 2)) << "a display is still open";
  EXPECT_FALSE(utShowProgress(0.7, "", 1));
  utResetProgress();
  utSetProgressWindow(nullptr);
}

// A start-up template may be a project file of its own ("-template site.kvj"); read as a project it
// gives the project its path and file. The new project is still untitled: no Save writes it unasked.
TEST_F(NewProjectTest, AProjectFileAsTemplateLeavesTheNewProjectWithoutAFile) {
  const std::string templatePath = ::testing::TempDir() + "new_project_site_template.kvj";
  std::ofstream(templatePath) << "KVX\n";
  const std::string savedTemplate = startupSwitches().templatePath;
  startupSwitches().templatePath = templatePath;
  int reads = 0;
  daSetFileOpener([&](const std::string& path) {
    ++reads;
    daSetProjectPath(path);
    daSetProjectHasFile(true);
    daSetProjectLoaded(true);
    return true;
  });

  NewProject(false, true);

  EXPECT_EQ(reads, 1) << "the template is read";
  EXPECT_EQ(daGetProjectFileName(), "untitled.kvj");
  EXPECT_FALSE(daIsProjectLoaded()) << "the next Save would write without asking";
  EXPECT_FALSE(daGetProjectHasFile()) << "a later save or import would count the template as the project's file";
  daSetFileOpener(nullptr);
  daSetProjectHasFile(false);
  startupSwitches().templatePath = savedTemplate;
  std::remove(templatePath.c_str());
}

}  // namespace
