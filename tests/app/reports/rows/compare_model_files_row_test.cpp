// The "Compare Model Files" row of the Reports dialog asks for one file of each run and compares the
// runs' folders; giving up either question gives an empty report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/reports/ReportRows.h"
#include "wingui/dialogs/FileNames.h"

namespace fs = std::filesystem;

namespace {

// Answers each question with the next scripted choice (folder and name), or cancels for an empty one.
class ScriptedFiles final : public FileNameAsker {
 public:
  std::deque<std::optional<std::pair<std::string, std::string>>> answers;
  // Keeps cancelled requests too, so its size is the number of questions asked.
  std::vector<FileNameRequest> asked;
  bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override {
    asked.push_back(request);
    // A script that has run out cancels as well. A scripted cancel is used up, so that the next
    // question gets the next answer.
    if (answers.empty() || !answers.front()) {
      if (!answers.empty()) answers.pop_front();
      return false;
    }
    // Folder and name are copied out before the pop, which destroys the answer they come from.
    folder = answers.front()->first;
    names = {answers.front()->second};
    answers.pop_front();
    return true;
  }
};

// Provides two run folders, a and b, with one file each, and answers the file questions from a
// script.
class CompareModelFilesRowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folders.
    root_ = fs::path(::testing::TempDir()) / ("zelt-report-rows-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "a");
    fs::create_directories(root_ / "b");
    // The two files differ in their comment, their header and the last number, 3 against 4.
    write("a/run1.dis", "# made by run 1\nheader\n1 2 3\n");
    write("b/run2.dis", "# made by run 2\nother header\n1 2 4\n");
    setFileNameAsker(&files_);
  }
  void TearDown() override {
    // Taken back here because the asker is a member of the fixture and goes away with it.
    setFileNameAsker(nullptr);
    fs::remove_all(root_);
  }
  // Binary mode writes the line ends exactly as given.
  void write(const std::string& name, const std::string& text) { std::ofstream(root_ / name, std::ios::binary) << text; }
  // Ends in a slash, so a folder and a file name can simply be joined, as the expected report
  // does.
  std::string folder(const char* run) const { return (root_ / run).string() + "/"; }

  fs::path root_;
  ScriptedFiles files_;
};

TEST_F(CompareModelFilesRowTest, TheChosenFilesNameTheRunsToCompare) {
  // The files have different names, run1.dis and run2.dis, and are still compared with each other.
  files_.answers = {std::pair{folder("a"), std::string("run1.dis")}, std::pair{folder("b"), std::string("run2.dis")}};
  std::string report;
  gnWriteReport(REPORT_COMPARE_MODEL_FILES, report);
  EXPECT_EQ(report, "Files different:\r\n\t" + folder("a") + "run1.dis\r\n\t" + folder("b") + "run2.dis\r\n");
  // One question for each run; the order in the report shows that the first answer names the first
  // run.
  ASSERT_EQ(files_.asked.size(), 2u);
  for (const FileNameRequest& request : files_.asked) {
    EXPECT_TRUE(request.open);
    EXPECT_EQ(request.title, "Open");
  }
}

TEST_F(CompareModelFilesRowTest, GivingUpEitherQuestionLeavesTheReportEmpty) {
  using Answer = std::optional<std::pair<std::string, std::string>>;
  const Answer first{std::pair{folder("a"), std::string("run1.dis")}};
  const Answer second{std::pair{folder("b"), std::string("run2.dis")}};
  // A folder without a file name counts as giving up, just like a cancel.
  const Answer emptyName{std::pair{folder("b"), std::string()}};
  const struct {
    const char* what;
    std::deque<Answer> answers;
    // How many questions are expected: after a first cancel the second must not be asked at all.
    std::size_t questions;
  } cases[] = {
      {"first cancelled", {std::nullopt, second}, 1},
      {"second cancelled", {first, std::nullopt}, 2},
      {"second without a name", {first, emptyName}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one asker, and the first case leaves an unused answer behind, so both the
    // record and the script are set anew.
    files_.asked.clear();
    files_.answers = c.answers;
    std::string report;
    gnWriteReport(REPORT_COMPARE_MODEL_FILES, report);
    EXPECT_EQ(report, "");
    EXPECT_EQ(files_.asked.size(), c.questions);
  }
}

}  // namespace
