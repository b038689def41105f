// Cutting lines into fields, counting lines and columns, and the data-line range of the options.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "io/textimport/BreakEditing.h"
#include "io/textimport/PreviewTable.h"
#include "io/textimport/TextFileScan.h"
#include "io/textimport/TextImportOptions.h"

namespace {

ETextImportOptions delimited(unsigned delimiters, bool merge, bool skipLeading) {
  ETextImportOptions options;
  options.m_delimiters = delimiters;
  options.m_mergeDelimiters = merge;
  options.m_skipLeading = skipLeading;
  return options;
}

// The fields come back with their quotes; removing those is the separate step of tiStripQualifier.
std::vector<std::string> fields(const std::string& line, const ETextImportOptions& options) {
  return tiSplitLine(line, kTiMaxColumns, options, false);
}

// The caller closes the file, which also deletes it. tmpfile opens in binary mode, so "\r\n"
// reaches the reader unchanged. The rewind is needed to go from writing to reading and to start at
// the first byte.
std::FILE* fileOf(const std::string& text) {
  std::FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  return file;
}

TEST(TextSplitting, DelimitedLinesCutAsTheOptionsSay) {
  struct Case {
    std::string line;
    ETextImportOptions options;
    std::vector<std::string> expected;
  };
  // With merging, the run ", " is one cut. Without it each character cuts, so "a, b" has an empty
  // field between the comma and the space. A delimiter inside quotes does not cut, and one at the
  // end of the line adds no empty field even when merging is off.
  const unsigned spaceComma = TI_SPACE | TI_COMMA;
  const std::vector<Case> cases = {
      {"a, b,,c", delimited(spaceComma, true, true), {"a", "b", "c"}},
      {"a, b,,c", delimited(spaceComma, false, true), {"a", "", "b", "", "c"}},
      {"  1 2", delimited(TI_SPACE, true, true), {"1", "2"}},
      {"  1 2", delimited(TI_SPACE, false, false), {"", "", "1", "2"}},
      {"x,\"a,b\",y", delimited(TI_COMMA, true, true), {"x", "\"a,b\"", "y"}},
      {"1,2,", delimited(TI_COMMA, false, true), {"1", "2"}},
      {"1;2|3", [] {
         ETextImportOptions o = delimited(TI_SEMICOLON | TI_OTHER, false, true);
         o.m_otherDelimiter = "|x";
         return o;
       }(), {"1", "2", "3"}},
      {"a\tb c", delimited(TI_TAB, true, true), {"a", "b c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(fields(c.line, c.options), c.expected) << c.line;
}

// The qualifier must enclose the field and not occur inside it: a quote in the middle leaves the
// whole field as it was. Two quotes with nothing between them stay too.
TEST(TextSplitting, QualifierIsStrippedOnlyAroundAWholeField) {
  struct Case {
    std::string field;
    int qualifier;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{{"\"a,b\"", TI_QUALIFIER_DOUBLE, "a,b"},
                                         {"\"a\"b\"", TI_QUALIFIER_DOUBLE, "\"a\"b\""},
                                         {"'q'", TI_QUALIFIER_SINGLE, "q"},
                                         {"'q'", TI_QUALIFIER_DOUBLE, "'q'"},
                                         {"\"\"", TI_QUALIFIER_DOUBLE, "\"\""}}) {
    // tiStripQualifier changes its argument in place, so it works on a copy and the original is
    // left for the failure message.
    std::string field = c.field;
    tiStripQualifier(field, c.qualifier);
    EXPECT_EQ(field, c.expected) << c.field;
  }
}

// Two breaks make three spans: columns 0 to 4, 5 to 9 and the rest. A short line still gives three
// fields, so the columns of all rows line up.
TEST(TextSplitting, FixedBreaksCutSpansAndShortLinesGiveEmptyFields) {
  ETextImportOptions options;
  options.m_fixedWidth = 1;
  options.m_breaks = {5, 10};
  EXPECT_EQ(fields("abcdefghijklmno", options), (std::vector<std::string>{"abcde", "fghij", "klmno"}));
  EXPECT_EQ(fields("abc", options), (std::vector<std::string>{"abc", "", ""}));
  // A break is put where a run of blanks begins, not where the next word does: the two spaces
  // start at 2 and the tab is at 6.
  EXPECT_EQ(tiDetectBreaks("ab  cd\tef"), (std::vector<int>{2, 6}));
}

TEST(TextScanning, ALastLineWithoutNewlineIsCounted) {
  for (const auto& [text, lines] : std::vector<std::pair<std::string, int>>{
           {"", 0}, {"a\n", 1}, {"a\nb", 2}, {"a\r\nb\r\n", 2}, {"\n\n", 2}}) {
    std::FILE* file = fileOf(text);
    EXPECT_EQ(tiCountLines(file), lines) << text;
    std::fclose(file);
  }
}

// Spreadsheets save "CSV UTF-8" with the encoding mark in front of the first line; it is no part of the
// first field. Only the file's first bytes are the mark.
TEST(TextScanning, TheUtf8MarkAtTheFileStartIsNoPartOfTheFirstLine) {
  // The mark is three bytes and has to be complete: a lone \xef is kept as text. A file with
  // nothing but the mark still has one line, an empty one. The literals are split where the next
  // character is a hex digit, which would otherwise join the escape.
  const struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"marked file", "\xef\xbb\xbf" "1,2\n3,4\n", {"1,2", "3,4"}},
      {"the mark alone", "\xef\xbb\xbf", {""}},
      {"a Latin-1 letter i with diaeresis first stays", "\xef" "1,2\n", {"\xef" "1,2"}},
      {"the same bytes further on stay", "a\n\xef\xbb\xbf" "b\n", {"a", "\xef\xbb\xbf" "b"}},
  };
  for (const Case& c : cases) {
    std::FILE* file = fileOf(c.text);
    std::vector<std::string> lines;
    std::string line;
    while (tiReadLine(file, line)) lines.push_back(line);
    EXPECT_EQ(lines, c.lines) << c.name;
    // Reading has reached the end of the file. Counting starts again from the front and must agree
    // with the number of lines read.
    std::rewind(file);
    EXPECT_EQ(tiCountLines(file), static_cast<int>(c.lines.size())) << c.name;
    std::fclose(file);
  }
}

TEST(TextScanning, ColumnsAreTheMostFieldsOfFiveLinesFromTheStartRow) {
  std::FILE* file = fileOf("title line with five words\n1 2\n1 2 3\n\n4\n5\n6 7 8 9 10 11\n");
  ETextImportOptions options = delimited(TI_SPACE, true, true);
  options.m_startRow = 1;
  options.m_headingRow = 1;
  // The position is put inside the first line to show that counting does not start from it and
  // that it is restored afterwards.
  std::fseek(file, 3, SEEK_SET);
  // The title has five words but is skipped. The five lines after it have at most 3 fields; the
  // line with six fields comes sixth and is out of reach.
  EXPECT_EQ(tiCountColumns(file, options), 3);
  EXPECT_EQ(std::ftell(file), 3);
  // With three lines skipped, the line of six fields falls within the five that are looked at.
  options.m_startRow = 3;
  EXPECT_EQ(tiCountColumns(file, options), 6);
  std::fclose(file);
}

TEST(TextScanning, DataLinesNeverGoNegative) {
  struct Case {
    int lines, start;
    bool heading;
    int dataLines, skip;
  };
  // The skip is the start row less one, plus one for a heading, and the data lines are what
  // remains, at least 0: 10 lines from row 4 with a heading skip 4 and leave 6; 3 lines from row 5
  // skip 4 and leave 0.
  for (const Case& c : std::vector<Case>{{10, 1, false, 10, 0}, {10, 1, true, 9, 1}, {10, 4, true, 6, 4},
                                         {3, 3, true, 0, 3}, {3, 5, false, 0, 4}, {0, 1, true, 0, 1}}) {
    ETextImportOptions options;
    options.m_lineCount = c.lines;
    options.m_startRow = c.start;
    options.m_headingRow = c.heading;
    // Starts at a value that no case expects, so a skip that was not written is noticed.
    int skip = -1;
    EXPECT_EQ(tiGetDataLines(options, skip), c.dataLines) << c.lines << " " << c.start;
    EXPECT_EQ(skip, c.skip);
  }
}

TEST(TextScanning, DataRowsKeepHeadingsAndRefuseLinesPastTheBound) {
  // The last line has no newline and the third is empty: the first must still be read, the second
  // passed over.
  std::FILE* file = fileOf("Name,X\n\"B 1\",2\n\nB2,3");
  ETextImportOptions options = delimited(TI_COMMA, true, true);
  options.m_lineCount = tiCountLines(file);
  options.m_startRow = 1;
  options.m_headingRow = 1;
  TextImportRows rows;
  ASSERT_TRUE(tiReadDataRows(file, options, 2, rows));
  EXPECT_EQ(rows.headings, (std::vector<std::string>{"Name", "X"}));
  EXPECT_EQ(rows.rows, (std::vector<std::vector<std::string>>{{"B 1", "2"}, {"B2", "3"}}));
  EXPECT_EQ(rows.firstLineNumber, 2);
  std::fclose(file);

  // A single line ten characters over the limit makes the whole read fail. The heading is switched
  // off so that this line is data.
  std::FILE* wide = fileOf(std::string(kTiMaxLineLength + 10, 'x') + "\n");
  options.m_headingRow = 0;
  options.m_lineCount = 1;
  EXPECT_FALSE(tiReadDataRows(wide, options, 1, rows));
  std::fclose(wide);
}

TEST(TextPreview, StepTwoTableStripsQualifiersAndShowsEmptyFieldsAsABlank) {
  std::FILE* file = fileOf("x,\"a,b\",y\n\n1,\"\",3\n4,5\n");
  ETextImportOptions options = delimited(TI_COMMA, false, true);
  options.m_startRow = 1;
  const std::vector<std::vector<std::string>> table = tiBuildPreviewTable(file, options);
  // The outer list holds columns, not rows. A quoted empty field is shown as a blank, while the
  // field that the short row "4,5" lacks stays an empty string.
  EXPECT_EQ(table, (std::vector<std::vector<std::string>>{{"x", "1", "4"}, {"a,b", " ", "5"}, {"y", "3", ""}}));
  const AlignedPreview aligned = tiAlignPreview({"1,22", "333,4"}, options);
  // Each column is as wide as its longest field plus one space: widths 3 and 2 put the second
  // column at 4.
  EXPECT_EQ(aligned.lines, (std::vector<std::string>{"1   22 ", "333 4  "}));
  EXPECT_EQ(aligned.columnStarts, (std::vector<int>{0, 4}));
  std::fclose(file);
}

TEST(TextPreview, BreaksStaySortedAndDistinctWhileEdited) {
  std::vector<int> breaks;
  // The second 10 is ignored and 5 is sorted in before it.
  for (int column : {10, 5, 10, 20}) tiInsertBreak(breaks, column);
  EXPECT_EQ(breaks, (std::vector<int>{5, 10, 20}));
  // At 7 units a character, column 10 lies at 70. A position of 74 is 4 away and finds the break,
  // at index 1; 76 is 6 away and outside the reach of 5.
  EXPECT_EQ(tiFindBreak(breaks, 10 * 7 + 4, 7, 5), 1);
  EXPECT_EQ(tiFindBreak(breaks, 10 * 7 + 6, 7, 5), -1);
  // Moving returns the break's new index, because sorting can change its place: 5 moved to 25 goes
  // from first to last.
  EXPECT_EQ(tiMoveBreak(breaks, 0, 25), 2);
  EXPECT_EQ(breaks, (std::vector<int>{10, 20, 25}));
  // A break moved onto another merges with it. The list gets shorter, and the index returned is
  // that of the break already there.
  EXPECT_EQ(tiMoveBreak(breaks, 2, 20), 1);
  EXPECT_EQ(breaks, (std::vector<int>{10, 20}));
}

}  // namespace
