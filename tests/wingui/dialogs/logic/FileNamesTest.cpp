/*
 * Checks what the open and save calls do with their buffers, and the list of dropped files, with
 * no dialog on screen. ScriptedAsker takes the dialog's place: a call packs its arguments into a
 * request, the asker records it and either cancels or gives a folder and names, and the call
 * writes those back to the path and list buffers. The dropped-file tests need no asker; they use a
 * shared store that keeps the latest drop until it is taken.
 */
#include <gtest/gtest.h>

#include "wingui/dialogs/DroppedFiles.h"
#include "wingui/dialogs/FileNames.h"

namespace {

// Answers as the test says and records what it was asked.
class ScriptedAsker final : public FileNameAsker {
 public:
  bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override {
    asked = request;
    ++calls;
    if (!confirm) return false;
    folder = answerFolder;
    names = answerNames;
    return true;
  }
  bool confirm = true;
  std::string answerFolder;
  std::vector<std::string> answerNames;
  FileNameRequest asked;
  int calls = 0;
};

class FileNamesTest : public ::testing::Test {
 protected:
  // The asker belongs to the fixture, so the pointer is cleared again before the fixture goes
  // away.
  void SetUp() override { setFileNameAsker(&asker); }
  void TearDown() override { setFileNameAsker(nullptr); }
  ScriptedAsker asker;
};

TEST_F(FileNamesTest, ChosenNamesFillTheBuffersQuotedOnlyForAMultipleOpen) {
  struct Case {
    bool open;
    bool multiple;
    std::vector<std::string> names;
    std::string list;
  };
  const Case cases[] = {
      {true, true, {"a.txt", "b.txt"}, "\"a.txt\" \"b.txt\""},
      {true, true, {"only.txt"}, "\"only.txt\""},
      {true, false, {"one.txt"}, "one.txt"},
      {false, false, {"out.dat"}, "out.dat"},
      {false, true, {"x.dat", "y.dat"}, "x.daty.dat"},
  };
  for (const Case& c : cases) {
    asker.answerFolder = "/data/";
    asker.answerNames = c.names;
    // Both buffers start with text that differs from the answer, so a match shows that it was
    // replaced and not added to.
    std::string path = "/start/";
    std::string list = "old name";
    const int result = c.open ? ouGetOpenFileName("Open", path, list, "", 0, "", c.multiple, false)
                              : ouGetSaveFileName("Save", path, list, "", 0, "", c.multiple, true);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(path, "/data/");
    EXPECT_EQ(list, c.list) << "open " << c.open << " multiple " << c.multiple;
  }
}

TEST_F(FileNamesTest, RequestCarriesEveryArgumentAndTheOpenFlag) {
  // 13 + 6 characters for the two strings with their NULs and one closing NUL make 20. The whole
  // text has to arrive, not just the part before the first NUL.
  const std::string filter("Text (*.txt)\0*.txt\0\0", 20);
  std::string path = "/in/";
  std::string list = "start.txt";
  // The filter lists a single type, yet index 2 reaches the asker as given: the call passes it on
  // without checking it against the filter.
  ouGetSaveFileName("Save", path, list, filter, 2, "txt", false, true);
  EXPECT_FALSE(asker.asked.open);
  EXPECT_EQ(asker.asked.title, "Save");
  EXPECT_EQ(asker.asked.path, "/in/");
  EXPECT_EQ(asker.asked.initialName, "start.txt");
  EXPECT_EQ(asker.asked.filter, filter);
  EXPECT_EQ(asker.asked.filterIndex, 2);
  EXPECT_EQ(asker.asked.defaultExtension, "txt");
  EXPECT_FALSE(asker.asked.multiple);
  EXPECT_TRUE(asker.asked.overwritePrompt);

  list.clear();
  // The flags are the reverse of those in the save call above, so a field left over from that
  // request would fail the checks.
  ouGetOpenFileName("Open", path, list, filter, 0, "", true, false);
  EXPECT_TRUE(asker.asked.open);
  EXPECT_TRUE(asker.asked.multiple);
  EXPECT_FALSE(asker.asked.overwritePrompt);
  EXPECT_EQ(asker.asked.initialName, "") << "an empty list gives no starting name";
}

TEST_F(FileNamesTest, CancelLeavesBothBuffersAlone) {
  asker.confirm = false;
  std::string path = "/keep/";
  std::string list = "keep.txt";
  EXPECT_EQ(ouGetOpenFileName("Open", path, list, "", 0, "", false, false), 0);
  EXPECT_EQ(ouGetSaveFileName("Save", path, list, "", 0, "", false, true), 0);
  EXPECT_EQ(path, "/keep/");
  EXPECT_EQ(list, "keep.txt");
}

TEST_F(FileNamesTest, WithoutAnAskerEveryDialogIsCancelled) {
  setFileNameAsker(nullptr);
  std::string path = "/keep/";
  std::string list;
  EXPECT_EQ(ouGetOpenFileName("Open", path, list, "", 0, "", false, false), 0);
  // No calls on the fixture's asker shows that the cancel came from having none installed.
  EXPECT_EQ(asker.calls, 0);
  EXPECT_EQ(path, "/keep/");
}

TEST(DroppedFilesTest, TakingTwiceGivesTheNamesOnceThenAnEmptyList) {
  const std::vector<std::string> dropped{"/a/one.h5", "/b/two.grd"};
  EXPECT_EQ(wnDropFiles(1, -1, &dropped), 1);
  EXPECT_TRUE(wnHasDroppedFiles());
  std::vector<std::string> list{"stale"};
  // The result is 0 with names and without, so it does not tell whether there was anything to
  // take; the list or wnHasDroppedFiles does.
  EXPECT_EQ(wnTakeDroppedFiles(list), 0);
  EXPECT_EQ(list, (std::vector<std::string>{"/a/one.h5", "/b/two.grd"}));
  EXPECT_FALSE(wnHasDroppedFiles());
  EXPECT_EQ(wnTakeDroppedFiles(list), 0);
  EXPECT_TRUE(list.empty()) << "the list's old contents are replaced, not kept";
}

TEST(DroppedFilesTest, ANewDropReplacesNamesNotYetTakenAndLongNamesStayWhole) {
  const std::vector<std::string> old{"/old.txt"};
  // This drop is never taken, so the list must end up with one name and not two.
  wnDropFiles(1, -1, &old);
  const std::string longName = "/" + std::string(400, 'x') + ".dat";
  const std::vector<std::string> now{longName};
  wnDropFiles(1, -1, &now);
  std::vector<std::string> list;
  wnTakeDroppedFiles(list);
  EXPECT_EQ(list, std::vector<std::string>{longName});
}

}  // namespace
