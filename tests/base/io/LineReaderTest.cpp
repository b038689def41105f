/*
 * Feeds exact bytes through temporary files to the line-reading functions and checks the text they
 * return, the size of a growing buffer and the line number kept for each stream. Most tests build
 * their stream with streamOf, which writes the bytes, rewinds and enters the stream with number 0,
 * and then read until the function returns false. The number belongs to the stream and not to a
 * test object, so the fixture resets the line reading before each test. The last test goes the
 * other way: it writes wrapped items and reads the result back byte by byte.
 */
#include "base/io/LineReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct LineReaderFileCloser {
  // unique_ptr calls its deleter only for a non-null pointer, so a failed fopen or tmpfile never
  // reaches fclose.
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, LineReaderFileCloser>;

// A stream over the given bytes, entered in the registry so that its first line is line 1.
File streamOf(const std::string& bytes) {
  File file(std::tmpfile());
  // Written by length, because the bytes may hold a NUL at which fputs would stop.
  std::fwrite(bytes.data(), 1, bytes.size(), file.get());
  // A stream opened for update needs a reposition between writing and reading; this also brings
  // the reader to the first byte.
  std::rewind(file.get());
  ioSetLineNumber(file.get(), 0);
  return file;
}

// A line is stored only after a successful read, so the final failing call adds no empty entry.
std::vector<std::string> readAllLines(std::FILE* stream) {
  std::vector<std::string> lines;
  std::string line;
  while (ioReadLine(line, stream)) lines.push_back(line);
  return lines;
}

class LineReaderTest : public ::testing::Test {
 protected:
  // Runs before each test, because the C library may hand out the address of a closed FILE again
  // for a new stream.
  void SetUp() override { ioResetLineReading(); }
};

struct LinesCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

TEST_F(LineReaderTest, SplitsLinesOfEveryEndingKind) {
  // The NUL row gives the length 4 explicitly; built from the bare literal, the string would end
  // after "a". In the byte-order mark row the x after \xbf is no hexadecimal digit, so it ends the
  // escape and is a character of its own.
  const LinesCase cases[] = {
      {"LF", "a b\nc\n", {"a b", "c"}},
      {"CR LF", "a b\r\nc\r\n", {"a b", "c"}},
      {"last line without line end", "a\nlast", {"a", "last"}},
      {"empty lines count", "\n\nx\n", {"", "", "x"}},
      {"Ctrl-Z alone at the end", "a\nb\n\x1a", {"a", "b"}},
      {"Ctrl-Z on a line of its own is a line", "a\n\x1a\n", {"a", "\x1a"}},
      {"UTF-8 accent kept", "caf\xc3\xa9 1\n", {"caf\xc3\xa9 1"}},
      {"Latin-1 byte kept", "caf\xe9\n", {"caf\xe9"}},
      {"NUL bytes dropped", std::string("a\0b\n", 4), {"ab"}},
      {"byte-order mark stays in the first line", "\xef\xbb\xbfx\n", {"\xef\xbb\xbfx"}},
      {"a line longer than any chunk", std::string(1000, 'q') + "\n", {std::string(1000, 'q')}},
      {"empty file", "", {}},
  };
  for (const LinesCase& c : cases) {
    File file = streamOf(c.bytes);
    EXPECT_EQ(readAllLines(file.get()), c.lines) << c.name;
    // The read that returned false must not count: two lines give 2, and the empty file leaves the
    // number at 0.
    EXPECT_EQ(ioGetLineNumber(file.get()), static_cast<int>(c.lines.size())) << c.name;
  }
}

TEST_F(LineReaderTest, CountsLinesPerStreamFromTheEnteredNumber) {
  File file(std::tmpfile());
  std::fputs("one\ntwo\n", file.get());
  std::rewind(file.get());
  // The stream was not entered, so its number is -1, and the first line read brings it to -1 + 1 =
  // 0.
  EXPECT_EQ(ioGetLineNumber(file.get()), -1);
  std::string line;
  ASSERT_TRUE(ioReadLine(line, file.get()));
  EXPECT_EQ(ioGetLineNumber(file.get()), 0) << "a stream never entered counts from -1";
  ioSetLineNumber(file.get(), 10);
  ASSERT_TRUE(ioReadLine(line, file.get()));
  EXPECT_EQ(ioGetLineNumber(file.get()), 11);
}

TEST_F(LineReaderTest, ReadsTheRealUtf8Fixture) {
  // ZELT_TEST_DATA has to be a string literal, since it is joined to the next one by the compiler.
  // Mode "rb" keeps the bytes as they are on disk.
  File file(std::fopen(ZELT_TEST_DATA "/io/accent_crlf.txt", "rb"));
  ASSERT_TRUE(file);
  ioSetLineNumber(file.get(), 0);
  const std::vector<std::string> lines = readAllLines(file.get());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "name \"Forag\xc3\xa9 1\"");
  EXPECT_EQ(ioGetLineNumber(file.get()), 3);
}

TEST_F(LineReaderTest, ReadLineCharsGrowsByAFifth) {
  File file = streamOf(std::string(30, 'x') + "\nnext\r\n");
  std::vector<char> buffer(10);
  ASSERT_TRUE(ioReadLineChars(buffer, file.get()));
  // 30 characters and the closing NUL need 31 places. Each step multiplies by 1.2 and drops the
  // fraction: 16 gives 19.2, so 19, and 26 gives 31.2, so 31, which is just enough.
  EXPECT_EQ(buffer.size(), 31u);  // 10, 12, 14, 16, 19, 22, 26, 31
  EXPECT_EQ(std::string(buffer.data()), std::string(30, 'x'));
  ASSERT_TRUE(ioReadLineChars(buffer, file.get()));
  // Compared as a C string, since the buffer is larger than the text it holds.
  EXPECT_STREQ(buffer.data(), "next");
  EXPECT_FALSE(ioReadLineChars(buffer, file.get()));
  EXPECT_EQ(ioGetLineNumber(file.get()), 2);
}

TEST_F(LineReaderTest, ReadLineCharsGrowsATinyBuffer) {
  File file = streamOf("abcdef\n\x1a");
  // A fifth of 1 rounds down to nothing, so growth by a fifth alone would stay at size 1 forever;
  // the buffer must grow by at least one place.
  std::vector<char> buffer(1);
  ASSERT_TRUE(ioReadLineChars(buffer, file.get()));
  EXPECT_STREQ(buffer.data(), "abcdef");
  EXPECT_FALSE(ioReadLineChars(buffer, file.get())) << "final Ctrl-Z";
}

TEST_F(LineReaderTest, ReadLineTrimmedCutsAt254AndTrims) {
  File file = streamOf("value \t\r\n" + std::string(300, 'z') + "\n");
  char buffer[IO_TRIMMED_LINE_BUFFER];
  ASSERT_TRUE(ioReadLineTrimmed(buffer, file.get()));
  EXPECT_STREQ(buffer, "value");
  ASSERT_TRUE(ioReadLineTrimmed(buffer, file.get()));
  // The cut loses nothing: the first call takes 254 of the 300 characters, the next one the
  // remaining 46, and only then is the stream at its end.
  EXPECT_EQ(std::string(buffer), std::string(254, 'z'));
  ASSERT_TRUE(ioReadLineTrimmed(buffer, file.get()));
  EXPECT_EQ(std::string(buffer), std::string(46, 'z'));
  EXPECT_FALSE(ioReadLineTrimmed(buffer, file.get()));
}

// linesRead lines are read, count lines are taken back, and then nextLine must follow. With 5 read
// and 1 taken back the number is 4, and the next read gives "5".
struct BackUpCase {
  const char* name;
  std::string bytes;
  int linesRead;
  int count;
  const char* nextLine;
  int numberAfter;
};

TEST_F(LineReaderTest, BackUpLinesRereadsTheLastLines) {
  // Asking for more lines than were read stops at the start with number 0 and still succeeds. The
  // empty first line checks that backing up from "abc" halts behind the first line feed, at offset
  // 1, and not at offset 0.
  const BackUpCase cases[] = {
      {"LF, one line", "1\n2\n3\n4\n5\n6\n", 5, 1, "5", 4},
      {"LF, two lines", "1\n2\n3\n4\n5\n6\n", 5, 2, "4", 3},
      {"CR LF is one line end", "1\r\n2\r\n3\r\n", 2, 1, "2", 1},
      {"last line without a line feed", "1\n2\n3", 3, 1, "3", 2},
      {"back to the first line", "1\n2\n", 2, 2, "1", 0},
      {"more lines than were read", "1\n2\n", 1, 5, "1", 0},
      {"empty first line", "\nabc\n", 2, 1, "abc", 1},
  };
  for (const BackUpCase& c : cases) {
    File file = streamOf(c.bytes);
    std::string line;
    for (int i = 0; i < c.linesRead; ++i) ASSERT_TRUE(ioReadLine(line, file.get())) << c.name;
    ASSERT_TRUE(ioBackUpLines(file.get(), c.count)) << c.name;
    EXPECT_EQ(ioGetLineNumber(file.get()), c.numberAfter) << c.name;
    ASSERT_TRUE(ioReadLine(line, file.get())) << c.name;
    EXPECT_EQ(line, c.nextLine) << c.name;
  }
}

std::string writeWrapped(const std::vector<std::string>& items, int width) {
  File file(std::tmpfile());
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The function is told the index and the number of items; the expected texts show a line feed
    // after the last item.
    ioWriteWrapped(file.get(), items[i], static_cast<int>(i), static_cast<int>(items.size()), width, ", ");
  }
  std::rewind(file.get());
  std::string text;
  // c is an int so that EOF stays distinct from a byte of value 255.
  for (int c = std::fgetc(file.get()); c != EOF; c = std::fgetc(file.get())) text.push_back(static_cast<char>(c));
  return text;
}

TEST_F(LineReaderTest, WriteWrappedBreaksBeforeTheWidth) {
  // "aaaa, bbbb" is 10 characters long: it stays on one line for width 11 but is broken for width
  // 10, so a line must be shorter than the width.
  EXPECT_EQ(writeWrapped({"aaaa", "bbbb", "cc"}, 11), "aaaa, bbbb\ncc\n");
  EXPECT_EQ(writeWrapped({"aaaa", "bbbb", "cc"}, 10), "aaaa\nbbbb, cc\n");
  // Regression: a first item as wide as the line was preceded by an empty line.
  EXPECT_EQ(writeWrapped({"aaaaaaaaaaaa", "b"}, 10), "aaaaaaaaaaaa\nb\n");
}

}  // namespace
