/*
 * Drives ioTextReader over fixture files and temporary streams: opening, reading lines, taking
 * tokens and numbers, and reading fixed columns. ReadLine makes a line current and the Next
 * functions consume it from left to right, while the column functions address it by position.
 * Files come in by name or through AttachFile, and failures are reported by a false result or,
 * after SetThrow(true), by an exception.
 */
#include "base/io/TextReader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "base/io/IoExceptions.h"

namespace {

const std::string kData = ZELT_TEST_DATA "/io/";

TEST(TextReader, NotesAUtf8MarkAndKeepsItsBytes) {
  ioTextReader reader(kData + "utf8_mark.txt");
  ASSERT_TRUE(reader.Open());
  EXPECT_EQ(reader.ByteOrderMarkKind(), ioTextReader::UTF8_MARK);
  // The size counts the mark's three bytes too, just as the line below still contains them.
  EXPECT_EQ(reader.FileSize(), 5.0);
  std::string line;
  ASSERT_TRUE(reader.ReadLine(&line));
  EXPECT_EQ(line, "\xef\xbb\xbfx");
  EXPECT_EQ(reader.LineNumber(), 1);
  EXPECT_FALSE(reader.ReadLine());
  EXPECT_DOUBLE_EQ(reader.FractionRead(), 1.0);
}

TEST(TextReader, OpensNoFolderNorAMissingFile) {
  // kData ends in a slash and so names a folder. On Linux fopen can open a folder for reading, so
  // a successful open alone would not prove that there is a file.
  for (const std::string& path : {kData, kData + "no_such_file.txt"}) {
    ioTextReader reader;
    EXPECT_FALSE(reader.SetFileName(path, true)) << path;
    EXPECT_EQ(reader.FileSize(), 0.0) << path;
    EXPECT_DOUBLE_EQ(reader.FractionRead(), 0.0) << path;
    EXPECT_FALSE(reader.ReadLine()) << path;
  }
}

TEST(TextReader, TokensNumbersAndColumnsOfACrLfFile) {
  // German writes the decimal separator as a comma. A conversion that followed the locale would
  // stop at the point of 2.5 and give 2.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  ioTextReader reader;
  ASSERT_TRUE(reader.SetFileName(kData + "tokens_crlf.txt", true));
  EXPECT_EQ(reader.ByteOrderMarkKind(), ioTextReader::NO_MARK);
  std::string token;
  ASSERT_TRUE(reader.ReadLine());
  for (const char* expected : {"a", "b c", "d"}) {
    ASSERT_TRUE(reader.NextToken(token));
    EXPECT_EQ(token, expected);
  }
  EXPECT_FALSE(reader.NextToken(token));

  ASSERT_TRUE(reader.ReadLine());
  int integer = 0;
  double real = 0;
  ASSERT_TRUE(reader.NextInt(integer));
  EXPECT_EQ(integer, 12);
  EXPECT_FALSE(reader.NextInt(integer)) << "x is no number";
  ASSERT_TRUE(reader.NextToken(token));
  EXPECT_EQ(token, "x") << "a failed number leaves the token in place";
  ASSERT_TRUE(reader.NextDouble(real));
  EXPECT_EQ(real, 2.5);

  ASSERT_TRUE(reader.ReadLine());
  ASSERT_TRUE(reader.Columns(2, 0, token));
  EXPECT_EQ(token, "abc");
  EXPECT_FALSE(reader.Columns(0, 6, token));
  EXPECT_EQ(reader.LineNumber(), 3);

  // Back to the state before the first read: the number is 0 and the first line comes again.
  reader.Rewind();
  EXPECT_EQ(reader.LineNumber(), 0);
  ASSERT_TRUE(reader.ReadLine(&token));
  EXPECT_EQ(token, "a, \"b c\" ,d");
  std::setlocale(LC_ALL, "C");
}

TEST(TextReader, ThrowModeAndQuotes) {
  ioTextReader reader;
  std::FILE* file = std::tmpfile();
  // Three lines: one with an open quote, one with only blanks and one with the two characters 12.
  std::fputs("\"abc\n  \n12\n", file);
  std::rewind(file);
  reader.AttachFile(file);
  std::string token;
  ASSERT_TRUE(reader.ReadLine());
  ASSERT_TRUE(reader.NextToken(token)) << "without the throw flag an open quote runs to the end";
  EXPECT_EQ(token, "abc");
  reader.Rewind();
  ASSERT_TRUE(reader.ReadLine());
  // SetThrow returns the flag that was set before, here still false.
  EXPECT_FALSE(reader.SetThrow(true));
  EXPECT_THROW(reader.NextToken(token), ioNoCloseQuote);
  char c = 0;
  ASSERT_TRUE(reader.NextChar(c));
  EXPECT_EQ(c, 'a') << "the position stands after the opening quote";
  ASSERT_TRUE(reader.ReadLine());
  EXPECT_THROW(reader.NextToken(token), ioNoText);
  double real = 0;
  EXPECT_THROW(reader.NextDouble(real), ioNoText);
  ASSERT_TRUE(reader.ReadLine());
  int integer = 0;
  // The line has just two characters, so columns up to 5 reach past its end; that counts as no
  // text, although the 12 could be read.
  EXPECT_THROW(reader.ColumnsInt(0, 5, integer), ioNoText);
}

TEST(TextReader, OwnDelimitersAndFixedColumns) {
  ioTextReader reader;
  std::FILE* file = std::tmpfile();
  std::fputs("  12.5abc;7\n", file);
  std::rewind(file);
  reader.AttachFile(file);
  ASSERT_TRUE(reader.ReadLine());
  double real = 0;
  // Both ends belong to the range: columns 0 to 5 are "  12.5". Leaving out column 5 would give
  // 12.
  ASSERT_TRUE(reader.ColumnsDouble(0, 5, real));
  EXPECT_EQ(real, 12.5);
  // The previous set is returned. With ";" alone, blanks become part of a token, and the token
  // starts at the first column because the column read moved no position.
  EXPECT_EQ(reader.SetDelimiters(";"), " ,\t\r\n");
  std::string token;
  ASSERT_TRUE(reader.NextToken(token));
  EXPECT_EQ(token, "  12.5abc");
  int integer = 0;
  ASSERT_TRUE(reader.NextInt(integer));
  EXPECT_EQ(integer, 7);
  std::FILE* detached = reader.DetachFile();
  EXPECT_EQ(detached, file);
  // After DetachFile the caller closes the file; the reader has nothing left to read from.
  std::fclose(detached);
  EXPECT_FALSE(reader.ReadLine());
}

TEST(TextReader, ALineLongerThanTheBufferAndANulByte) {
  ioTextReader reader;
  // The line of 100 characters is many times longer than this buffer and must still arrive as one
  // line.
  reader.SetBufferSize(8);
  std::FILE* file = std::tmpfile();
  const std::string longLine(100, 'w');
  std::fputs(longLine.c_str(), file);
  std::fputs("\nab", file);
  // fputs ends at a NUL, so the byte is written on its own. The line is cut there, and "cd" is
  // skipped up to its line feed.
  std::fputc('\0', file);
  std::fputs("cd\nnext\n", file);
  std::rewind(file);
  reader.AttachFile(file);
  std::string line;
  ASSERT_TRUE(reader.ReadLine(&line));
  EXPECT_EQ(line, longLine);
  ASSERT_TRUE(reader.ReadLine(&line));
  EXPECT_EQ(line, "ab");
  ASSERT_TRUE(reader.ReadLine(&line));
  EXPECT_EQ(line, "next") << "a NUL byte must not merge lines";
}

}  // namespace
