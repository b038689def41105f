/*
 * Runs the file and temp-folder helpers against a real directory that the fixture empties before
 * each test. The helpers' messages are recorded: a test queues the answer to a question first and
 * reads the shown text afterwards. Tests of the temp base either set the folder switch or change
 * TEMP and install a question asker, then put back what the whole process shares. The case in
 * which the helper ends the program runs in a child process and reports through stderr.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/RecordingUserInterface.h"
#include "wingui/dialogs/Questions.h"
#include "wingui/os/FileUtilities.h"
#include "wingui/os/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class OsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folder.
    root = fs::temp_directory_path() / ("zelt-os-test-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    // The helpers remember a chosen temp folder between calls, so without this reset a test could
    // start with the folder of the test before it.
    ouResetTempFolder();
  }
  void TearDown() override {
    fs::permissions(root, fs::perms::owner_all);
    fs::remove_all(root);
    ouResetTempFolder();
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (root / name).string();
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be moved or read at once.
    std::ofstream(path) << text;
    return path;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path root;
  RecordingUserInterface ui;
};

TEST_F(OsTest, MoveKeepsOrReplacesTheTargetAndNeverLosesItOnFailure) {
  const std::string from = write("a.txt", "new");
  const std::string to = write("b.txt", "old");
  // With true as the third argument an existing target is kept: nothing moves and the answer is 0.
  // With false the source replaces it and the answer is 1.
  EXPECT_EQ(ouMoveFile(from, to, true), 0);
  EXPECT_EQ(read(from), "new");
  EXPECT_EQ(read(to), "old");

  // Replacing is allowed here but the source is missing, so a helper that deleted the target
  // before trying the move would lose "old".
  EXPECT_EQ(ouMoveFile((root / "missing.txt").string(), to, false), 0) << "a failed move is reported";
  EXPECT_EQ(read(to), "old") << "and leaves the target in place";

  EXPECT_EQ(ouMoveFile(from, to, false), 1);
  EXPECT_FALSE(fs::exists(from));
  EXPECT_EQ(read(to), "new");
}

TEST_F(OsTest, MakeDirectoryTellsCreatedFromExisting) {
  const std::string folder = (root / "sub").string();
  EXPECT_EQ(ouMakeDirectory(folder), 0);
  EXPECT_EQ(ouMakeDirectory(folder), 1);
}

TEST_F(OsTest, CheckFileNamesTheExistingFilesJoinedWithAnd) {
  write("one", "");
  write("three", "");
  // None of the listed files exists, so the answer is 1 without a question and no answer has to be
  // queued.
  EXPECT_EQ(ouCheckFile(root.string(), {"two"}), 1);
  EXPECT_TRUE(ui.messages.empty());
  ui.queueAnswer(IDYES);
  // Only the existing names enter the question, in list order: "two" is left out. Yes gives 1 and
  // No gives 0.
  EXPECT_EQ(ouCheckFile(root.string(), {"one", "two", "three"}), 1);
  EXPECT_EQ(ui.messages.back().text, "The following files already exist: one and three. Replace?");
  ui.queueAnswer(IDNO);
  EXPECT_EQ(ouCheckFile(root.string(), {"one"}), 0);
  EXPECT_EQ(ui.messages.back().text, "The file one already exists. Replace?");
}

TEST_F(OsTest, AWritableTempdirSwitchIsTheBaseWithItsSeparator) {
  wnSetTempDirectory(root.string());
  EXPECT_EQ(ouGetTempBase(), root.string() + "/");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ouGetTempDirectory(), root.string() + "/KVX_" + std::to_string(getpid()) + "/");
  EXPECT_TRUE(fs::is_directory(root / ("KVX_" + std::to_string(getpid()))));
}

TEST_F(OsTest, AnUnwritableTempdirIsForgottenForThisUsersOwnBase) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
  const fs::path locked = root / "locked";
  fs::create_directory(locked);
  // Read and execute without write: the folder exists and can be entered, so it is the check for
  // writing that refuses it.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  wnSetTempDirectory(locked.string());
  const std::string base = ouGetTempBase();
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.front().text,
            "No write permissions in specified directory " + locked.string() + "/ for temp files.");
  EXPECT_EQ(wnGetTempDirectorySetting(), gTempFolderNotDefined);
  EXPECT_NE(base.find("ZELT-" + std::to_string(getuid()) + "/"), std::string::npos);
  fs::permissions(locked, fs::perms::owner_all);
}

// Answers the text questions from a list, noting each; a question past the list is cancelled.
class ListedAnswers : public QuestionAsker {
 public:
  explicit ListedAnswers(std::vector<std::string> answers) : answers_(std::move(answers)) {}
  bool askText(const std::string& title, const std::string& prompt, std::string& text) override {
    asked.push_back(title + "|" + prompt + "|" + text);
    // The question is noted before this check, so asked.size() is its number counted from 1. With
    // two answers the third question is cancelled, and question 2 takes answers_[1].
    if (asked.size() > answers_.size()) return false;
    text = answers_[asked.size() - 1];
    return true;
  }
  bool askInt(const std::string&, const std::string&, int&, int, int) override { return false; }
  bool askReal(const std::string&, const std::string&, double&, int, double, double, int) override { return false; }
  std::vector<std::string> asked;

 private:
  std::vector<std::string> answers_;
};

TEST_F(OsTest, AnUnwritableSystemFolderAsksForFoldersUntilOneCanBeWritten) {
  const char* saved = std::getenv("TEMP");
  // The pointer from getenv may no longer hold once setenv changes the variable, so the value is
  // copied. An empty optional remembers that TEMP was not set and has to be unset again.
  const std::optional<std::string> temp = saved ? std::optional<std::string>(saved) : std::nullopt;
  const std::string missing = (root / "missing").string(), gone = (root / "gone").string();
  setenv("TEMP", missing.c_str(), 1);
  ListedAnswers answers({gone, root.string()});
  setQuestionAsker(&answers);
  const std::string base = ouGetTempBase();
  const std::string again = ouGetTempBase();
  setQuestionAsker(nullptr);
  temp ? setenv("TEMP", temp->c_str(), 1) : unsetenv("TEMP");

  EXPECT_EQ(base, root.string() + "/");
  EXPECT_EQ(again, base) << "the chosen folder is kept without asking again";
  // Each question offers the folder that has just failed: first the user's own folder below TEMP,
  // then the first answer with its separator added.
  const std::string userBase = missing + "/ZELT-" + std::to_string(getuid()) + "/";
  EXPECT_EQ(answers.asked, (std::vector<std::string>{"Please enter temp directory|Directory:|" + userBase,
                                                     "Please enter temp directory|Directory:|" + gone + "/"}));
  std::vector<std::string> shown;
  for (const auto& message : ui.messages) shown.push_back(message.text);
  EXPECT_EQ(shown, (std::vector<std::string>{"You do not have write permissions in " + userBase + ".",
                                             "You do not have write permissions in " + gone + "/ either."}));
}

// Every question cancelled, in a process of its own: it ends and tells on stderr how often it asked
// and what it showed last.
const RecordingUserInterface* endingUi = nullptr;
const ListedAnswers* endingAnswers = nullptr;

void askUntilTheEnd(const std::string& temp, const RecordingUserInterface& ui) {
  // Static objects and exit handlers are run down in reverse order. This one is built before the
  // handler is registered, so it still exists when the handler reads it.
  static ListedAnswers nobody({});
  // std::atexit takes a plain function without captures, so the handler reaches both objects
  // through these pointers.
  endingUi = &ui;
  endingAnswers = &nobody;
  setenv("TEMP", temp.c_str(), 1);
  setQuestionAsker(&nobody);
  std::atexit([] {
    std::fprintf(stderr, "asked %zu times; last shown: %s\n", endingAnswers->asked.size(),
                 endingUi->messages.empty() ? "none" : endingUi->messages.back().text.c_str());
  });
  ouGetTempBase();
}

TEST_F(OsTest, AFolderThatNeverBecomesWritableEndsTheProgramAfterFifteenQuestions) {
  EXPECT_EXIT(askUntilTheEnd((root / "missing").string(), ui), ::testing::ExitedWithCode(0),
              "asked 15 times; last shown: Put down the mouse, and slowly back away from the computer");
}

TEST_F(OsTest, StaleFoldersOfEndedProcessesGoAndLiveOnesStay) {
  wnSetTempDirectory(root.string());
  const fs::path live = root / ("KVX_" + std::to_string(getpid()));
  // The number is far above the ids a system hands out, so no running process should have it. The
  // file put inside makes sure that a folder with contents goes too.
  const fs::path stale = root / "KVX_999999999";
  const fs::path other = root / "notes_12";
  for (const fs::path& folder : {live, stale, other}) fs::create_directory(folder);
  std::ofstream(stale / "left.tmp") << "x";
  ouRemoveStaleTempDirectories();
  EXPECT_TRUE(fs::exists(live));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(other));
}

}  // namespace
