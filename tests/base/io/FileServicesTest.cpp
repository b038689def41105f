/*
 * Checks the file services on real files: the shared log, appending, dates and sizes, hard-linked
 * and rewritten files, and the program's own paths. The fixture gives the file tests a scratch
 * folder, and they compare contents on disk after each operation. The log and its folder are
 * process-wide state, as is the locale that two tests switch, so each has to be put back before
 * another test runs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/io/AppendFile.h"
#include "base/io/FileDates.h"
#include "base/io/LogFile.h"
#include "base/io/ProgramFolders.h"
#include "base/io/RewrittenFile.h"
#include "base/io/SharedFiles.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary mode, so comparisons see the exact bytes. A missing file gives an empty string.
std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class FileServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test process: the tests of this suite run in parallel.
    folder_ = fs::path(::testing::TempDir()) / ("zelt-file-services-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  // The log is closed before its folder is deleted, and the folder setting is cleared so that a
  // later test does not log into a removed directory.
  void TearDown() override {
    utLogClose();
    utSetLogFolder({});
    fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST_F(FileServicesTest, LogAppendsInTheCLocaleAndIsDeleted) {
  utSetLogFolder(folder_.string());
  EXPECT_EQ(utLogFilePath(), (folder_ / "log.txt").string());
  // German writes 2,5, so the log's "2.50" shows that the locale is not used. The assertion stops
  // the test on a machine without this locale, where the check would prove nothing.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  // Nothing has opened the log yet: the first print does so itself. The "%d" passed as an argument
  // must come out literally, not be taken as a format.
  utLogPrintf("value %.2f %s\n", 2.5, "%d");
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(utLogIsOpen(), 1);
  utLogClose();
  EXPECT_EQ(utLogIsOpen(), 0);
  ASSERT_TRUE(utLogOpen());
  utLogPrintf("again\n");
  // Read while the log is still open, so each print has to reach the file at once. Both lines are
  // present because reopening appends.
  EXPECT_EQ(contentsOf(folder_ / "log.txt"), "value 2.50 %d\nagain\n");
  // Closes the open log as well as removing its file.
  utLogDelete();
  EXPECT_EQ(utLogIsOpen(), 0);
  EXPECT_FALSE(fs::exists(folder_ / "log.txt"));
}

TEST_F(FileServicesTest, AppendFile) {
  std::ofstream(folder_ / "a") << "head;";
  std::ofstream(folder_ / "b") << "tail";
  utAppendFile((folder_ / "a").string(), (folder_ / "b").string());
  EXPECT_EQ(contentsOf(folder_ / "a"), "head;tail");
  // A missing source leaves the target unchanged. This function's result is not looked at here;
  // ioAppendFileContents below reports the failure.
  utAppendFile((folder_ / "a").string(), (folder_ / "missing").string());
  EXPECT_EQ(contentsOf(folder_ / "a"), "head;tail");
  // The whole file, however long.
  const std::string big(1'500'000, 'x');
  // The temporary stream closes at the end of the statement, so all the bytes are on disk before
  // they are appended.
  std::ofstream(folder_ / "big") << big;
  EXPECT_TRUE(ioAppendFileContents((folder_ / "a").string(), (folder_ / "big").string()));
  EXPECT_EQ(contentsOf(folder_ / "a"), "head;tail" + big);
  EXPECT_FALSE(ioAppendFileContents((folder_ / "a").string(), (folder_ / "missing").string()));
  // The target's folder does not exist, and the append does not create it.
  EXPECT_FALSE(ioAppendFileContents((folder_ / "no" / "a").string(), (folder_ / "b").string()));
}

TEST_F(FileServicesTest, DatesAndSizes) {
  const fs::path file = folder_ / "dated.txt";
  std::ofstream(file) << "12345";
  std::string text;
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  EXPECT_EQ(ioGetFileDateText(file.string(), text), FILE_DATE_OK);
  std::setlocale(LC_ALL, "C");
  std::time_t time = 0;
  ASSERT_EQ(ioGetFileTime(file.string(), time), FILE_DATE_OK);
  char expected[100];
  std::tm local{};
  // The expected text is formatted after the return to the C locale, since strftime takes its
  // month names from the current one.
  localtime_r(&time, &local);
  std::strftime(expected, sizeof expected, "%b %d, %Y -- %H:%M:%S", &local);
  EXPECT_EQ(text, expected) << "English month names whatever the locale";
  EXPECT_EQ(ioGetFileSize(file.string()), 5u);
  // Failure also empties the text, so the date read earlier does not linger in it.
  EXPECT_EQ(ioGetFileDateText((folder_ / "missing").string(), text), FILE_DATE_OTHER);
  EXPECT_EQ(text, "");
  EXPECT_EQ(ioGetFileDateText(std::string(5000, 'n'), text), FILE_DATE_NAME_TOO_LONG);
  // A missing file has size 0, the same as an empty one.
  EXPECT_EQ(ioGetFileSize((folder_ / "missing").string()), 0u);
}

// A file with a second name is made private before it is written in place: kept as a copy of its own, or
// removed to be written afresh; the other name keeps the contents either way.
TEST_F(FileServicesTest, ASharedFileIsMadePrivateAndItsOtherNameKeepsItsContents) {
  const struct {
    // "kept" is whether the file still exists afterwards. It is gone only when it was shared and
    // its contents were not wanted; an unshared file stays even then.
    bool shared, keepContents, kept;
  } cases[] = {{false, true, true}, {false, false, true}, {true, true, true}, {true, false, false}};
  for (const auto& c : cases) {
    const fs::path file = folder_ / "own.dat", other = folder_ / "other.dat";
    // The cases reuse the same two names, and a leftover link would make the next unshared case
    // shared.
    fs::remove(file), fs::remove(other);
    std::ofstream(file) << "values";
    if (c.shared) fs::create_hard_link(file, other);
    ASSERT_TRUE(ioMakeFilePrivate(file.string(), c.keepContents)) << c.shared << c.keepContents;
    EXPECT_FALSE(ioIsSharedFile(file.string()));
    EXPECT_EQ(fs::exists(file), c.kept);
    if (c.kept) {
      EXPECT_EQ(contentsOf(file), "values");
    }
    // This mode neither truncates nor creates. It overwrites the first byte, giving "Values", and
    // a name still sharing the data would show the capital too. After a removal the open fails and
    // nothing is written.
    std::ofstream(file, std::ios::in | std::ios::out | std::ios::binary) << "V";
    if (c.shared) {
      EXPECT_EQ(contentsOf(other), "values") << c.keepContents;
    }
  }
  // A file that does not exist has no other name to protect, so this counts as success.
  EXPECT_TRUE(ioMakeFilePrivate((folder_ / "missing.dat").string(), true));
}

// A file written again from its start: a plain file of one name is made anew with its permissions, any
// other is written as fopen writes it, so that its other names and its link see the new contents, and one
// that may not be written is refused.
TEST_F(FileServicesTest, ARewrittenFileKeepsWhatOpeningItForWritingKeeps) {
  enum Kind { kPlain, kSecondName, kLink, kReadOnly, kMissing };
  const struct {
    Kind kind;
    bool opened, madeAnew;
  } cases[] = {{kPlain, true, true},
               {kSecondName, true, false},
               {kLink, true, false},
               {kReadOnly, ::geteuid() == 0, ::geteuid() == 0},  // the superuser may write any file
               {kMissing, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const fs::path file = folder_ / "model.dis", other = folder_ / "other.dis", link = folder_ / "link.dis";
    if (c.kind != kMissing) std::ofstream(file) << "old contents";
    if (c.kind == kSecondName) fs::create_hard_link(file, other);
    if (c.kind == kLink) fs::create_symlink(file, link);
    // Mode 0640 differs from the 0644 that a new file gets under the common umask 022, so lost
    // permissions would show.
    if (c.kind != kMissing) fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    if (c.kind == kReadOnly) fs::permissions(file, fs::perms::owner_read);
    // The link case opens the file by its link, while the stat calls look at the target.
    const fs::path written = c.kind == kLink ? link : file;
    struct stat before {};
    ::stat(file.c_str(), &before);
    // Held open across the rewrite: it still reads the old contents only when the file was made anew.
    std::ifstream held(file, std::ios::binary);
    // Called while "held" has the file open but has not read from it yet, so the read below shows
    // which data that handle refers to.
    std::FILE* out = ioOpenRewrittenFile(written.string(), "w");
    ASSERT_EQ(out != nullptr, c.opened);
    if (!out) {
      // A refusal must come before any truncation.
      EXPECT_EQ(contentsOf(file), "old contents");
      continue;
    }
    std::fputs("new", out);
    std::fclose(out);
    // The new text is shorter than the old, so any remainder of the old contents would show.
    EXPECT_EQ(contentsOf(written), "new");
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    if (c.kind != kMissing) {
      std::string seen;
      // The first read through this handle. A file made anew leaves it on the old data, while
      // writing in place makes it see "new".
      std::getline(held, seen);
      EXPECT_EQ(seen == "old contents", c.madeAnew) << seen;
      // The mask keeps the permission bits and drops the file type.
      EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    }
    if (c.kind == kSecondName) {
      EXPECT_EQ(contentsOf(other), "new");
    }
    if (c.kind == kLink) {
      EXPECT_TRUE(fs::is_symlink(link));
    }
  }
}

TEST(ProgramFolders, ProgramPathArgumentsAndCurrentDirectory) {
  const std::string program = ouGetProgramPath();
  EXPECT_TRUE(fs::exists(program)) << program;
  // The directory ends with its separator, so joining it to the file name needs none.
  EXPECT_EQ(ouGetProgramDirectory() + fs::path(program).filename().string(), program);
  std::string current;
  EXPECT_EQ(ouGetCurrentDirectoryCString(current), 0);
  EXPECT_EQ(current.back(), '/');
  ouSetArguments({"zelt", "-template", "my file.kvm"});
  // Arguments count from the program name at index 0. An index past either end gives an empty
  // string.
  EXPECT_EQ(ouGetArgument(2), "my file.kvm");
  EXPECT_EQ(ouGetArgument(3), "");
  EXPECT_EQ(ouGetArgument(-1), "");
}

}  // namespace
