// The dBase tables of shapefile layers: header and descriptor checks, field values as texts and
// variants, the layer's rows, and joins of another table by a key field.
#include <gtest/gtest.h>

#include "OgrFiles.h"
#include "gis/shapefile/DbaseJoin.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ShapefileDbase.h"
#include "platform/RecordingUserInterface.h"

namespace {

class DbaseTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ogrAvailable()) GTEST_SKIP() << "GDAL's Python bindings (python3-gdal) are not installed";
    // Three wells: records 0, 1 and 2.
    ASSERT_TRUE(runOgr(folder, R"(
source, out = layer('wells', ogr.wkbPoint, [('KEY', ogr.OFTReal), ('NAME', ogr.OFTString), ('CODE', ogr.OFTString),
                                          ('DUG', ogr.OFTDate)])
add(out, 'POINT (1 1)', KEY=7, NAME='Well', CODE='a', DUG='2007/03/15')
add(out, 'POINT (2 2)', KEY=8, NAME='Pump', CODE='b', DUG='1999/12/31')
add(out, 'POINT (3 3)', KEY=9, NAME='Pit', CODE='c', DUG='2020/01/02')
source = None
source, out = layer('table', ogr.wkbNone, [('ID', ogr.OFTReal), ('AMOUNT', ogr.OFTReal), ('LABEL', ogr.OFTString)])
add(out, None, ID=7.0000005, AMOUNT=2.5, LABEL='seven')
add(out, None, ID=8.5, AMOUNT=3.25, LABEL='eight')
source = None
source, out = layer('names', ogr.wkbNone, [('NAME', ogr.OFTString), ('DEPTH', ogr.OFTReal), ('WHEN', ogr.OFTDate)])
add(out, None, NAME='well', DEPTH=10, WHEN='2001/01/01')
add(out, None, NAME='Pump', DEPTH=20, WHEN='2001/01/02')
source = None
)"));
    ASSERT_TRUE(wells.Open(folder.file("wells.shp")));
  }
  void TearDown() override { wells.FreeShapes(); }
  // The shapes' record texts from the first record of the file to the last.
  std::vector<std::vector<std::string>> rowsInFileOrder() {
    std::vector<std::vector<std::string>> rows;
    for (const ArcShape* s = wells.GetShapeList(); s; s = s->next) rows.insert(rows.begin(), wells.GetRecordTexts(*s));
    return rows;
  }
  std::vector<int> joinRowsInFileOrder() const {
    std::vector<int> rows;
    for (const ArcShape* s = wells.GetShapeList(); s; s = s->next) rows.insert(rows.begin(), s->GetJoinRow());
    return rows;
  }
  bool join(const char* table, int layerKey, int tableKey, int data) {
    EDbaseJoin record;
    record.tablePath = folder.file(table);
    record.layerKeyField = layerKey;
    record.tableKeyField = tableKey;
    record.dataField = data;
    return giJoinTable(wells, record);
  }
  RecordingUserInterface ui;
  ShapefileFolder folder;
  EShapefile wells;
};

TEST_F(DbaseTablesTest, FieldsReadAsTextsNumbersAndVariants) {
  EXPECT_EQ(wells.GetFieldNames(), (std::vector<std::string>{"KEY", "NAME", "CODE", "DUG"}));
  const std::vector<std::vector<std::string>> rows = rowsInFileOrder();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][1], "Well");
  EXPECT_EQ(rows[0][3], "2007/03/15");
  EXPECT_EQ(std::stod(rows[0][0]), 7.0);

  EShapefileDbase table(wells);
  char type = 0;
  std::string text, name;
  double number = 0;
  ASSERT_TRUE(table.ReadValue(0, 3, type, text, number, name));
  EXPECT_EQ(type, 'D');
  EXPECT_EQ(text, "2007/03/15");
  EXPECT_EQ(number, 2007.0);
  EXPECT_EQ(name, "DUG");
  EXPECT_FALSE(table.ReadValue(3, 0, type, text, number, name));
  EXPECT_FALSE(table.ReadValue(0, -1, type, text, number, name));

  const ArcShape* last = wells.GetShapeList();
  const std::vector<giVariant> values = wells.GetRecordValues(*last);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[0].kind, giVariant::Real);
  EXPECT_EQ(values[0].number, 9.0);
  EXPECT_EQ(values[1], (giVariant{giVariant::Text, "Pit", 0.0, 0}));
  EXPECT_EQ(values[3].kind, giVariant::Date);
  EXPECT_EQ(values[3].number, giAutomationDate(2020, 1, 2));
  EXPECT_EQ(giAutomationDate(2007, 3, 15), 39156.0);
  EXPECT_EQ(giAutomationDate(1899, 12, 30), 0.0);
  EXPECT_TRUE(ui.messages.empty());
}

// The header checks: every failing one leaves the table unopened without a message; the writers'
// fixed date 99/9/9 is valid. A memo field leaves no fields at all.
TEST_F(DbaseTablesTest, HeadersThatFailTheChecksLeaveTheTableEmpty) {
  const std::string original = readBytes(folder.file("wells.dbf"));
  struct Case {
    const char* name;
    std::size_t offset;
    std::string bytes;
    bool readable;
    bool fields;
  };
  const Case cases[] = {
      {"month 0", 2, std::string(1, '\0'), false, false},
      {"day 32", 3, "\x20", false, false},
      {"negative record length", 10, "\xff\xff", false, false},
      {"version 4", 0, "\x04", false, false},
      {"99/9/9", 1, "\x63\x09\x09", true, true},
      {"a memo field", 32 + 11, "M", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = original;
    bytes.replace(c.offset, c.bytes.size(), c.bytes);
    writeBytes(folder.file("wells.dbf"), bytes);
    EShapefileDbase table(wells);
    EXPECT_EQ(table.GetFieldNames().size(), c.fields ? 4u : 0u);
    EXPECT_EQ(table.GetRecordCount(), c.readable ? 3 : 0);
    EXPECT_EQ(table.GetRecordTexts(*wells.GetShapeList()).empty(), !c.fields);
  }
  EXPECT_TRUE(ui.messages.empty());
}

// A record count beyond the records the file holds is cut to them; two names that agree but for
// their case each show their own value.
TEST_F(DbaseTablesTest, CountsAreHeldToTheFileAndFieldsAreReadByDescriptor) {
  std::string bytes = readBytes(folder.file("wells.dbf"));
  bytes[4] = '\x40';
  bytes[5] = '\x42';
  bytes.replace(2 * 32 + 32, 4, std::string("code\0", 5).substr(0, 4));
  writeBytes(folder.file("wells.dbf"), bytes);
  EShapefileDbase table(wells);
  EXPECT_EQ(table.GetFieldNames(), (std::vector<std::string>{"KEY", "NAME", "code", "DUG"}));
  EXPECT_EQ(table.GetRecordCount(), 3);
  const std::vector<std::vector<std::string>> rows = rowsInFileOrder();
  EXPECT_EQ(rows[1][1], "Pump");
  EXPECT_EQ(rows[1][2], "b");
}

// Zero bytes padding the header after the terminator make one more descriptor, whose type byte is 0:
// it is dropped and the fields keep their order and values.
TEST_F(DbaseTablesTest, ADescriptorOfTypeZeroIsDropped) {
  std::string bytes = readBytes(folder.file("wells.dbf"));
  const int headerLength = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
  bytes.insert(static_cast<std::size_t>(headerLength), std::string(32, '\0'));
  bytes[8] = static_cast<char>((headerLength + 32) & 0xff);
  bytes[9] = static_cast<char>((headerLength + 32) >> 8);
  writeBytes(folder.file("wells.dbf"), bytes);
  EXPECT_EQ(wells.GetFieldNames(), (std::vector<std::string>{"KEY", "NAME", "CODE", "DUG"}));
  EXPECT_EQ(rowsInFileOrder()[2][1], "Pit");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DbaseTablesTest, WithoutATableALayerHasNoFieldsAndEmptyRecords) {
  std::filesystem::remove(folder.file("wells.dbf"));
  EXPECT_TRUE(wells.GetFieldNames().empty());
  EXPECT_TRUE(wells.GetRecordTexts(*wells.GetShapeList()).empty());
  EXPECT_TRUE(giGetShapefileRecordRows(wells).empty());
  EXPECT_TRUE(ui.messages.empty());
}

// The rows of the layer run from the file's last record to its first, joined columns after the own.
TEST_F(DbaseTablesTest, AJoinMatchesNumbersWithinTheToleranceAndShowsSixDecimals) {
  ASSERT_TRUE(join("table.dbf", 0, 0, -1));
  EXPECT_EQ(joinRowsInFileOrder(), (std::vector<int>{0, -1, -1}));
  EXPECT_EQ(wells.GetFieldNames(),
            (std::vector<std::string>{"KEY", "NAME", "CODE", "DUG", "ID", "AMOUNT", "LABEL"}));
  const std::vector<std::vector<std::string>> rows = giGetShapefileRecordRows(wells);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2], (std::vector<std::string>{rows[2][0], "Well", "a", "2007/03/15", "7.000000", "2.500000", "seven"}));
  EXPECT_EQ(std::vector<std::string>(rows[0].begin() + 4, rows[0].end()), (std::vector<std::string>{"", "", ""}));
  const std::vector<giVariant> values = wells.GetRecordValues(*wells.GetShapeList()->next->next);
  EXPECT_EQ(values[5], (giVariant{giVariant::Real, "", 2.5, 0}));
}

TEST_F(DbaseTablesTest, TextKeysMatchWithTheirCase) {
  ASSERT_TRUE(join("names.dbf", 1, 0, 1));
  EXPECT_EQ(joinRowsInFileOrder(), (std::vector<int>{-1, 1, -1}));
  const std::vector<std::vector<std::string>> rows = rowsInFileOrder();
  EXPECT_EQ(rows[0].back(), "");
  EXPECT_EQ(rows[1].back(), "20.000000");
}

// A date among the joined fields joins nothing; a key of another kind is told and keeps the join
// that was there.
TEST_F(DbaseTablesTest, JoinsThatCannotBeMadeLeaveTheEarlierJoin) {
  ASSERT_TRUE(join("table.dbf", 0, 0, 2));
  const std::vector<std::string> names = wells.GetFieldNames();
  EXPECT_FALSE(join("names.dbf", 1, 0, -1));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(join("names.dbf", 0, 0, 1));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error:  join field data types do not match!");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
  EXPECT_EQ(wells.GetFieldNames(), names);
  EXPECT_EQ(rowsInFileOrder()[0].back(), "seven");
}

// A layer with a null record: each shape is paired with its own record.
TEST_F(DbaseTablesTest, ShapesAfterANullRecordJoinTheirOwnRecords) {
  ASSERT_TRUE(runOgr(folder, R"(
source, out = layer('gaps', ogr.wkbPoint, [('NAME', ogr.OFTString)])
add(out, 'POINT (1 1)', NAME='Pump')
add(out, None, NAME='well')
add(out, 'POINT (3 3)', NAME='Pump')
source = None
)"));
  EShapefile gaps;
  ASSERT_TRUE(gaps.Open(folder.file("gaps.shp")));
  EDbaseJoin record;
  record.tablePath = folder.file("names.dbf");
  record.dataField = 1;
  ASSERT_TRUE(giJoinTable(gaps, record));
  std::vector<int> rows;
  for (const ArcShape* s = gaps.GetShapeList(); s; s = s->next) rows.push_back(s->GetJoinRow());
  EXPECT_EQ(rows, (std::vector<int>{1, 1}));
  gaps.FreeShapes();
}

// Date fields whose year reads as a number no date has ("1e99", "inf", "nan"): each still reads as a
// date, of no such year, beside a good one.
TEST(DbaseDateFieldTest, AYearOfExponentOrInfinityReadsAsNoYear) {
  RecordingUserInterface ui;
  EShapefileDbase table(std::string(ZELT_TEST_DATA) + "/bad-inputs/dbase-date-digits-inf.dbf");
  ASSERT_EQ(table.GetFieldNames(), (std::vector<std::string>{"DUG", "WHEN"}));
  ASSERT_EQ(table.GetRecordCount(), 2);
  std::vector<double> dates;
  for (int record = 0; record < 2; ++record)
    for (int field = 0; field < 2; ++field) {
      char type = 0;
      std::string text, name;
      double number = 0;
      ASSERT_TRUE(table.ReadValue(record, field, type, text, number, name));
      giVariant value;
      ASSERT_TRUE(table.ParseVariant(*table.GetField(field), value));
      EXPECT_EQ(value.kind, giVariant::Date);
      dates.push_back(value.number);
    }
  EXPECT_EQ(dates[3], giAutomationDate(2007, 3, 15));
  EXPECT_EQ(dates[0], giAutomationDate(0, 1, 1));
  EXPECT_EQ(dates[1], giAutomationDate(0, 99, 99));
}

}  // namespace
