/*
 * Checks the token readers that work directly on a character buffer. A successful read returns 1
 * and removes the token from the front of the line in place, so the tests compare the result, the
 * value and what is left of the line. The cut variant leaves the delimiters standing, where the
 * read variant removes them too.
 */
#include "base/io/TokenReaderChars.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// A writable copy of a line for the character-buffer readers.
struct Line {
  // string::copy writes no closing NUL, so it is set here. The text may have at most 63
  // characters, as the array has 64 places.
  explicit Line(const std::string& text) { text.copy(chars, text.size()); chars[text.size()] = '\0'; }
  char chars[64] = {};
};

TEST(TokenReaderChars, IntegersTakeTheTokenAndItsDelimiters) {
  struct Case {
    const char* line;
    int result;
    int value;
    const char* rest;
  } cases[] = {
      {"  42,7", 1, 42, "7"},
      {"x 1", 0, 0, "x 1"},
      {"+8", 1, 8, ""},
      {"3.9 2", 1, 3, "2"},  // "%d" stops at the point
      {"99999999999 1", 1, INT_MAX, "1"},
      {"-99999999999", 1, INT_MIN, ""},
      {" ,\t", 0, 0, " ,\t"},
  };
  for (const Case& c : cases) {
    Line line(c.line);
    // Starts at -1 so that the 0 stored by a failed read can be told from an untouched variable.
    int value = -1;
    EXPECT_EQ(ioReadIntChars(line.chars, value), c.result) << c.line;
    EXPECT_EQ(value, c.value) << c.line;
    EXPECT_STREQ(line.chars, c.rest) << c.line;
  }
}

TEST(TokenReaderChars, RealsAndBytes) {
  Line line("1.5e3, 2.25 300 y");
  double d = 0;
  float f = 0;
  unsigned char byte = 0;
  ASSERT_EQ(ioReadDoubleChars(line.chars, d), 1);
  EXPECT_EQ(d, 1500.0);
  ASSERT_EQ(ioReadFloatChars(line.chars, f), 1);
  EXPECT_EQ(f, 2.25f);
  ASSERT_EQ(ioReadByteChars(line.chars, byte), 1);
  // A byte keeps the low eight bits: 300 - 256 = 44.
  EXPECT_EQ(byte, 44);
  EXPECT_EQ(ioReadDoubleChars(line.chars, d), 0);
  // The failed read sets the value to 0; before it, d held 1500.
  EXPECT_EQ(d, 0.0);
  EXPECT_STREQ(line.chars, "y");
}

TEST(TokenReaderChars, QuotedTokensReadAndCut) {
  struct Case {
    const char* name;
    bool cut;
    const char* line;
    const char* token;
    const char* rest;
  } cases[] = {
      {"read skips what follows", false, " \"a b\" , c", "a b", "c"},
      {"cut keeps the blank of the closing quote", true, " \"a b\" , c", "a b", "  , c"},
      {"cut keeps the delimiter", true, "ab, c", "ab", ", c"},
      {"missing closing quote runs to the end", false, "\"a b", "a b", ""},
  };
  for (const Case& c : cases) {
    Line line(c.line);
    char token[16] = "junk";
    const int result = c.cut ? ioCutTokenChars(line.chars, token, sizeof token) : ioReadTokenChars(line.chars, token, sizeof token);
    EXPECT_EQ(result, 1) << c.name;
    EXPECT_STREQ(token, c.token) << c.name;
    EXPECT_STREQ(line.chars, c.rest) << c.name;
  }
}

TEST(TokenReaderChars, ATokenTooLongForTheBufferIsRefusedWhole) {
  Line line("\"abcdefgh\" x");
  // Room for 7 characters and the NUL, one too few for the 8 letters in quotes. The token comes
  // back empty, not shortened.
  char token[8] = "junk";
  EXPECT_EQ(ioReadTokenChars(line.chars, token, sizeof token), 0);
  EXPECT_STREQ(token, "");
  EXPECT_STREQ(line.chars, "\"abcdefgh\" x") << "the quotes are not blanked either";
  std::string whole = "kept";
  // A string has no such limit, so the line refused above can still be read. When there is no
  // token, the string keeps its old value.
  EXPECT_EQ(ioReadTokenCharsToString(line.chars, whole), 1);
  EXPECT_EQ(whole, "abcdefgh");
  Line empty(" , ");
  EXPECT_EQ(ioReadTokenCharsToString(empty.chars, whole), 0);
  EXPECT_EQ(whole, "abcdefgh");
}

TEST(TokenReaderChars, WordsEndOnlyAtBlankCommaTabAndLineFeed) {
  // The carriage return stays inside the word; the comma ends it and is removed with it.
  Line line("a\rb,c");
  char token[16];
  ASSERT_EQ(ioReadWordChars(line.chars, token, sizeof token), 1);
  EXPECT_STREQ(token, "a\rb");
  EXPECT_STREQ(line.chars, "c");
}

TEST(TokenReaderChars, TrimAndDelete) {
  Line line(" \t\r\nab\n");
  // The line feed after "ab" goes as well. The result is 0 while text remains and -1 when the line
  // held only blanks.
  EXPECT_EQ(ioTrimLeadingBlanks(line.chars), 0);
  EXPECT_STREQ(line.chars, "ab");
  Line blank("  \n");
  EXPECT_EQ(ioTrimLeadingBlanks(blank.chars), -1);

  Line text("abcdef");
  // The arguments are a start and a count. A count past the end is cut off: from "adef", 10
  // characters at 2 leave "ad". A start equal to the length, 2 in the last call, is refused with
  // -1.
  EXPECT_EQ(ioDeleteChars(text.chars, 1, 0), 0);
  EXPECT_STREQ(text.chars, "abcdef");
  EXPECT_EQ(ioDeleteChars(text.chars, 1, 2), 0);
  EXPECT_STREQ(text.chars, "adef");
  EXPECT_EQ(ioDeleteChars(text.chars, 2, 10), 0);
  EXPECT_STREQ(text.chars, "ad");
  EXPECT_EQ(ioDeleteChars(text.chars, 2, 1), -1);
}

}  // namespace
