/*
 * Exercises the recent-file list through its public calls: order and duplicates, lookup by menu
 * command, the round trip through the profile, removal of unreadable files, and the shortening of
 * long paths. The fixture points the global profile at an ini file in its own folder, so what
 * WriteList stores is what a second list reads back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/commands/RecentFileList.h"
#include "platform/Profile.h"
#include "platform/process/FakeProgram.h"

namespace {

class RecentFileListTest : public ::testing::Test {
 protected:
  void SetUp() override { ouSetProfileFile(dir.folder() + "profile.ini"); }
  void TearDown() override { ouSetProfileFile(""); }
  std::string makeFile(const std::string& name) {
    const std::string path = dir.folder() + name;
    std::ofstream(path) << "x";
    return path;
  }

  FakeProgramFolder dir;
};

TEST_F(RecentFileListTest, KeepsTheFiveMostRecentFirstAndSurvivesTheProfile) {
  CRecentFileList list;
  // Six names go in and a, the oldest, drops out, leaving f e d c b; adding d again gives d f e c
  // b.
  for (const char* name : {"a.kvj", "b.kvj", "c.kvj", "d.kvj", "e.kvj", "f.kvj"}) list.Add(dir.folder() + name);
  // Adding a listed file again moves it up instead of listing it twice.
  list.Add(dir.folder() + "d.kvj");
  const std::vector<std::string> expected{dir.folder() + "d.kvj", dir.folder() + "f.kvj", dir.folder() + "e.kvj",
                                          dir.folder() + "c.kvj", dir.folder() + "b.kvj"};
  EXPECT_EQ(list.nonEmptyEntries(), expected);
  EXPECT_EQ(list.entries().size(), static_cast<size_t>(kRecentFileSlots));
  EXPECT_EQ(list.entryOfCommand(kFirstRecentFileCommand + 1), dir.folder() + "f.kvj");
  // One past either end of the five entries gives an empty string.
  EXPECT_EQ(list.entryOfCommand(kFirstRecentFileCommand + 5), "");
  EXPECT_EQ(list.entryOfCommand(kFirstRecentFileCommand - 1), "");

  list.WriteList();
  CRecentFileList reread;
  reread.ReadList();
  EXPECT_EQ(reread.nonEmptyEntries(), expected);
  EXPECT_EQ(ouGetProfileString("Recent", "File1", ""), dir.folder() + "d.kvj");
}

TEST_F(RecentFileListTest, RelativePathsAreListedAsFullPaths) {
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.folder());
  CRecentFileList list;
  list.Add("sub/../model.kvj");
  // The current folder belongs to the whole process, so it is put back; the entry still names dir,
  // which shows that Add completed the path.
  std::filesystem::current_path(before);
  EXPECT_EQ(list.nonEmptyEntries(), std::vector<std::string>{dir.folder() + "model.kvj"});
}

TEST_F(RecentFileListTest, UnreadableEntriesAreDroppedAndTheGapsClosed) {
  CRecentFileList list;
  const std::string kept = makeFile("kept.kvj");
  const std::string deleted = makeFile("deleted.kvj");
  // A folder exists under this name, so existence alone does not count as readable.
  std::filesystem::create_directory(dir.folder() + "folder.kvj");
  list.Add(kept);
  list.Add(deleted);
  list.Add(dir.folder() + "folder.kvj");
  const std::string last = makeFile("last.kvj");
  list.Add(last);
  std::filesystem::remove(deleted);
  list.RemoveUnreadable();
  EXPECT_EQ(list.nonEmptyEntries(), (std::vector<std::string>{last, kept}));
  // kept moved up from slot 3 to slot 1, right behind last.
  EXPECT_EQ(list.entries()[1], kept);
}

TEST(AbbreviatePathTest, ShortensFromTheFrontButKeepsTheNameWhole) {
  struct Case {
    const char* path;
    const char* shown;
  };
  // With a limit of 32, the third path loses site/ because keeping it would make 33 characters;
  // the last name is itself 33 long and still stays whole.
  const Case cases[] = {
      {"/home/user/a.kvj", "/home/user/a.kvj"},
      {"/home/user/projects/site/model/run.kvj", "/home/.../site/model/run.kvj"},
      {"/home/user/projects/site/modelling2/run.kvj", "/home/.../modelling2/run.kvj"},
      {"/home/user/a_very_long_project_name_here.kvj", "a_very_long_project_name_here.kvj"},
  };
  for (const Case& c : cases) EXPECT_EQ(cmAbbreviatePath(c.path, 32), c.shown) << c.path;
}

}  // namespace
