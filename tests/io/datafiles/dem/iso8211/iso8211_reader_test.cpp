// The ISO 8211 reader over files made byte by byte: the format walk, labels, binary widths, the
// statuses of the subfield walk, and the descriptive and data records it refuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "io/datafiles/dem/DdfTestWriter.h"
#include "io/datafiles/dem/iso8211/DdfFile.h"

namespace {

namespace fs = std::filesystem;
using namespace ddftest;

// Builds ISO 8211 files in memory, writes them to one temporary path and reads them back subfield
// by subfield. The fixture's open goes as far as the descriptive record, readAll then gathers what
// follows into a list, and column takes one member out of that list to compare with a case's
// table. Each entry joins the results of two calls: tag, value and status come from reading the
// subfield, label and format from asking about it. Path and stream are shared, so a test with
// several cases closes the stream before it opens the next file.
struct Subfield {
  std::string tag, value, label, format;
  int status = 0;
};

class Iso8211Test : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes that run side by side from writing the same
  // file.
  void SetUp() override {
    path = (fs::temp_directory_path() / ("iso8211_" + std::to_string(::getpid()) + ".ddf")).string();
  }
  void TearDown() override {
    // ddfCloseFile sets the pointer to null, so a stream the test has already closed is skipped
    // here.
    if (stream) ddfCloseFile(stream);
    fs::remove(path);
  }
  // Opens the file and reads its descriptive record; false when either fails.
  bool open(const std::string& bytes) {
    // Overwrites the file of the previous case, so that case's stream has to be closed by now.
    writeFile(path, bytes);
    int level = 0;
    char extension = 0;
    std::string characterSet, text;
    if (!ddfOpenFile(path, 'R', level, extension, characterSet, stream)) return false;
    int status = 0;
    return ddfReadDDR(stream, text, status) == 1;
  }
  // Every subfield up to the end of the file, or up to the first failure (then failed is set).
  std::vector<Subfield> readAll() {
    std::vector<Subfield> subfields;
    // The bound stops the loop if the reader never reports the end of the file.
    for (int guard = 0; guard < 1000; ++guard) {
      Subfield s;
      char leader = 0;
      int length = 0;
      // A subfield that fails to read is not added to the list. failed is only ever set here, so
      // tests that loop over cases reset it themselves.
      if (!ddfReadSubfield(stream, s.tag, leader, s.value, length, s.status)) {
        failed = true;
        break;
      }
      EXPECT_EQ(length, static_cast<int>(s.value.size()));
      // Asked straight after each read: the call gets only the stream and the tag, yet subfields
      // of one tag have different labels, so the answer follows the stream's position.
      EXPECT_EQ(ddfCheckSubfield(stream, s.tag, s.label, s.format), 1);
      subfields.push_back(s);
      // Checked after the push, because the status arrives together with the last subfield, which
      // still belongs in the list.
      if (s.status == DDF_FILE_END) break;
    }
    return subfields;
  }
  std::string path;
  std::FILE* stream = nullptr;
  bool failed = false;
};

// The pointer to member lets one function extract values, labels or formats.
std::vector<std::string> column(const std::vector<Subfield>& s, std::string Subfield::*member) {
  std::vector<std::string> out;
  for (const Subfield& f : s) out.push_back(f.*member);
  return out;
}

using Strings = std::vector<std::string>;

// Read in binary mode, since the stored files hold bytes that a text mode could change.
std::string fileBytes(const std::string& badInput) {
  std::ifstream in(std::string(ZELT_TEST_DATA) + "/bad-inputs/" + badInput, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Values, labels and formats of one field of a level-3 file, under its format controls and descriptor.
TEST_F(Iso8211Test, FormatControlsAndLabelsGiveEachValueItsItem) {
  struct Case {
    const char* name;
    std::string controls, descriptor, format, data;
    // Parallel lists with one entry for each subfield the reader should return, in file order.
    Strings values, labels, formats;
  };
  // With (A(4),I(6)) the data gives 4 characters, then 6, then the list starts again at A(4). With
  // (A,2(I(2))) only the last group repeats, so A is used once. Under 3B(4) the bytes AB 50 give
  // the half-bytes A, B and 5, each moved to the high end of its own byte: A0, B0, 50. In the
  // array case the data gives 2 dimensions with extents 1 and 2, hence 1 * 2 = 2 elements, 07 and
  // 08.
  const Case cases[] = {
      {"the list starts over", "1600;&", "A!B", "(A(4),I(6))", "ABCD123456WXYZ" + FT,
       {"ABCD", "123456", "WXYZ"}, {"A", "B", "A"}, {"A(4)", "I(6)", "A(4)"}},
      {"a closing group repeats", "1600;&", "N!C", "(A,2(I(2)))", "X" + UT + "1122334455" + FT,
       {"X", "11", "22", "33", "44", "55"}, {"N", "C", "N", "C", "N", "C"}, {"A", "I(2)", "I(2)", "I(2)", "I(2)", "I(2)"}},
      {"binary widths", "1600;&", "S!L", "(B(16),B(32))", std::string("\x01\x02\x03\x04\x05\x06", 6) + FT,
       {std::string("\x01\x02", 2), std::string("\x03\x04\x05\x06", 4)}, {"S", "L"}, {"B(16)", "B(32)"}},
      {"an empty first label vector", "1600;&", "*X!Y", "(A)", "a" + UT + "b" + UT + "c" + UT + "d" + FT,
       {"a", "b", "c", "d"}, {"!X", "!Y", "!X", "!Y"}, {"A", "A", "A", "A"}},
      {"two label vectors", "1600;&", "P!Q*X!Y", "(A)", "a" + UT + "b" + UT + "c" + FT,
       {"a", "b", "c"}, {"P!X", "Q!X", "P!Y"}, {"A", "A", "A"}},
      {"a delimiter", "1600;&", "A!B", "(A(,),I)", "ab,12" + UT + "cd" + FT,
       {"ab", "12", "cd"}, {"A", "B", "A"}, {"A(,)", "I", "A(,)"}},
      {"a terminator at the width's last character", "1600;&", "A!B", "(A(2),A(3))", "xyab" + FT,
       {"xy", "ab"}, {"A", "B"}, {"A(2)", "A(3)"}},
      {"bit-packed values", "1600;&", "P!Q!R", "(3B(4))", std::string("\xAB\x50", 2) + FT,
       {std::string("\xA0", 1), std::string("\xB0", 1), std::string("\x50", 1)}, {"P", "Q", "R"},
       {"B(4)", "B(4)", "B(4)"}},
      {"no format controls", "1600;&", "A!B", "", "one" + UT + "two" + FT,
       {"one", "two"}, {"A", "B"}, {"", ""}},
      {"array dimensions from the data", "2000;&", "", "(I(2))", "2" + UT + "1" + UT + "2" + UT + "0708" + FT,
       {"2", "1", "2", "07", "08"},
       {"NUMBER OF DIMENSIONS", "DIMENSION LENGTH", "DIMENSION LENGTH", "", ""}, {"I", "I", "I", "I(2)", "I(2)"}},
  };
  for (const Case& c : cases) {
    failed = false;
    // The false leaves out the record identifier field, which level 3 accepts; at level 2 the same
    // omission is refused in the malformed records test.
    ASSERT_TRUE(open(ddr(3, {{"TEST", c.controls, "TEST FIELD", c.descriptor, c.format}}, false) +
                     dataRecord({{"TEST", c.data}})))
        << c.name;
    const std::vector<Subfield> s = readAll();
    EXPECT_FALSE(failed) << c.name;
    EXPECT_EQ(column(s, &Subfield::value), c.values) << c.name;
    EXPECT_EQ(column(s, &Subfield::label), c.labels) << c.name;
    EXPECT_EQ(column(s, &Subfield::format), c.formats) << c.name;
    // Closes the stream so that the next case can rewrite the file.
    ddfCloseFile(stream);
  }
}

TEST_F(Iso8211Test, StatusesMarkRecordsFieldsAndTheFileEnd) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<int> statuses;
  };
  const std::string header = ddr(3, {{"ONE ", "1600;&", "ONE", "A!B", "(A)"}}, false);
  const Fields one{{"ONE ", "v" + FT}};
  // One record with three fields of the same tag. The statuses 2, 5, 5, 6, 4 read in order: a
  // starts the record, b ends its field, c is a whole field, d starts a field, and e ends the
  // file.
  const Fields two{{"ONE ", "a" + UT + "b" + FT}, {"ONE ", "c" + FT}, {"ONE ", "d" + UT + "e" + FT}};
  // A status of 3 marks the end of a record with another to follow, and 4 the end of the file. A
  // trailing 0x1A or caret counts as the end, so the last value already carries 4 and no further
  // read is needed to learn it.
  const Case cases[] = {
      {"one subfield, then the last record", header + dataRecord(one) + dataRecord(one), {3, 4}},
      {"the file ends with 0x1A", header + dataRecord(one) + "\x1a", {4}},
      {"the file ends with a caret", header + dataRecord(one) + "^", {4}},
      {"fields of two, one and two subfields", header + dataRecord(two), {2, 5, 5, 6, 4}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(open(c.file)) << c.name;
    std::vector<int> statuses;
    for (const Subfield& s : readAll()) statuses.push_back(s.status);
    EXPECT_EQ(statuses, c.statuses) << c.name;
    // Past the end: no record, status 4.
    std::string tag, value;
    char leader = 0;
    // Starts at -1 so that the 4 checked below must have been set by the failing call.
    int length = 0, status = -1;
    EXPECT_EQ(ddfReadSubfield(stream, tag, leader, value, length, status), 0) << c.name;
    EXPECT_EQ(status, DDF_FILE_END) << c.name;
    ddfCloseFile(stream);
  }
}

// A first data record with leader 'R' lends its leader and directory to every later record, which
// is a bare field area.
TEST_F(Iso8211Test, ReusedLeaderRecordsAreBareFieldAreas) {
  // Both values are two characters and a terminator, because the second record is cut up by the
  // first one's directory and has no lengths of its own.
  const Fields first{{"ONE ", "ab" + FT}}, second{{"ONE ", "cd" + FT}};
  ASSERT_TRUE(open(ddr(3, {{"ONE ", "1600;&", "ONE", "X", "(A(2))"}}, false) + dataRecord(first, 'R') +
                   record("", second, true)));
  const std::vector<Subfield> s = readAll();
  EXPECT_FALSE(failed);
  EXPECT_EQ(column(s, &Subfield::value), (Strings{"ab", "cd"}));
}

TEST_F(Iso8211Test, MalformedDescriptiveRecordsAreRefused) {
  // A valid definition from which most of the cases are made by one change each.
  const Definition field{"ONE ", "1600;&", "ONE", "X", "(A)"};
  std::string level1 = ddr(1, {field});
  // In an ISO 8211 leader, offset 5 is the interchange level and offset 6 the leader identifier,
  // which is L in a descriptive record.
  level1[5] = '1';
  std::string leaderL = ddr(2, {field});
  leaderL[6] = 'X';
  const std::string noIdentifier = ddr(2, {field}, false);
  const std::string duplicate = ddr(2, {field, field});
  const std::string unparenthesised = ddr(3, {{"ONE ", "1600;&", "ONE", "X", "A(2)"}});
  const std::string good = ddr(2, {field});
  // 0001 ahead of 0000.
  const std::string swapped = record("2LE1 06", {{"0001", "0100;&ID" + UT + FT}, {"0000", "0000;&T" + FT}});
  // A directory entry that runs past the field area.
  std::string pastArea = good;
  // The four characters after the tag are replaced. The first match of the tag is the directory
  // entry, as the directory comes before the field area.
  pastArea.replace(pastArea.find("ONE ") + 4, 4, "0099");
  struct Case {
    const char* name;
    std::string bytes;
    bool accepted;
  };
  // The accepted case at level 2 shows that the unchanged record passes, so a refusal comes from
  // the change made. At level 3 a repeated tag and a missing identifier field are both accepted.
  const Case cases[] = {
      {"level 1 with field control length 06", level1, false},
      {"the same at level 2", good, true},
      {"leader identifier other than L", leaderL, false},
      {"no record identifier field", noIdentifier, false},
      {"two fields of one tag", duplicate, false},
      {"record identifier before file control", swapped, false},
      {"format controls without parentheses", unparenthesised, false},
      {"a field past the field area", pastArea, false},
      {"cut inside its directory", good.substr(0, 40), false},
      {"level 3 skips the order rules", ddr(3, {field, field}, false), true},
      {"an array extent of more digits than a long holds", fileBytes("iso8211-dimension-digits.ddf"), false},
      {"as many dimensions as a long holds", ddr(3, {{"ONE ", "2000;&", "ONE", "9223372036854775807,1", "(I)"}}, false),
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(open(c.bytes), c.accepted) << c.name;
    // A refusal may come before or after the stream was opened, so it is closed only if there is
    // one.
    if (stream) ddfCloseFile(stream);
  }
}

TEST_F(Iso8211Test, MalformedDataRecordsFailTheRead) {
  const std::string header = ddr(2, {{"ONE ", "1600;&", "ONE", "X", "(A(3))"}});
  const Fields good{{"0001", "1" + FT}, {"ONE ", "abc" + FT}};
  std::string identifier = dataRecord(good);
  identifier[6] = 'Q';
  std::string pastArea = dataRecord(good);
  // The field really has 4 bytes, abc and its terminator, and starts after the 2 bytes of the
  // identifier field. A length of 9 would end at 11 in a field area of 6.
  pastArea.replace(pastArea.find("ONE ") + 4, 4, "0009");
  const std::string cut = dataRecord(good);
  struct Case {
    const char* name;
    std::string record;
  };
  const Case cases[] = {
      {"leader identifier other than D or R", identifier},
      {"a field past the field area", pastArea},
      {"a record cut short", cut.substr(0, cut.size() - 2)},
      {"no record identifier first", dataRecord({{"ONE ", "abc" + FT}, {"0001", "1" + FT}})},
      {"an undefined tag", dataRecord({{"0001", "1" + FT}, {"TWO ", "abc" + FT}})},
      {"a fixed width cut by the terminator", dataRecord({{"0001", "1" + FT}, {"ONE ", "a" + FT + "bc" + FT}})},
  };
  for (const Case& c : cases) {
    failed = false;
    // The descriptive record must be accepted, so that the failure can only come from the data
    // record.
    ASSERT_TRUE(open(header + c.record)) << c.name;
    readAll();
    EXPECT_TRUE(failed) << c.name;
    // Closing is left to the caller even after a failure, so the count is still 1 here.
    EXPECT_EQ(ddfOpenFileCount(), 1) << c.name << ": a failed read leaves the file open";
    ddfCloseFile(stream);
  }
}

TEST_F(Iso8211Test, TheRegistryHoldsOpenFilesOnly) {
  const std::string other = path + ".other";
  writeFile(other, ddr(2, {}));
  // Four bytes, where an ISO 8211 leader takes 24.
  writeFile(path, "0012");  // too short for a leader
  int level = 0;
  char extension = 0;
  std::string characterSet;
  std::FILE* a = nullptr;
  EXPECT_EQ(ddfOpenFile(path, 'R', level, extension, characterSet, a), 0);
  // A refused open must hand back no stream and register none, as the count below also checks.
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(ddfOpenFile(other, 'W', level, extension, characterSet, a), 0) << "read only";
  EXPECT_EQ(ddfOpenFileCount(), 0);
  // The mode is accepted in lower case here and in upper case in the fixture's open.
  ASSERT_EQ(ddfOpenFile(other, 'r', level, extension, characterSet, a), 1);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(extension, 'E');
  EXPECT_EQ(characterSet, "   ");
  EXPECT_EQ(ddfOpenFileCount(), 1);
  std::string text;
  int status = 0;
  EXPECT_EQ(ddfReadDDR(a, text, status), 1);
  // The file is nothing but its descriptive record, so the returned text equals the whole file and
  // the status is the end of the file straight away.
  EXPECT_EQ(text, ddr(2, {}));
  EXPECT_EQ(status, DDF_FILE_END);
  EXPECT_EQ(ddfCloseFile(a), 1);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(ddfOpenFileCount(), 0);
  // stdin is copied because the call may change the pointer it is given. It is a real stream, but
  // not one that ddfOpenFile registered, so it is refused.
  std::FILE* unknown = stdin;
  EXPECT_EQ(ddfReadDDR(unknown, text, status), 0) << "a stream the registry does not hold";
  // TearDown removes only path, so the second file is deleted here.
  fs::remove(other);
}

}  // namespace
