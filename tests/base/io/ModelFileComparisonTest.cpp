/*
 * Builds two small run folders, "a" and "b", in a temporary root, hands one file of each to
 * gnCompareModelFolders and checks the exact text of the report. The entries of the first file's
 * folder are matched with files beside the second file, by the second file's base name and the
 * entry's own extension. An empty report stands for equal runs, and also for a folder that cannot
 * be listed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/io/ModelFileComparison.h"

namespace fs = std::filesystem;

namespace {

class ModelFileComparisonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run side by side out of each other's
    // folders.
    root_ = fs::path(::testing::TempDir()) / ("zelt-model-compare-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Both folders must exist before write is called, since ofstream creates no folders.
    fs::create_directories(root_ / "a");
    fs::create_directories(root_ / "b");
  }
  // remove_all deletes a symbolic link itself and not its target, so the link to /proc/self/mem is
  // harmless here.
  void TearDown() override { fs::remove_all(root_); }

  std::string write(const std::string& run, const std::string& name, const std::string& text) {
    const fs::path path = root_ / run / name;
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is compared. Binary mode keeps the line ends as given.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  std::string compare(const std::string& first, const std::string& second) {
    std::string report;
    gnCompareModelFolders(first, second, report);
    return report;
  }
  fs::path root_;
};

TEST_F(ModelFileComparisonTest, RunComparedWithItselfIsEmpty) {
  const std::string file = write("a", "run.nam", "LIST 6 run.lst\n");
  // A second file, so that the folder listing holds more than the file passed in.
  write("a", "run.bas", "# made today\nfree\n1 2 3\n");
  EXPECT_EQ(compare(file, file), "");
}

// Each case: the first run's file and the second run's counterpart, and whether they count as equal.
TEST_F(ModelFileComparisonTest, HeadersAndCommonLinesDecideEquality) {
  // In the third row only the first two lines exist in both files, so the extra "5 6" does not
  // count. In the second row the first line after the comments differs and is still ignored, while
  // a later change from "3 4" to "3 5" is reported.
  struct Case {
    const char* name;
    const char* first;
    const char* second;
    bool equal;
  } cases[] = {
      {"header comments differ", "# run 1\n# 2026\ndata\n1 2\n", "# run 2\n# 2027\ndata\n1 2\n", true},
      {"line after the header differs", "# run 1\nstamp one\n1 2\n", "# run 2\nstamp two\n1 2\n", true},
      {"longer but equal over common lines", "1 2\n3 4\n5 6\n", "1 2\n3 4\n", true},
      {"a changed line", "1 2\n3 4\n", "1 2\n3 5\n", false},
      {"a trailing blank", "h\n1 2\r\n", "h\n1 2 \n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Folder "a" is emptied so that its listing holds just this row's file; two.dat in "b" is
    // simply overwritten.
    fs::remove_all(root_ / "a");
    fs::create_directories(root_ / "a");
    const std::string first = write("a", "run.dat", c.first), second = write("b", "two.dat", c.second);
    const std::string different = "Files different:\r\n\t" + first + "\r\n\t" + second + "\r\n";
    EXPECT_EQ(compare(first, second), c.equal ? "" : different);
  }
}

TEST_F(ModelFileComparisonTest, CounterpartsByBaseNameAndExtension) {
  const std::string first = write("a", "run.nam", "x\n");
  write("a", "run.lst", "y\n");
  write("a", "NOEXT", "z\n");
  fs::create_directories(root_ / "a" / "folder.d");  // folders of the listing are not compared
  const std::string second = write("b", "other.nam", "x\n");
  write("b", "other", "z\n");  // the counterpart of an entry without extension has no trailing "."
  // run.nam pairs with other.nam and NOEXT with other, both equal, so the missing other.lst is the
  // single line of the report.
  EXPECT_EQ(compare(first, second), (root_ / "b" / "other.lst").string() + " Can not find file.\r\n");
}

TEST_F(ModelFileComparisonTest, CounterpartThatCannotBeReadIsDifferent) {
  const std::string first = write("a", "run.nam", "x\n");
  write("a", "run.d", "x\n");
  const std::string second = write("b", "other.nam", "x\n");
  // The process's own memory opens as a file, but reading it from offset 0 fails.
  fs::create_symlink("/proc/self/mem", root_ / "b" / "other.d");
  EXPECT_EQ(compare(first, second), "Files different:\r\n\t" + (root_ / "a" / "run.d").string() + "\r\n\t" +
                                        (root_ / "b" / "other.d").string() + "\r\n");
}

TEST_F(ModelFileComparisonTest, FolderThatCannotBeListedGivesEmptyReport) {
  // The folder "missing" is never created, so there is no listing to work from.
  EXPECT_EQ(compare((root_ / "missing" / "x.nam").string(), (root_ / "b" / "x.nam").string()), "");
}

}  // namespace
