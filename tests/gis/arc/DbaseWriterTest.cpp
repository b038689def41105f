// The dBase writer: the bytes it lays down, what it refuses, a table that GDAL's OGR reads back
// with the same fields and values, and a write failure reported with the counts kept.
#include "gis/arc/DbaseWriter.h"

#include <gtest/gtest.h>
#include <ogr_api.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/RecordingUserInterface.h"
#include "support/LibcFaults.h"

namespace {

// Each test works in a scratch folder named after the process id, and removes it afterwards. The
// writer is driven through table() and the gi functions, while bytes() and text() open the file
// again from disk, so a comparison shows what reached the file and not what the writer holds in
// memory. The user interface records beeps and messages, which lets a test tell a silent refusal
// from a reported write failure.
class DbaseWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("zelt-dbase-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    path = (folder / "table.dbf").string();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // Opens its own stream on each call, so bytes still waiting in the writer's buffer do not show.
  // A file that cannot be opened gives an empty vector.
  std::vector<unsigned char> bytes() const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Nothing checks the range here: at + size must lie within the file, so a caller asserts the
  // file's size first.
  std::string text(std::size_t at, std::size_t size) const {
    const std::vector<unsigned char> all = bytes();
    return std::string(all.begin() + at, all.begin() + at + size);
  }
  // A table with the fields (name, type, width, decimals), opened.
  std::unique_ptr<dbaserec> table(const std::vector<std::tuple<std::string, char, int, int>>& fields) {
    std::unique_ptr<dbaserec> made;
    EXPECT_TRUE(giInitDBaseFile(path, made));
    for (const auto& [name, type, width, decimals] : fields)
      EXPECT_TRUE(giAddField(*made, name, type, width, decimals));
    return made;
  }

  // Years since 1900, month and day, as the header stores the date of last update.
  static std::array<unsigned char, 3> todayInHeaderForm() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year already counts from 1900, but tm_mon counts from 0 and needs the 1 added: 31 January
    // 2024 becomes 124, 1, 31.
    return {static_cast<unsigned char>(local.tm_year), static_cast<unsigned char>(local.tm_mon + 1),
            static_cast<unsigned char>(local.tm_mday)};
  }

  const std::array<unsigned char, 3> today = todayInHeaderForm();
  RecordingUserInterface ui;
  std::filesystem::path folder;
  std::string path;
};

TEST_F(DbaseWriterTest, AnEmptyTableIsTheHeaderAloneAndTheFirstFieldBringsTheTerminators) {
  std::unique_ptr<dbaserec> made = table({});
  const std::vector<unsigned char> header = bytes();
  ASSERT_EQ(header.size(), 32u);
  // Two-byte lengths lie low byte first. The header length is 33 although 32 bytes are in the
  // file, because it already counts the 0x0D that arrives with the first field. The record length
  // of 1 is the deletion flag that precedes the fields.
  EXPECT_EQ(std::vector<unsigned char>(header.begin(), header.begin() + 12),
            (std::vector<unsigned char>{0x03, today[0], today[1], today[2], 0, 0, 0, 0, 33, 0, 1, 0}))
      << "the date of last update is today's";
  EXPECT_EQ(std::vector<unsigned char>(header.begin() + 12, header.end()), std::vector<unsigned char>(20, 0));

  ASSERT_TRUE(giAddField(*made, "Temperature", 'N', 7, 2));
  // The table is still open here, so giAddField must have pushed its bytes out of the stream
  // before returning. The size is 32 for the header, 32 for the descriptor, then 0x0D at 64 and
  // 0x1A at 65.
  const std::vector<unsigned char> after = bytes();
  ASSERT_EQ(after.size(), 66u);
  // The explicit length of 11 keeps the closing zero byte in the comparison. The descriptor starts
  // at 32, so its type is at 32 + 11 = 43, its width at 32 + 16 = 48 and its decimals at 49.
  EXPECT_EQ(std::string(after.begin() + 32, after.begin() + 43), std::string("TEMPERATUR\0", 11)) << "cut to 10";
  EXPECT_EQ(after[43], 'N');
  EXPECT_EQ(after[48], 7);
  EXPECT_EQ(after[49], 2);
  EXPECT_EQ(after[64], 0x0D);
  EXPECT_EQ(after[65], 0x1A);
  // The header length takes in the 0x0D but not the 0x1A: 32 + 32 + 1 = 65. The record length is
  // the flag byte plus the width, 1 + 7 = 8.
  EXPECT_EQ(made->headerLength, 65);
  EXPECT_EQ(made->recordLength, 8);
  EXPECT_TRUE(giCloseDBaseFile(made));
  // Closing takes the caller's pointer by reference and leaves it null, so the table cannot be
  // used by mistake afterwards.
  EXPECT_EQ(made, nullptr);
}

TEST_F(DbaseWriterTest, DeclarationsThatCannotBeHeldAreRefusedWithoutAMessage) {
  std::unique_ptr<dbaserec> made = table({{"ELEVATION_2", 'N', 10, 2}});
  struct Case {
    const char* name;
    char type;
    int width, decimals;
  };
  // Each entry breaks one rule: a name already taken, an unknown type letter, a width of zero, a
  // width that does not fit the descriptor's single byte, and more decimals than the field is
  // wide.
  const Case refused[] = {
      {"Elevation_1", 'N', 10, 2},  // the same name in its first 10 characters
      {"KIND", 'X', 4, 0}, {"EMPTY", 'C', 0, 0}, {"WIDE", 'C', 256, 0}, {"FRACTION", 'N', 4, 5},
  };
  for (const Case& c : refused) EXPECT_FALSE(giAddField(*made, c.name, c.type, c.width, c.decimals)) << c.name;
  EXPECT_EQ(made->fieldCount, 1);
  // The searched name is cut to 10 characters and compared without regard to case, so
  // "elevation_2x" and the stored field both become "ELEVATION_". The shorter "ELEVATION" finds
  // nothing, since the cut names must agree as a whole and not just at the start.
  EXPECT_EQ(giFindDBaseField(*made, "elevation_2x"), &made->fields[0]);
  EXPECT_EQ(giFindDBaseField(*made, "ELEVATION"), nullptr);

  // Descriptors lie ahead of the records, so the set of fields is fixed once record 0 is written.
  // A record index may run from 0 to recordCount: an index equal to the count appends, a lower one
  // rewrites in place and leaves the count alone.
  ASSERT_TRUE(giWriteDBaseRecord(*made, 0));
  EXPECT_FALSE(giAddField(*made, "LATE", 'C', 4, 0)) << "a field after the first record";
  EXPECT_FALSE(giWriteDBaseRecord(*made, 2)) << "a record beyond the end would leave a gap";
  EXPECT_EQ(made->recordCount, 1);
  ASSERT_TRUE(giWriteDBaseRecord(*made, 1));
  ASSERT_TRUE(giWriteDBaseRecord(*made, 0));
  EXPECT_EQ(made->recordCount, 2) << "a rewrite keeps the records behind it";
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DbaseWriterTest, EachTypeFillsItsFieldToTheWidth) {
  std::unique_ptr<dbaserec> made =
      table({{"SHORT", 'N', 5, 2}, {"LEVEL", 'N', 8, 3}, {"RATE", 'F', 6, 1}, {"NAME", 'C', 5, 0},
             {"DAY", 'D', 10, 0}, {"WET", 'L', 1, 0}, {"DRY", 'L', 1, 0}});
  struct Case {
    const char* field;
    std::string text;
    double value;
    // Compared over its own length only, so "T" checks the single byte of WET. DRY has no case and
    // is checked only in the blank record.
    std::string stored;
  };
  // 123456 with two decimals needs 9 characters, so SHORT falls back to the exponent form, which
  // is then cut to its 5 characters. 0.25 becomes 0.2 and not 0.3, because printf rounds an exact
  // tie to the even digit. Numbers are aligned right, text and dates left.
  const Case cases[] = {
      {"SHORT", "", 123456.0, "1.234"},  // "%*e" when the fixed form is too wide
      {"LEVEL", "", -1.5, "  -1.500"},
      {"RATE", "", 0.25, "   0.2"},
      {"NAME", "groundwater", 0, "groun"},
      {"DAY", "", 20240131, "20240131  "},  // what was printed, padded
      {"WET", "True", 0, "T"},
  };
  // Starts at 1 to step over the deletion flag. The offsets come out as 1, 6, 14, 20, 25, 35 and
  // 36, and the final value, 37, is the length of a whole record.
  int at = 1;
  std::vector<int> offsets;
  for (const dbasefieldrec& field : made->fields) {
    offsets.push_back(at);
    at += field.width;
  }
  for (const Case& c : cases) {
    dbasefieldrec* field = giFindDBaseField(*made, c.field);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(giSetDBaseFieldValue(*made, *field, c.text, c.value));
  }
  ASSERT_TRUE(giWriteDBaseRecord(*made, 0));
  // The values set above stay in the table's record until it is blanked; the second record then
  // shows what a field holds when no value was given.
  giiBlankDBaseRecord(*made);
  ASSERT_TRUE(giWriteDBaseRecord(*made, 1));
  ASSERT_TRUE(giWriteDBaseHeader(*made));
  ASSERT_TRUE(giCloseDBaseFile(made));
  const int header = 33 + 32 * 7, length = at;
  // 257 bytes of header and two records of 37 make 331. There is no room in that for a 0x1A:
  // record 0 starts at the header length, where the marker of the empty table stood.
  ASSERT_EQ(bytes().size(), static_cast<std::size_t>(header + 2 * length));
  // offsets follows the order of the fields, so cases must list its fields in that same order,
  // without gaps.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(text(header + offsets[i], cases[i].stored.size()), cases[i].stored) << cases[i].field;
  EXPECT_EQ(text(header, 1), " ");
  // Numbers print zero in their own format and a date prints eight zeros padded to its width. The
  // two L bytes are built by count, because a zero byte in a literal would end the string.
  EXPECT_EQ(text(header + length, length),
            std::string(" ") + " 0.00" + "   0.000" + "   0.0" + "     " + "00000000  " + std::string(2, '\0'))
      << "a blank record; a blank L field is a zero byte";
}

TEST_F(DbaseWriterTest, OgrReadsTheFieldsAndValuesBack) {
  std::unique_ptr<dbaserec> made = table({{"NAME", 'C', 20, 0}, {"ELEV", 'N', 12, 3}, {"DATE", 'D', 8, 0}});
  for (int i = 0; i < 1000; ++i) {
    giSetDBaseFieldValue(*made, made->fields[0], "well " + std::to_string(i), 0);
    // Steps of 0.125 are exact in binary and fit three decimals, up to 224.875 for the last
    // record, so the values read back can be compared with != and no tolerance.
    giSetDBaseFieldValue(*made, made->fields[1], "", 100.0 + i * 0.125);
    // i % 28 keeps the day between 1 and 28, which is a valid January date for each record.
    giSetDBaseFieldValue(*made, made->fields[2], "", 20200101 + i % 28);
    ASSERT_TRUE(giWriteDBaseRecord(*made, i));
  }
  ASSERT_TRUE(giWriteDBaseHeader(*made));
  ASSERT_TRUE(giCloseDBaseFile(made));
  const std::vector<unsigned char> all = bytes();
  EXPECT_EQ(std::vector<unsigned char>(all.begin(), all.begin() + 4), (std::vector<unsigned char>{0x03, today[0], today[1], today[2]}));

  OGRRegisterAll();
  OGRDataSourceH source = OGROpen(path.c_str(), 0, nullptr);
  ASSERT_NE(source, nullptr);
  OGRLayerH layer = OGR_DS_GetLayer(source, 0);
  OGRFeatureDefnH definition = OGR_L_GetLayerDefn(layer);
  ASSERT_EQ(OGR_FD_GetFieldCount(definition), 3);
  struct Expected {
    const char* name;
    OGRFieldType type;
    int width, precision;
  };
  // OGR gives a date the width of its "YYYY-MM-DD" form; the descriptor holds 8.
  const Expected fields[] = {{"NAME", OFTString, 20, 0}, {"ELEV", OFTReal, 12, 3}, {"DATE", OFTDate, 10, 0}};
  // The third descriptor starts at 32 + 2 * 32 = 96, and its width byte is 16 further on.
  EXPECT_EQ(all[32 * 3 + 16], 8);
  for (int i = 0; i < 3; ++i) {
    OGRFieldDefnH field = OGR_FD_GetFieldDefn(definition, i);
    EXPECT_STREQ(OGR_Fld_GetNameRef(field), fields[i].name);
    EXPECT_EQ(OGR_Fld_GetType(field), fields[i].type) << fields[i].name;
    EXPECT_EQ(OGR_Fld_GetWidth(field), fields[i].width) << fields[i].name;
    EXPECT_EQ(OGR_Fld_GetPrecision(field), fields[i].precision) << fields[i].name;
  }
  EXPECT_EQ(OGR_L_GetFeatureCount(layer, 1), 1000);
  // The running index doubles as the expected record number, so the features must come in file
  // order. Mismatches are counted instead of asserted, which gives one failure and not a thousand.
  int i = 0, wrong = 0;
  OGR_L_ResetReading(layer);
  while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
    int year = 0, month = 0, day = 0, hour, minute, zone;
    float second;
    OGR_F_GetFieldAsDateTimeEx(feature, 2, &year, &month, &day, &hour, &minute, &second, &zone);
    if (OGR_F_GetFieldAsString(feature, 0) != "well " + std::to_string(i) ||
        OGR_F_GetFieldAsDouble(feature, 1) != 100.0 + i * 0.125 || year != 2020 || month != 1 || day != 1 + i % 28)
      ++wrong;
    OGR_F_Destroy(feature);
    ++i;
  }
  OGR_DS_Destroy(source);
  EXPECT_EQ(i, 1000);
  EXPECT_EQ(wrong, 0);
}

TEST_F(DbaseWriterTest, AFailedDescriptorWriteBeepsReportsAndKeepsTheCounts) {
  // Streams are watched from their opening: the header is write 0, the first descriptor write 1.
  LibcFaults faults({2, false, ENOSPC});
  // NAME uses up writes 0 and 1, so write 2, the one that fails, is the descriptor of ELEV.
  std::unique_ptr<dbaserec> made = table({{"NAME", 'C', 8, 0}});
  EXPECT_FALSE(giAddField(*made, "ELEV", 'N', 10, 2));
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(ui.messageTexts(),
            std::vector<std::string>{"Error writing to DBase Header Field. Scalar info not stored! (Check permissions "
                                     "or disk space on current device)"});
  // A field counts only once its descriptor is written. After the failure the table still
  // describes NAME alone, with 32 + 32 + 1 = 65 and 1 + 8 = 9, so the retry below can put ELEV in
  // the same place and raise the header to 65 + 32 = 97.
  EXPECT_EQ(made->fieldCount, 1);
  EXPECT_EQ(made->fields.size(), 1u);
  EXPECT_EQ(made->headerLength, 65);
  EXPECT_EQ(made->recordLength, 9);
  EXPECT_TRUE(giAddField(*made, "ELEV", 'N', 10, 2)) << "once the device takes writes again";
  EXPECT_EQ(made->headerLength, 97);
  giCloseDBaseFile(made);
}

TEST_F(DbaseWriterTest, AFailedRecordWriteReportsWithoutABeepAndKeepsTheCount) {
  // Records go out in the stream's blocks: the first block after the header and descriptor fails.
  LibcFaults faults({2, true, ENOSPC});
  std::unique_ptr<dbaserec> made = table({{"NOTE", 'C', 200, 0}});
  // The number of records that succeed depends on the stream's block size, because a write returns
  // true while its bytes are only buffered. The test therefore writes until one fails; 1000
  // records of 201 bytes are meant to outrun the buffer.
  int written = 0;
  while (written < 1000 && giWriteDBaseRecord(*made, written)) ++written;
  ASSERT_LT(written, 1000);
  // The record whose write failed is not counted, so the count equals the index at which the loop
  // stopped.
  EXPECT_EQ(made->recordCount, written);
  EXPECT_EQ(ui.beeps, 0);
  // The text is the same as for a failed descriptor; the missing beep is what tells the two
  // failures apart.
  EXPECT_EQ(ui.messageTexts(),
            std::vector<std::string>{"Error writing to DBase Header Field. Scalar info not stored! (Check permissions "
                                     "or disk space on current device)"});
  giCloseDBaseFile(made);
}

TEST_F(DbaseWriterTest, AFileThatCannotBeCreatedGivesNoTable) {
  std::unique_ptr<dbaserec> made;
  EXPECT_FALSE(giInitDBaseFile((folder / "missing" / "table.dbf").string(), made));
  EXPECT_EQ(made, nullptr);
  {
    // The fault lives only in this block, so the checks below run against the ordinary file
    // system. Write 0 is the header, by which time the file already exists on disk and has to be
    // removed again.
    LibcFaults faults({0, true, EIO});
    EXPECT_FALSE(giInitDBaseFile(path, made));
  }
  EXPECT_EQ(made, nullptr);
  EXPECT_FALSE(std::filesystem::exists(path)) << "the half-made file is deleted";
  // The two failed calls above leave one beep and one message between them.
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Error writing to DBase file. Scalar info not stored! (Check "
                                                        "permissions or disk space on current device)"});
}

}  // namespace
