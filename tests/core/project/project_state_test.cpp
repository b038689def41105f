/*
 * Checks the state kept for the open project: its modified flags, name and window title, the
 * ordered deletion of its data and the lock on its file. Free functions reach this state and it
 * outlives a test, so the fixture resets it on both sides. The title joins the name with the
 * modified and busy marks, so several tests read their result from it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/project/DeleteAllData.h"
#include "core/project/ProjectFileLocks.h"
#include "core/project/ProjectState.h"
#include "platform/BusyState.h"
#include "platform/RecordingUserInterface.h"

namespace {

class ProjectStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    daResetProjectState();
    daResetDeletions();
    ouResetBusy();
  }
  // Registered deletions capture locals of the test body, so they must not stay behind.
  void TearDown() override {
    daResetProjectState();
    daResetDeletions();
  }
  RecordingUserInterface ui;
};

TEST_F(ProjectStateTest, ModifiedFlagsAnswerNoneSomeOrAll) {
  struct Case {
    unsigned set;
    unsigned mask;
    int expected;
  };
  // The answer is 0 for none of the mask's bits, 1 for some and 2 for all. Bits outside the mask
  // do not count: 0x40 against PM_ALL gives 0.
  const Case cases[] = {
      {0, PM_ALL, 0}, {PM_DATA, PM_ALL, 1}, {PM_ALL, PM_ALL, 2}, {PM_MODFLOW | PM_MODPATH, 0xE, 1}, {0x40, PM_ALL, 0},
  };
  for (const Case& c : cases) {
    daResetProjectState();
    setProjectModifiedFlags(c.set, 1);
    EXPECT_EQ(testProjectModifiedFlags(c.mask), c.expected) << std::hex << c.set << " against " << c.mask;
  }
}

TEST_F(ProjectStateTest, TitleMarksModifiedAndBusyAndEveryChangeRefreshesIt) {
  EXPECT_EQ(daWindowTitle(), "") << "before any name, only the marks";
  // Asking for the file name gives the project its name, which the title then shows, so the empty
  // title has to be checked first.
  EXPECT_EQ(daGetProjectFileName(), "untitled.kvj");
  setProjectModifiedFlags(PM_FEMWATER, 1);
  EXPECT_EQ(daWindowTitle(), "untitled.kvj *");
  ouSetBusy(true);
  EXPECT_EQ(daWindowTitle(), "untitled.kvj * ");
  ouSetBusy(false);

  const int before = ui.titleUpdates;
  setProjectModifiedFlags(PM_ADH, 0);
  EXPECT_EQ(ui.titleUpdates, before + 1) << "clearing an unset bit still refreshes the title";
  setProjectModifiedFlags(PM_ALL, 0);
  EXPECT_EQ(daWindowTitle(), "untitled.kvj");
}

TEST_F(ProjectStateTest, NamingTakesTheExtensionOffAndForgetsTheLoadedFlag) {
  // Set first, so that the false checked below must come from the naming.
  daSetProjectLoaded(true);
  daSetProjectPath("/data/site/wells.gpr");
  EXPECT_EQ(daGetProjectFolder(), "/data/site/");
  EXPECT_EQ(daGetProjectFileName(), "wells.kvj");
  EXPECT_EQ(daGetProjectPath(), "/data/site/wells.kvj");
  EXPECT_FALSE(daIsProjectLoaded());
}

TEST_F(ProjectStateTest, DeleteAllDataRunsTheOwnersInOrderThenClearsTheFlags) {
  std::vector<std::string> ran;
  // Registered in the reverse of the expected order, which shows that the steps decide the order
  // and not the registration.
  daRegisterDeletion(DeletionStep::ProjectTree, [&](int) { ran.push_back("tree"); });
  daRegisterDeletion(DeletionStep::Tins, [&](int value) { ran.push_back("tins " + std::to_string(value)); });
  daRegisterDeletion(DeletionStep::Selections, [&](int) {
    ran.push_back("selections");
    EXPECT_TRUE(ouIsBusy()) << "under a wait cursor";
  });
  daSetProjectPath("/p/keep.kvj");
  setProjectModifiedFlags(PM_ALL, 1);
  daDeleteAllData(-1);
  EXPECT_EQ(ran, (std::vector<std::string>{"selections", "tins -1", "tree"}));
  EXPECT_EQ(testProjectModifiedFlags(PM_ALL), 0);
  // The name outlives the deletion; only the modified mark goes.
  EXPECT_EQ(daWindowTitle(), "keep.kvj");
  EXPECT_FALSE(ouIsBusy());
}

TEST_F(ProjectStateTest, ALockedProjectFileCannotBeLockedByAnotherHolder) {
  const std::string path = (std::filesystem::temp_directory_path() / "zelt-lock-test.kvj").string();
  std::ofstream(path) << "x";
  ASSERT_TRUE(daLockProjectFile(path));
  EXPECT_TRUE(daLockProjectFile(path)) << "locking again changes nothing";
  // flock() ties a lock to the open file description, so a second open() counts as another holder
  // even within one process. LOCK_NB makes the attempt fail at once instead of waiting.
  const int other = ::open(path.c_str(), O_RDWR);
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
  daUnlockProjectFiles();
  EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  ::close(other);
  EXPECT_FALSE(daLockProjectFile(path + ".missing"));
  std::filesystem::remove(path);
}

}  // namespace
