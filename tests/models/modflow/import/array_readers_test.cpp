// The array readers over a 3-row, 4-column grid: every array-control form, the data forms, the
// external files by unit and the bounds of blocks, zones and repeat counts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "models/modflow/import/ArrayReaders.h"
#include "models/modflow/mf2kfiles/PackageArrays.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "wingui/dialogs/FileNames.h"
#include "ImportFixture.h"

namespace {

// Feeds short array texts to the readers and checks the values, the control fields and the exact
// messages that come back. Most cases go through read2D, which writes the text to a file, opens it
// as unit 11 and hands the reader a line counter; rowOrder then turns the record into the order of
// the file. A return of 1 means the array was read and 0 that it was refused. Units other than the
// file's own are found through ExternalArrays.txt or by a question, which OneFileAsker answers.
// Open external files and messages outlast a single read, so tests clear them where cases must not
// affect each other.
constexpr int kRows = 3, kColumns = 4, kOwnUnit = 11;

// Answers every file question with one file and keeps the titles asked.
class OneFileAsker : public FileNameAsker {
 public:
  // The title is stored before the answer is decided, so a cancelled question is counted too.
  // Returning false stands for the user cancelling.
  bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override {
    titles.push_back(request.title);
    if (file.empty()) return false;
    folder = folderOf;
    names = {file};
    return true;
  }
  // An empty file name makes the asker cancel, which is how a fresh OneFileAsker behaves.
  std::string folderOf, file;
  std::vector<std::string> titles;
};

}  // namespace

// Sets up a grid of one layer before each test. The readers are given no dimensions by read2D, so
// the 3 rows and 4 columns they fill come from this grid; build3D takes the column count first.
class ArrayReaders : public ImportFixture {
 protected:
  void SetUp() override {
    ImportFixture::SetUp();
    build3D(kColumns, kRows, 1);
  }

  // Reads the text as one layer; the record keeps what was read.
  int read2D(const std::string& text, bool integer, arrayrec& rec, const std::string& name = "layer.dat") {
    // Each call replaces the file and starts the counter at 0, so the line numbers in messages
    // refer to this text alone. External files are not reset here and keep their position from one
    // call to the next.
    write(name, text);
    std::FILE* file = std::fopen(path(name).c_str(), "r");
    line = 0;
    // The reader gets a pointer to the counter and advances it, which lets a test look at line
    // after the call. Unit 11 is what makes a control record naming 11 read on in this same file.
    const mfiarrayinput input{path(name), file, &line, kOwnUnit, nullptr};
    const int read = integer ? mfRead2DIntArray(input, rec, kArrayIbound, 1)
                             : mfRead2DFloatArray(input, rec, kArrayStartingHeads, 1, 0);
    std::fclose(file);
    return read;
  }
  // Records hold values as [column][row] while the files list row after row, so the row loop has
  // to be the outer one. Value 5 of a text is therefore values[0][1].
  static std::vector<double> rowOrder(const arrayrec& rec) {
    std::vector<double> values;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) values.push_back(rec.values[c][r]);
    return values;
  }

  // Number of lines taken from the file under test, counted by the reader.
  int line = 0;
};

TEST_F(ArrayReaders, ControlRecordsAndDataFormsOfOneLayer) {
  const std::vector<double> counting = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  // Blocks give first row, last row, first column, last column and a value: "1 2 3 3 9.0" puts 9
  // in column 3 of rows 1 and 2, and cells outside the blocks stay 0. In the zone form a code
  // picks from the list before it: with 5.5 and -1 listed, code 1 gives 5.5, code 2 gives -1 and
  // code 0 gives 0. Integer arrays drop the fraction, so 12.7 becomes 12.
  struct {
    const char* text;
    bool integer;
    std::vector<double> values;
    double multiplier;
    int printCode;
  } cases[] = {
      {"CONSTANT 5.0\n", false, std::vector<double>(12, 5.0), 1.0, -1},
      {"INTERNAL 2.0 (FREE) 3\n1 2 3 4 5 6\n7 8 9 10 11 12\n", false, counting, 2.0, 3},
      {"         0       7.5\n", false, std::vector<double>(12, 7.5), 1.0, -1},
      {"  constant 4\n", false, std::vector<double>(12, 4.0), 1.0, -1},
      {"        11       1.0           (10F8.2)         1\n     1.0     2.0     3.0     4.0     5.0     6.0     7.0\n"
       "     8.0     9.0    10.0    11.0    12.0\n",
       false, counting, 1.0, 1},
      {"       100       1.0       (2X,4F4.0)         1\n    1   2   3   4\n    5   6   7   8\n    9  10  11  12\n",
       false, counting, 1.0, 1},
      {"       103       1.0      (free)\n4*0.0 2.5\n7*1\n", false, {0, 0, 0, 0, 2.5, 1, 1, 1, 1, 1, 1, 1}, 1.0, -1},
      {"       101       1.0\n2\n1 2 3 3 9.0\n3 3 1 4 2\n", false, {0, 0, 9, 0, 0, 0, 9, 0, 2, 2, 2, 2}, 1.0, -1},
      {"       102       1.0            (12I2)\n2\n5.5\n-1\n 0 1 2 1 1 1 1 1 1 1 2 0\n", false,
       {0, 5.5, -1, 5.5, 5.5, 5.5, 5.5, 5.5, 5.5, 5.5, -1, 0}, 1.0, -1},
      {"        11         1            (12I3)\n  1  2  3  4  5  6  7  8  9 10 11 12\n", true, counting, 1.0, -1},
      {"INTERNAL 1 (FREE) -1\n1.9 2 3 4 5 6 7 8 9 10 11 12.7\n", true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1.0,
       -1},
  };
  for (const auto& c : cases) {
    ui.messages.clear();
    // A new record for each case, because a reader leaves fields alone that the control line does
    // not give.
    arrayrec rec;
    ASSERT_EQ(read2D(c.text, c.integer, rec), 1) << c.text << messages();
    EXPECT_EQ(rowOrder(rec), c.values) << c.text;
    // The multiplier is kept beside the values and not applied to them: "INTERNAL 2.0" still
    // yields 1 to 12, with 2.0 in value. A constant fills the cells and leaves a multiplier of 1.
    EXPECT_DOUBLE_EQ(rec.value, c.multiplier) << c.text;
    EXPECT_EQ(rec.printCode, c.printCode) << c.text;
    EXPECT_TRUE(ui.messages.empty()) << c.text << messages();
  }
}

TEST_F(ArrayReaders, FailuresAreReportedOnceAndStayInsideTheArray) {
  // Indexes are checked against the grid before use: row 4 of 3, row 0, zone 2 where one zone is
  // listed and a repeat of 13 for 12 cells are all refused. Messages name the line on which
  // reading stopped, except at the end of the file, where there is no such line.
  struct {
    const char* text;
    bool integer;
    const char* message;
  } cases[] = {
      {"", false, "Error reading layer.dat. Premature end of file. Array-control record for 2D float array does not exist."},
      {"CONSTANT\n", false, "Error reading layer.dat at line 1. Constant value for 2D float array-control record does not exist."},
      {"          \n", true, "Error reading layer.dat at line 1. Location value for 2D int array does not exist."},
      {"  CONSTANT 4\n", true, "Error reading layer.dat at line 1. Location value for 2D int array does not exist."},
      {"OPEN/CLOSE k.bin 1.0 (BINARY) 1\n", true, "Error reading layer.dat at line 1. Cannot read data in binary format"},
      // An EXTERNAL record naming the file's own unit is still binary data, not a format to parse.
      {"EXTERNAL 11 1.0 (BINARY) 1\n", true, "Error reading layer.dat at line 1. Cannot read data in binary format"},
      {"        -5       1.0\n", false, "Error reading layer.dat at line 1. Binary files must use free format"},
      {"       101       1.0\n1\n1 4 1 1 9.0\n", false, "Error reading layer.dat at line 3. Block record for 2D float array is not complete."},
      {"       101       1.0\n1\n0 1 1 1 9.0\n", false, "Error reading layer.dat at line 3. Block record for 2D float array is not complete."},
      {"       101       1.0\n1\n1 1 1 1\n", false, "Error reading layer.dat at line 3. Block record for 2D float array is not complete."},
      {"       101       1.0\n-3\n", false, "Error reading layer.dat at line 2. Number of blocks for 2D float array does not exist."},
      {"       102       1.0            (12I2)\n1\nnone\n", false, "Error reading layer.dat at line 3. Zone record for 2D float array is not complete."},
      {"       102       1.0            (12I2)\n1\n5.0\n 0 1 2 1 1 1 1 1 1 1 1 1\n", false, "Error reading layer.dat at line 4. Zone record for 2D float array is not complete."},
      {"       102       1.0            (12I2)\n1\n5.0\n 0-1 1 1 1 1 1 1 1 1 1 1\n", false, "Error reading layer.dat at line 4. Zone record for 2D float array is not complete."},
      {"       102       1.0             (6I2)\n1\n5.0\n 0 1 1 1 1 1\n", false, "Error reading layer.dat. Premature end of file. Zone record for 2D float array is not complete."},
      {"       103       1.0\n13*1.0\n", false, "Error reading layer.dat at line 2. List-directed input for 2D float array is not complete."},
      {"       103       1.0\n1 2 3\n", false, "Error reading layer.dat. Premature end of file. List-directed input for 2D float array is not complete."},
      {"INTERNAL 1.0 (10(1PE12.4)) 1\n", false, "ERROR: UNSUPPORTED FORTRAN FORMAT STATEMENT.\nError reading layer.dat at line 1. Unsupported FORTRAN format statement in 2D float array."},
      {"INTERNAL 1.0 (5X) 1\n1 2 3\n", false, "Error reading layer.dat at line 1. Unsupported FORTRAN format statement in 2D float array."},
      {"INTERNAL 1.0 (4F5.0) 1\n    1    2\n", false, "Error reading layer.dat. Premature end of file. Input data for 2D float array is not complete."},
      {"OPEN/CLOSE nothing.txt 1.0 (FREE) 1\n", false, "Error reading layer.dat at line 1. Unable to open specified OPEN/CLOSE filename."},
  };
  for (const auto& c : cases) {
    ui.messages.clear();
    arrayrec rec;
    EXPECT_EQ(read2D(c.text, c.integer, rec), 0) << c.text;
    // Comparing the whole collected text, not just its last entry, is what shows that a failure is
    // not reported a second time.
    EXPECT_EQ(messages(), std::string(c.message) + "\n") << c.text;
    // The size is asserted first because the loop below would pass without checking anything if
    // the record had no columns.
    ASSERT_EQ(rec.values.size(), static_cast<std::size_t>(kColumns));
    for (const auto& column : rec.values) EXPECT_EQ(column.size(), static_cast<std::size_t>(kRows));
  }
}

// A control line cut short changes only the fields it gave: the multiplier of a layer whose
// constant was never read stays, instead of turning into 0 over the layer's values.
TEST_F(ArrayReaders, ACutShortControlLineKeepsWhatItDidNotGive) {
  // Once a control line has been read, a missing print code becomes -1, while a missing unit or
  // multiplier keeps its old value. "EXTERNAL" alone thus leaves kind 30 and multiplier 2.0, and
  // an empty file changes nothing, not even the print code.
  struct {
    const char* text;
    int kind;
    double multiplier;
    int printCode;
  } cases[] = {
      {"", 30, 2.0, 3},
      {"CONSTANT\n", 0, 2.0, -1},
      {"EXTERNAL\n", 30, 2.0, -1},
      {"        15\n", 15, 2.0, -1},
      {"INTERNAL 3.0\n", kOwnUnit, 3.0, -1},
  };
  for (const auto& c : cases) {
    arrayrec rec;
    // Starting values that differ from 0, 1 and -1, so that a field reset to a default can be told
    // from one left alone.
    rec.kind = 30;
    rec.value = 2.0;
    rec.printCode = 3;
    EXPECT_EQ(read2D(c.text, false, rec), 0) << c.text;
    EXPECT_EQ(rec.kind, c.kind) << c.text;
    EXPECT_DOUBLE_EQ(rec.value, c.multiplier) << c.text;
    EXPECT_EQ(rec.printCode, c.printCode) << c.text;
  }
}

TEST_F(ArrayReaders, OneDimensionalArraysMultiplyAndExpandRepeats) {
  // Unlike the layer readers, this one applies the multiplier: 3*1.5 under 2.0 gives three values
  // of 3.0. With (3F4.0) the first line holds two numbers and the third comes from the next line.
  // A block uses its first two bounds here, so "2 3 7 -9 4.0" sets items 2 and 3 to 4 and ignores
  // 7 and -9.
  struct {
    const char* text;
    int count;
    std::vector<double> values;
  } cases[] = {{"INTERNAL 2.0 (FREE) -1\n3*1.5\n", 3, {3.0, 3.0, 3.0}},
               {"CONSTANT 2.5\n", 2, {2.5, 2.5}},
               {"        11       10.(3F4.0)\n   1   2\n   3\n", 3, {10, 20, 30}},
               {"       101       1.0\n1\n2 3 7 -9 4.0\n", 4, {0, 4, 4, 0}}};
  for (const auto& c : cases) {
    ui.messages.clear();
    write("axis.dat", c.text);
    std::FILE* file = std::fopen(path("axis.dat").c_str(), "r");
    line = 0;
    std::vector<double> values;
    EXPECT_EQ(mfRead1DFloatArray({path("axis.dat"), file, &line, kOwnUnit, nullptr}, values, c.count), 1)
        << c.text << messages();
    std::fclose(file);
    EXPECT_EQ(values, c.values) << c.text;
  }
  // The format is refused at the control record, so k.bin does not have to exist.
  write("bin.dat", "OPEN/CLOSE k.bin 1.0 (BINARY)\n");
  line = 0;
  std::FILE* file = std::fopen(path("bin.dat").c_str(), "r");
  std::vector<double> values;
  EXPECT_EQ(mfRead1DFloatArray({path("bin.dat"), file, &line, kOwnUnit, nullptr}, values, 3), 0);
  std::fclose(file);
  EXPECT_EQ(ui.messages.back().text, "Error reading bin.dat at line 1. Cannot read data in binary format.");
}

TEST_F(ArrayReaders, ExternalUnitsComeFromTheListOrTheUser) {
  // The list spells the name K1.dat and the file on disk is k1.dat, so the lookup must also work
  // where file names are case-sensitive.
  write("ExternalArrays.txt", "UNIT FILE\n30 K1.dat\n");
  write("k1.dat", "1 2 3 4 5 6 7 8 9 10 11 12\n21 22 23 24 25 26 27 28 29 30 31 32\n");
  arrayrec first, second;
  const char* onUnit30 = "        30       1.0      (free)\n";
  ASSERT_EQ(read2D(onUnit30, false, first), 1) << messages();
  ASSERT_EQ(read2D(onUnit30, false, second), 1) << messages();
  EXPECT_DOUBLE_EQ(first.values[3][2], 12.0);
  EXPECT_DOUBLE_EQ(second.values[0][0], 21.0);  // the second array reads on where the first ended
  EXPECT_EQ(line, 1);                           // external lines are not counted

  OneFileAsker asker;
  setFileNameAsker(&asker);
  arrayrec asked;
  // Unit 31 is not in the list and the asker still has no file, so the question is cancelled and
  // the read fails after asking once.
  EXPECT_EQ(read2D("        31       1.0      (free)\n", false, asked), 0);
  ASSERT_EQ(asker.titles.size(), 1u);
  EXPECT_EQ(asker.titles[0], "Select the external file for unit number 31.");
  // Now the question is answered, but with a file that does not exist, which leads to the open
  // error instead of a cancel.
  asker.folderOf = folder.string() + "/";
  asker.file = "gone.dat";
  EXPECT_EQ(read2D("        32       1.0      (free)\n", false, asked), 0);
  EXPECT_EQ(ui.messages.back().text, "Error opening file: " + path("gone.dat"));
  // The asker is a local object, so it is unregistered before it goes out of scope.
  setFileNameAsker(nullptr);

  mfPackages().basic = std::make_unique<mfbasicrec>();
  // A unit entered in IUNIT belongs to a package file. An array naming the same unit is refused
  // with this one message.
  mfPackages().basic->iunit[1] = 33;
  ui.messages.clear();
  EXPECT_EQ(read2D("        33       1.0      (free)\n", false, asked), 0);
  EXPECT_EQ(messages(), "Error: LOCAT value inconsistent with IUNIT array.\n");
  mfDeleteBasic();
}

// Unit 99 is an ordinary unit for an EXTERNAL record: only OPEN/CLOSE names a file of its own.
TEST_F(ArrayReaders, AnExternalRecordOnUnit99ReadsThatUnit) {
  // The list gives unit 99 a file, so a successful read shows that the unit was looked up like any
  // other.
  write("ExternalArrays.txt", "UNIT FILE\n99 k99.dat\n");
  write("k99.dat", "1 2 3 4 5 6 7 8 9 10 11 12\n");
  arrayrec rec;
  ASSERT_EQ(read2D("EXTERNAL 99 2.0 (FREE) -1\n", false, rec), 1) << messages();
  EXPECT_EQ(rowOrder(rec), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(rec.kind, 99);
  EXPECT_DOUBLE_EQ(rec.value, 2.0);
}

// The list is read only under its header; a model folder copied from Windows may spell its name in
// any case.
TEST_F(ArrayReaders, TheListOfExternalFilesNeedsItsHeaderButNotItsCase) {
  write("k1.dat", "1 2 3 4 5 6 7 8 9 10 11 12\n");
  // Without its header the third list is ignored although its entry for unit 30 is valid, and the
  // user is asked instead.
  const struct {
    const char* listName;
    const char* list;
    bool asked;
  } cases[] = {
      {"ExternalArrays.txt", "Unit File\n30 k1.dat\n", false},
      {"EXTERNALARRAYS.TXT", "UNIT FILE\n30 k1.dat\n", false},
      {"ExternalArrays.txt", "30 k1.dat\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.listName + std::string(" ") + c.list);
    // Clears every spelling of the list, since one left by an earlier case could answer for unit
    // 30. Removing a file that is not there is no error.
    for (const auto& other : cases) std::filesystem::remove(path(other.listName));
    write(c.listName, c.list);
    // Unit 30 would otherwise stay open from the previous case and read on after its twelve
    // values.
    mfFreeExternalArrayFiles();
    OneFileAsker asker;  // answers nothing: the question cancels the array
    setFileNameAsker(&asker);
    arrayrec rec;
    EXPECT_EQ(read2D("        30       1.0      (free)\n", false, rec), c.asked ? 0 : 1) << messages();
    setFileNameAsker(nullptr);
    EXPECT_EQ(asker.titles.size(), c.asked ? 1u : 0u);
    if (!c.asked) {
      EXPECT_DOUBLE_EQ(rec.values[3][2], 12.0);
    }
  }
}

TEST_F(ArrayReaders, FixedLayersOfTheWritersReadBack) {
  mfSimulation() = std::make_unique<EMfSimulation>("written");
  // Selects the fixed-column control records, the form this test is about.
  mfSimulation()->freeFormatArrays = false;
  arrayrec heads;
  heads.value = 1.5;
  heads.printCode = 4;
  heads.values.assign(kColumns, std::vector<double>(kRows));
  // Each cell gets its own number, such as 23.123456 in row 3, column 4, so swapped rows and
  // columns cannot go unnoticed.
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) heads.values[c][r] = 10.0 * r + c + 0.123456;
  std::vector<std::vector<int>> codes(kColumns, std::vector<int>(kRows, 1));
  codes[2][1] = -1;
  codes[0][0] = 0;
  std::FILE* file = std::fopen(path("written.dat").c_str(), "w");
  // Both layers go into one file, and must be read back in the order they are written, since the
  // two reads share the file position and line counter.
  mfiWriteRealArray(file, heads, kArrayStartingHeads, 0, kOwnUnit, false, false, "");
  mfiWriteIntArray(3, file, codes, kOwnUnit, kRows, kColumns, 2);
  std::fclose(file);
  file = std::fopen(path("written.dat").c_str(), "r");
  line = 0;
  const mfiarrayinput input{path("written.dat"), file, &line, kOwnUnit, nullptr};
  arrayrec realBack, intBack;
  ASSERT_EQ(mfRead2DFloatArray(input, realBack, kArrayStartingHeads, 1, 0), 1) << messages();
  ASSERT_EQ(mfRead2DIntArray(input, intBack, kArrayIbound, 1), 1) << messages();
  std::fclose(file);
  EXPECT_DOUBLE_EQ(realBack.value, 1.5);
  EXPECT_EQ(realBack.printCode, 4);
  EXPECT_DOUBLE_EQ(intBack.value, 3.0);
  EXPECT_EQ(intBack.printCode, 2);
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      // The tolerance is half a unit of the sixth decimal, the last one the test values use.
      EXPECT_NEAR(realBack.values[c][r], heads.values[c][r], 5e-7) << r << "," << c;
      EXPECT_EQ(intBack.values[c][r], codes[c][r]) << r << "," << c;
    }
}
