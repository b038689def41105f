// Fixed-width fields, FORTRAN format statements, the free-format test of a basic package file and
// the read-error report.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "base/io/FixedFields.h"
#include "models/modflow/import/BasicFileFormat.h"
#include "models/modflow/import/FormatStatement.h"
#include "ImportFixture.h"

// Checks the low-level readers that the importers build on, from single fields up to the report of
// a failed read. The field readers take their columns off the front of the line, so successive
// calls walk along it. Format statements are expanded into flat lists of item kinds and widths, or
// refused with one message. The last two tests cover the search for the free-format option in a
// basic package file and the wording of read errors.
TEST(FixedFields, LongFieldsTruncateRealsAndBlankFieldsLeaveTheLine) {
  std::string line = "      12.5rest";
  long value = 0;
  EXPECT_TRUE(ioReadFixedLong(line, 10, value));
  EXPECT_EQ(value, 12);
  EXPECT_EQ(line, "rest");
  line = "          7";
  // The 7 stands in column 11, so the ten columns read are blank. The call fails and leaves the
  // line whole, which lets a caller still report or reread it.
  EXPECT_FALSE(ioReadFixedLong(line, 10, value));
  EXPECT_EQ(line, "          7");
  line = " 42";
  // A line shorter than the field is read as far as it goes and ends up empty.
  EXPECT_TRUE(ioReadFixedLong(line, 10, value));
  EXPECT_EQ(value, 42);
  EXPECT_TRUE(line.empty());
  std::string token;
  line = "  abc  def";
  EXPECT_TRUE(ioReadFixedToken(line, 7, token));
  EXPECT_EQ(token, "abc");
  EXPECT_EQ(line, "def");
}

TEST(FormatStatement, ItemsOfSupportedStatementsAndRefusals) {
  struct {
    const char* format;
    // The two lists run in parallel: kind 0 is a number field, 1 is a skip and 2 is the slash,
    // whose width is -1. Groups are written out in full, so (2(3I4,1X)) gives three fields of 4
    // and a skip of 1, twice over, eight items in all.
    std::vector<int> kinds, widths;
    bool error;
  } cases[] = {
      {"(1X,10G12.5)", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12}, false},
      {"(2(3I4,1X))", {0, 0, 0, 1, 0, 0, 0, 1}, {4, 4, 4, 1, 4, 4, 4, 1}, false},
      {"   (5X,2f10.3/)  ", {1, 0, 0, 2}, {5, 10, 10, -1}, false},
      {"(10(1PE12.4))", {}, {}, true},
      {"(2/)", {}, {}, true},
      {"(10F12.4,5)", {}, {}, true},
      {"(10)", {}, {}, true},
      {"(3(I4)", {}, {}, true},
      {"(99999999F10.3)", {}, {}, true},
      {"(1000(1000(1000I1)))", {}, {}, true},
      {"((((((((((I1))))))))))", {}, {}, true},
  };
  for (const auto& c : cases) {
    RecordingUserInterface ui;
    std::vector<int> kinds, widths;
    bool error = false;
    const int count = mfiParseFormatStatement(c.format, kinds, widths, error);
    EXPECT_EQ(error, c.error) << c.format;
    if (c.error) {
      // ASSERT rather than EXPECT, because the next line indexes the first message.
      ASSERT_EQ(ui.messages.size(), 1u) << c.format;
      EXPECT_EQ(ui.messages[0].text, "ERROR: UNSUPPORTED FORTRAN FORMAT STATEMENT.");
      // The limit holds for refused statements too: the nested 1000s would otherwise expand to a
      // billion items.
      EXPECT_LE(count, kMaxFormatItems);
      continue;
    }
    EXPECT_EQ(count, static_cast<int>(c.kinds.size())) << c.format;
    EXPECT_EQ(kinds, c.kinds) << c.format;
    EXPECT_EQ(widths, c.widths) << c.format;
  }
}

using BasicFileFormat = ImportFixture;

TEST_F(BasicFileFormat, FreeOnTheOptionsLineInAnyCaseAndShortFilesFail) {
  struct {
    const char* text;
    bool read;
    unsigned char freeFormat;
  } cases[] = {{"h1\nh2\n 1 2 3\nCHTOCH FREE\n", true, 1},
               {"h1\nh2\n 1 2 3\nFree\n", true, 1},
               {"h1\nh2\n 1 2 3\n  1  0  0 freedom\n", true, 0},
               {"h1\nh2\n 1 2 3\n", false, 1}};
  for (const auto& c : cases) {
    ui.messages.clear();
    // Each case starts from 1, so the 0 for "freedom" shows that the flag was cleared, and the 1
    // of the short file shows that a failed read leaves it alone.
    mfSetFreeFormat(1);
    write("model.bas", c.text);
    EXPECT_EQ(mfiFindBasicPackageFileFormat(path("model.bas")), c.read) << c.text;
    EXPECT_EQ(mfiFreeFormat(), c.freeFormat) << c.text;
    if (!c.read) {
      EXPECT_EQ(messages(), "Error reading model.bas. Premature end of file. Failed determining file format type.\n");
    }
  }
  EXPECT_FALSE(mfiFindBasicPackageFileFormat(path("missing.bas")));
  // A file that cannot be opened is reported with its full path, unlike a read error, which gives
  // the bare name.
  EXPECT_EQ(ui.messages.back().text, "Error opening file: " + path("missing.bas"));
}

TEST(ReadErrors, TheMessageNamesTheFileWithoutItsFolder) {
  RecordingUserInterface ui;
  struct Case {
    const char* file;
    // -1 stands for the end of the file; 0 is still reported as a line number. The line also picks
    // the closing sentence when the detail is empty.
    int line;
    const char* detail;
    const char* message;
  } cases[] = {
      {"/some/where/model.riv", 7, "Failed reading Q.", "Error reading model.riv at line 7. Failed reading Q."},
      {"C:\\model\\model.wel", -1, "Cannot read line containing itmp.",
       "Error reading model.wel. Premature end of file. Cannot read line containing itmp."},
      {"model.drn", 0, "", "Error reading model.drn at line 0. Reading terminated."},
      {"model.ghb", -1, "", "Error reading model.ghb. Premature end of file. Module data may not be complete."},
  };
  for (const Case& c : cases) mfiReportReadError(c.file, c.line, c.detail);
  ASSERT_EQ(ui.messages.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ui.messages[i].text, cases[i].message);
  EXPECT_EQ(ui.beeps, 4);
}
