// Attribute tables as card blocks and as project-file groups: the exact card text, the editor
// codes that cards cannot carry, damaged and cut-off blocks, counts that claim more than the file
// holds, and series ids translated to the series read from the same file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "base/io/LineReader.h"
#include "data/attributes/AttTable.h"
#include "platform/RecordingUserInterface.h"
#include "plots/series/TimeSeriesDatabase.h"
#include "plots/series/XYSeries.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQOptionalItems.h"
#include "zopa/ZQStrings.h"

namespace {

// Gives each test an empty series database and one temporary file, which write and read share. The
// process id in the file name keeps test processes running side by side from overwriting each
// other's file.
class AttTableFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { xyDeleteAllSeries(); }
  void TearDown() override {
    xyDeleteAllSeries();
    std::filesystem::remove(path);
  }
  static EAttColumn column(const std::string& name, int type, int editor = ATT_EDIT_NONE, int xy = 0) {
    return EAttColumn(AttColumnDescription{name, type, editor, xy});
  }
  std::string write(const EAttTable& table) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    table.WriteCards(file);
    // The cards are buffered, so the file has to be closed before its text is read back.
    std::fclose(file);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Reads the text as a table block, as the section reader does after "BEGTABLE".
  EAttTable read(const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened again.
    std::ofstream(path) << text;
    EAttTable table;
    std::FILE* file = std::fopen(path.c_str(), "r");
    // Warnings quote a line number, so counting starts at the first line of the given text.
    ioSetLineNumber(file, 0);
    // True is expected for damaged blocks too: damage shows in the recorded messages and in the
    // table contents, not in the return value.
    EXPECT_TRUE(table.ReadCards(file, "t.mapatt"));
    std::fclose(file);
    return table;
  }
  static EAttTable idsAndNames() {
    EAttTable table;
    EAttColumn ids = column("ID", ATT_INT), names = column("Name", ATT_STRING);
    ids.AppendIntValues({1, 2});
    names.AppendStringValues({"a", "b"});
    table.AddColumn(ids);
    table.AddColumn(names);
    return table;
  }

  std::string path = (std::filesystem::temp_directory_path() / ("zelt-atttable-" + std::to_string(::getpid()))).string();
  RecordingUserInterface ui;
};

TEST_F(AttTableFilesTest, CardsAreWrittenExactlyAndReadBackEqual) {
  // After the name, COLATT holds the type, the number of values and the editor keyword. Value
  // lines end with a blank before the line break, and that blank is part of the compared text.
  const std::string expected =
      "NROWCOL 2 2\nBEGCOL\nCOLATT \"ID\" 0 2 NONE\n1 2 \nXYSERIES 0\nENDCOL\n"
      "BEGCOL\nCOLATT \"Name\" 2 2 NONE\n\"a\" \"b\" \nXYSERIES 0\nENDCOL\nENDTABLE\n";
  EXPECT_EQ(write(idsAndNames()), expected);
  const EAttTable back = read(expected);
  std::vector<int> ids;
  std::vector<std::string> names;
  EXPECT_TRUE(back.GetIntColumnValues("ID", ids));
  EXPECT_TRUE(back.GetStringColumnValues("Name", names));
  EXPECT_EQ(ids, (std::vector<int>{1, 2}));
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AttTableFilesTest, EditorCodesOutsideTheKeywordsComeBackAsNone) {
  struct Case {
    int editor, back;
  };
  // Codes 4 and 9 come back as -1, the same as -1 itself, while the other codes survive the trip
  // through the file.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{4, -1}, Case{5, 5}, Case{6, 6}, Case{13, 13},
                       Case{9, -1}, Case{-1, -1}}) {
    EAttTable table;
    EAttColumn d = column("v", ATT_DOUBLE, c.editor);
    d.AppendDoubleValues({0.1, 1e-12});
    table.AddColumn(d);
    const EAttTable back = read(write(table));
    EXPECT_EQ(back.GetColumnEditor(0), c.back) << c.editor;
    std::vector<double> values;
    back.GetDoubleColumnValues(0, values);
    // Compared without a tolerance, so the cards must carry enough digits; 1e-12 printed with six
    // fixed decimals would come back as 0.
    EXPECT_EQ(values, (std::vector<double>{0.1, 1e-12}));
  }
}

// Each case names the rows, columns and warnings left after reading. Missing values are filled
// with 0 and cost one warning per block here, not one per value. In the huge-count case the table
// ends with 3 rows, as many as the value line has characters with its line break. The last case
// has two warnings, for the open quote and the blank line; the dropped duplicate and the absent
// XYSERIES cards add none.
TEST_F(AttTableFilesTest, DamagedAndShortBlocksKeepWhatWasReadAndWarn) {
  struct Case {
    const char* text;
    int rows, columns, warnings;
    std::vector<int> firstColumn;
  };
  const Case cases[] = {
      // The row count follows from the columns, not from NROWCOL.
      {"NROWCOL 5 1\nBEGCOL\nCOLATT \"ID\" 0 3 NONE\n1 2 3 \nXYSERIES 0\nENDCOL\nENDTABLE\n", 3, 1, 0, {1, 2, 3}},
      // Two of three values: one warning, the third 0.
      {"NROWCOL 3 1\nBEGCOL\nCOLATT \"ID\" 0 3 NONE\n1 2 \nXYSERIES 0\nENDCOL\nENDTABLE\n", 3, 1, 1, {1, 2, 0}},
      // A count far beyond the line costs no more than the line.
      {"NROWCOL 1 1\nBEGCOL\nCOLATT \"ID\" 0 2000000000 NONE\n7 \nXYSERIES 0\nENDCOL\nENDTABLE\n", 3, 1, 1, {7, 0, 0}},
      // Cut inside a column and inside the table: what came before stays.
      {"NROWCOL 2 2\nBEGCOL\nCOLATT \"ID\" 0 2 NONE\n1 2 \nXYSERIES 0\nENDCOL\nBEGCOL\nCOLATT \"N\" 2 2 NONE\n", 2, 2, 1,
       {1, 2}},
      {"NROWCOL 2 1\nBEGCOL\nCOLATT \"ID\" 0 2 NONE\n1 2 \nXYSERIES 0\nENDCOL\n", 2, 1, 1, {1, 2}},
      // An unclosed quote and a blank line are bad lines; a duplicate name is dropped.
      {"NROWCOL 1 2\nBEGCOL\nCOLATT \"ID 0 1 NONE\n\nCOLATT \"ID\" 0 1 NONE\n4 \nENDCOL\nBEGCOL\n"
       "COLATT \"ID\" 0 1 NONE\n9 \nENDCOL\nENDTABLE\n",
       1, 1, 2, {4}},
  };
  for (const Case& c : cases) {
    // Messages pile up in the fixture, so they are cleared to count those of this case alone.
    ui.messages.clear();
    const EAttTable back = read(c.text);
    EXPECT_EQ(back.GetNumRows(), c.rows) << c.text;
    EXPECT_EQ(back.GetNumColumns(), c.columns) << c.text;
    EXPECT_EQ(static_cast<int>(ui.messages.size()), c.warnings) << c.text;
    std::vector<int> values;
    back.GetIntColumnValues(0, values);
    EXPECT_EQ(values, c.firstColumn) << c.text;
  }
  ui.messages.clear();
  // The count is not a number on the third line. The block is cut off as well, so only the first
  // message is checked.
  read("NROWCOL 1 1\nBEGCOL\nCOLATT \"ID\" 0 x NONE\n");
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages[0].text, "Error reading t.mapatt on line 3. ");
}

TEST_F(AttTableFilesTest, DoubleQuotesInTextsBecomeSingleQuotes) {
  EAttTable table;
  EAttColumn names = column("say \"x\"", ATT_STRING);
  names.AppendStringValues({"a \"b\" c", "d"});
  table.AddColumn(names);
  // A double quote ends a text on a card, so inner ones are replaced on the way to the file, in
  // column names as well as in values. The change is permanent and gives no warning.
  const EAttTable back = read(write(table));
  EXPECT_EQ(back.GetColumnName(0), "say 'x'");
  std::vector<std::string> values;
  back.GetStringColumnValues(0, values);
  EXPECT_EQ(values, (std::vector<std::string>{"a 'b' c", "d"}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AttTableFilesTest, SeriesIdsBecomeTheSeriesReadFromTheSameFile) {
  const int a = xyNewSeries("L", {0}, {1}, "a"), b = xyNewSeries("L", {0}, {2}, "b");
  // File ids are the numbers the file uses for its series; they differ from the ids the database
  // hands out. With XYSERIES 1 the column's values are looked up as file ids: 42 becomes b, while
  // -1 and the unknown 7 become -1.
  xySetFileId(a, 41);
  xySetFileId(b, 42);
  const EAttTable back =
      read("NROWCOL 3 1\nBEGCOL\nCOLATT \"Q TS\" 0 3 BUTTON\n42 -1 7 \nXYSERIES 1\nENDCOL\nENDTABLE\n");
  std::vector<int> values;
  back.GetIntColumnValues(0, values);
  EXPECT_EQ(values, (std::vector<int>{b, -1, -1}));
  EXPECT_EQ(xyGetSeriesIdByFileId(42), -1);  // claimed: its file id is reset
  // No cell refers to 41, so that series can still be found by its file id.
  EXPECT_EQ(xyGetSeriesIdByFileId(41), a);
}

TEST_F(AttTableFilesTest, HdfGroupsKeepEditorsColumnsWithoutRowsAndSkipMissingColumns) {
  hid_t id = -1;
  ASSERT_GE(zqCreateFile(path, &id, true), 0);
  EAttTable table;
  table.AddColumn(column("ID", ATT_INT));
  table.AddColumn(column("Colour", ATT_INT, ATT_EDIT_COLOR));
  table.AddColumn(column("Name", ATT_STRING));
  table.AddColumn(column("ID", ATT_DOUBLE));  // dropped by the table already
  {
    // The inner scope releases the group handles before the file is closed below.
    const H5Handle empty = zqCreateOwnedGroup(id, "Empty");
    EXPECT_TRUE(table.WriteHdf5(empty.get(), -1));
    const H5Handle full = zqCreateOwnedGroup(id, "Full");
    EAttTable rows = idsAndNames();
    rows.AddColumn(column("Colour", ATT_INT, ATT_EDIT_COLOR));
    EXPECT_TRUE(rows.WriteHdf5(full.get(), -1));
    // Columns are numbered from 1 in the group, so this removes "Name" and leaves a gap between
    // "ID" and "Colour" that reading has to step over.
    H5Ldelete(full.get(), "Column2", H5P_DEFAULT);
    // The old entry must go first, because HDF5 does not create a second object under an existing
    // name. The new count claims far more columns than the group holds.
    H5Ldelete(full.get(), "Number", H5P_DEFAULT);
    zqWriteOneInt(full.get(), "Number", 2000000000, -1);
  }
  // This table starts filled, so the refused read below can be seen to leave its two columns in
  // place.
  EAttTable empty, full, untouched = idsAndNames();
  {
    const H5Handle emptyGroup = zqOpenGroupIfPresent(id, "Empty");
    const H5Handle fullGroup = zqOpenGroupIfPresent(id, "Full");
    EXPECT_TRUE(empty.ReadHdf5(emptyGroup.get()));
    EXPECT_TRUE(full.ReadHdf5(fullGroup.get()));
    EXPECT_FALSE(untouched.ReadHdf5(id));  // no "Number"
  }
  zqCloseFile(id);
  EXPECT_EQ(empty.GetNumColumns(), 3);
  EXPECT_EQ(empty.GetNumRows(), 0);
  EXPECT_EQ(empty.GetColumnEditor(1), ATT_EDIT_COLOR);
  ASSERT_EQ(full.GetNumColumns(), 2);
  // "Colour" moves up to index 1 because the missing column leaves no empty place in the table.
  EXPECT_EQ(full.GetColumnName(1), "Colour");
  EXPECT_EQ(full.GetColumnEditor(1), ATT_EDIT_COLOR);
  EXPECT_EQ(full.GetNumRows(), 2);
  EXPECT_EQ(untouched.GetNumColumns(), 2);
}

}  // namespace
