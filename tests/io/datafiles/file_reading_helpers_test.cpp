// The shared file reading helpers: sizes keep the position, lines of any length, version headers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "io/datafiles/FileReadingHelpers.h"
#include "platform/RecordingUserInterface.h"

namespace {

// A temporary file holding the bytes, open for binary reading at its start.
class BytesFile {
 public:
  // The rewind is needed for more than the position: C requires a positioning call or a flush
  // between writing to a stream and reading from it.
  explicit BytesFile(const std::string& bytes) : file_(std::tmpfile()) {
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    std::rewind(file_);
  }
  // Closing also deletes the file, as it came from tmpfile.
  ~BytesFile() { std::fclose(file_); }
  std::FILE* get() const { return file_; }

 private:
  std::FILE* file_;
};

// Builds the four bytes by shifting, so the result does not depend on the host: 3000 is 0x0BB8 and
// gives B8 0B 00 00, or 00 00 0B B8 with bigEndian.
std::string word(std::uint32_t value, bool bigEndian = false) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[bigEndian ? 3 - i : i] = static_cast<char>((value >> (8 * i)) & 0xff);
  return bytes;
}

TEST(FileReadingHelpers, SizeKeepsThePositionAndFractionStartsUntouched) {
  BytesFile empty("");
  EXPECT_EQ(daGetFileSize(empty.get()), 0);
  BytesFile ten("0123456789");
  // Position 4 is neither the start nor the end, so a size call that fails to restore it is
  // noticed.
  std::fseek(ten.get(), 4, SEEK_SET);
  EXPECT_EQ(daGetFileSize64(ten.get()), 10);
  EXPECT_EQ(std::ftell(ten.get()), 4);
  double fraction = -1;
  EXPECT_EQ(daGetFileFraction(ten.get(), 10, fraction), 4);
  EXPECT_DOUBLE_EQ(fraction, 0.4);
  ASSERT_TRUE(daSeekFile(ten.get(), 0, SEEK_SET));
  // At position 0 the fraction is not written, so the -1 must survive.
  fraction = -1;
  EXPECT_EQ(daGetFileFraction64(ten.get(), 10, fraction), 0);
  EXPECT_EQ(fraction, -1);
}

TEST(FileReadingHelpers, ReadLineSkipsEmptyLinesAndGrowsItsBuffer) {
  const std::string longLine(1000, 'x');
  // Covers a CR LF ending, an empty line, a line far longer than the buffer and a last line
  // without a newline.
  BytesFile file("a\r\nb\n\n" + longLine + "\nlast");
  std::vector<char> buffer(4);
  std::vector<std::string> lines;
  while (daReadLine(buffer, file.get())) lines.emplace_back(buffer.data());
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", longLine, "last"}));
  BytesFile empty("");
  std::vector<char> none;
  EXPECT_FALSE(daReadLine(none, empty.get()));
}

TEST(FileReadingHelpers, VersionInfoInEitherByteOrderAndBehindAMarker) {
  RecordingUserInterface ui;
  // The kinds are 19 for 3000, 64 for 1000, 65 for 2000 and 0 for anything else. A leading 28 or
  // 20 is skipped and the version taken from the next word.
  struct Case {
    const char* name;
    std::string bytes;
    int kind;
  } const cases[] = {
      {"3000", word(3000), 19},
      {"3000 swapped", word(3000, true), 19},
      {"marker then 3000", word(28) + word(3000), 19},
      {"swapped marker then 1000", word(20, true) + word(1000, true), 64},
      {"2000", word(2000), 65},
      {"other version", word(4000), 0},
      {"three bytes", "abc", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BytesFile file(c.bytes);
    EXPECT_EQ(daReadVersionInfo(file.get()), c.kind);
  }
  // An unknown version or a file too short for one word gives 0 silently.
  EXPECT_TRUE(ui.messages.empty());
  // After a marker a version word is due, so two bytes in its place are reported.
  BytesFile cut(word(28) + "ab");
  EXPECT_EQ(daReadVersionInfo(cut.get()), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Premature end of file.");
}

TEST(FileReadingHelpers, DatatypeErrorNamesLineFileAndType) {
  RecordingUserInterface ui;
  // The last argument picks the message, 1 for a wrong type and 2 for a missing range; the result
  // is 1 for both.
  EXPECT_EQ(daiDatatypeError("sill", "v.dat", 7, 1), 1);
  EXPECT_EQ(daiDatatypeError("range", "v.dat", 8, 2), 1);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Error on line 7 of v.dat.  Invalid datatype for sill");
  EXPECT_EQ(ui.messages[1].text, "Error on line 8 of v.dat.  Datatype invalid until range is initialized.");
}

}  // namespace
