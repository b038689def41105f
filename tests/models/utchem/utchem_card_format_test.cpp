// The conventions of the UTCHEM input file and their recognition: cell-array data lines, section
// and card banners, and the reader's classification of lines and cards.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "models/utchem/UtchemCardFormat.h"
#include "models/utchem/UtchemCardRecognition.h"

namespace {

// What a writer puts into a stream, as text.
template <typename Write>
std::string written(Write write) {
  // The stream has to be rewound between writing and reading, both to start at the first character
  // and because C requires it when a stream changes direction. A temporary file disappears when it
  // is closed.
  std::FILE* file = std::tmpfile();
  write(file);
  std::rewind(file);
  std::string text;
  // c is an int because fgetc returns EOF outside the range of character values.
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

// The indices run layer, column, row, and so do the sizes here; they differ from the layer, row,
// column order in which the file runs through the cells.
chcellarray filled(int nz, int nx, int ny, double value) {
  return chcellarray(nz, std::vector<std::vector<double>>(nx, std::vector<double>(ny, value)));
}

using UtchemCardFormatTest = GridFixture;

TEST_F(UtchemCardFormatTest, ACellArrayIsOneRepeatGroupOrEveryValue) {
  build3D(10, 10, 10);
  // The expected text when one cell differs: 999 values of 0.300000 and the last, 0.3 + 2e-6,
  // printed as 0.300002.
  const std::string all1000 = [] {
    std::string line;
    for (int n = 0; n < 1000; ++n) line += n == 999 ? "  0.300002" : "  0.300000";
    return line + "\n";
  }();
  struct Case {
    double change;
    chRepeatForm form;
    std::string expected;
  };
  // A difference of 5e-7 still counts as equal and keeps the repeat group, while 2e-6 forces all
  // values to be written. The form decides whether one or two blanks precede the group.
  for (const Case& c : {Case{0.0, CH_REPEAT_TWO_BLANKS, "  1000*0.300000\n"},
                        Case{0.0, CH_REPEAT_ONE_BLANK, " 1000*0.300000\n"},
                        Case{5e-7, CH_REPEAT_TWO_BLANKS, "  1000*0.300000\n"},
                        Case{2e-6, CH_REPEAT_TWO_BLANKS, all1000}}) {
    chcellarray array = filled(10, 10, 10, 0.3);
    // The very last cell is changed, so the writer must compare the whole array before it may use
    // a repeat group.
    array[9][9][9] += c.change;
    EXPECT_EQ(written([&](std::FILE* f) { chiWriteCellArray(f, array, c.form); }), c.expected) << c.change;
  }
  // An empty array is written as zeros. The count of 1000 must come from the 10 x 10 x 10 grid,
  // since the array has no cells to count.
  EXPECT_EQ(written([](std::FILE* f) { chiWriteCellArray(f, chcellarray()); }), "  1000*0.000000\n");
}

TEST_F(UtchemCardFormatTest, EveryValueRunsThroughColumnsThenRowsThenLayers) {
  build3D(3, 2, 2);
  chcellarray array = filled(2, 3, 2, 0.0);
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) array[k][i][j] = 100 * k + 10 * j + i;
  // Each value encodes its cell as 100 k + 10 j + i: 12 is column 2, row 1, layer 0. The column
  // changes fastest, then the row, then the layer, although the array is indexed by column before
  // row.
  EXPECT_EQ(written([&](std::FILE* f) { chiWriteCellArray(f, array); }),
            "  0.000000  1.000000  2.000000  10.000000  11.000000  12.000000"
            "  100.000000  101.000000  102.000000  110.000000  111.000000  112.000000\n");
}

TEST_F(UtchemCardFormatTest, BannersFrameSectionsAndMarkCards) {
  const std::string rule = "CC" + std::string(67, '*');
  EXPECT_EQ(written([](std::FILE* f) { chiWriteSectionBanner(f, "CC  WELL DATA"); }),
            "CC\n" + rule + "\nCC\nCC  WELL DATA\nCC\n" + rule + "\nCC\n");
  // The last argument is the number of CC lines put above the heading, here two.
  EXPECT_EQ(written([](std::FILE* f) { EXPECT_TRUE(chiWriteCardBanner(f, CH_CARD_WELL_COUNT, 2)); }),
            "CC\nCC\n*----NWELL IRO ITIME NWREL\n");
  // Codes without a card are refused with false and leave the stream untouched.
  for (int code : {-1, 24})
    EXPECT_EQ(written([code](std::FILE* f) { EXPECT_FALSE(chiWriteCardBanner(f, code, 2)); }), "") << code;
}

TEST_F(UtchemCardFormatTest, LinesAreTrimmedAndClassified) {
  struct Case {
    std::string line;
    int kind;
    std::string trimmed;
  };
  // CC in either case starts a comment, whatever follows. A section title must match in case and
  // spacing, so one blank after CC makes it a plain comment. A marker needs a star and four
  // dashes; with three the line is data. A blank line is data too.
  const std::vector<Case> cases{
      {"CC", CH_LINE_COMMENT, "CC"},
      {" \tcc \r\n", CH_LINE_COMMENT, "cc"},
      {"CC  a comment", CH_LINE_COMMENT, "CC  a comment"},
      {"CCX", CH_LINE_COMMENT, "CCX"},
      {"  CC  OUTPUT OPTIONS \r", CH_SECTION_OUTPUT, "CC  OUTPUT OPTIONS"},
      {"CC  RESERVOIR PROPERTIES", CH_SECTION_RESERVOIR, "CC  RESERVOIR PROPERTIES"},
      {"CC  PHYSICAL PROPERTIES", CH_SECTION_PHYSICAL, "CC  PHYSICAL PROPERTIES"},
      {"CC  WELL DATA", CH_SECTION_WELLS, "CC  WELL DATA"},
      {"cc  well data", CH_LINE_COMMENT, "cc  well data"},
      {"CC WELL DATA", CH_LINE_COMMENT, "CC WELL DATA"},
      {"\v*----TMAX\f", CH_LINE_MARKER, "*----TMAX"},
      {"*---TMAX", CH_LINE_DATA, "*---TMAX"},
      {"  1.0  2.0", CH_LINE_DATA, "1.0  2.0"},
      {"", CH_LINE_DATA, ""},
      {" \t ", CH_LINE_DATA, ""},
  };
  for (const Case& c : cases) {
    // The classifier trims the string it is given, so it works on a copy and the table keeps the
    // original.
    std::string line = c.line;
    EXPECT_EQ(chiClassifyLine(line), c.kind) << c.line;
    EXPECT_EQ(line, c.trimmed);
  }
}

TEST_F(UtchemCardFormatTest, CardHeadersAreReadPastTheirComments) {
  // Every card the writer marks from the table reads back as its code.
  std::vector<int> codes;
  // Each card is a comment, its banner and one data line, so the reader has to pass the comment
  // and the CC lines before it meets the heading.
  const std::string text = written([](std::FILE* f) {
    for (int code = 0; code < CH_CARD_COUNT; ++code) {
      std::fputs("CC a descriptive comment\n", f);
      chiWriteCardBanner(f, code, 2);
      std::fputs("  1  2\n", f);
    }
    // The rules of stars in a section banner also start with CC, so they count as comments and the
    // title is the first line the reader reports.
    chiWriteSectionBanner(f, chSectionTitle(CH_SECTION_PHYSICAL));
    std::fputs("CC\n*----TMAX \r\n*---- TMAX\n*----UNKNOWN\n", f);
  });
  std::FILE* file = std::tmpfile();
  std::fputs(text.c_str(), file);
  std::rewind(file);
  for (int code = 0; code < CH_CARD_COUNT; ++code) {
    // Each card takes two calls: the first passes the comments and gives the card's code, the
    // second meets the data line and gives 0.
    EXPECT_EQ(chiReadCardHeader(file), code) << chCardLabel(code);
    EXPECT_EQ(chiReadCardHeader(file), 0) << "the data line after " << chCardLabel(code);
  }
  EXPECT_EQ(chiReadCardHeader(file), CH_SECTION_PHYSICAL);
  EXPECT_EQ(chiReadCardHeader(file), CH_CARD_TMAX) << "trailing white space is trimmed";
  EXPECT_EQ(chiReadCardHeader(file), -1) << "a blank after the dashes is part of the label";
  // A well-formed marker whose label is not in the table gives -1, which sets it apart from the 0
  // of a data line.
  EXPECT_EQ(chiReadCardHeader(file), -1);
  EXPECT_EQ(chiReadCardHeader(file), 0) << "the end of the file";
  std::fclose(file);
}

}  // namespace
