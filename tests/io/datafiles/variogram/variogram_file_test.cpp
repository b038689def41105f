// The variogram sections of dataset files: what the ASCII writer writes reads back, each error discards
// the whole record with the message that names the line, and the binary section is read in either byte
// order, at its code in a binary dataset file too, and dropped when it is cut short.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/io/ByteOrder.h"
#include "base/io/LineReader.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSetExport.h"
#include "data/DataSetImport.h"
#include "data/DataSetLifecycle.h"
#include "data/DatasetFileKriging.h"
#include "datasets/DataSetFixtures.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "io/datafiles/variogram/VariogramFile.h"
#include "io/datafiles/variogram/VariogramSectionInstall.h"
#include "platform/Guid.h"
#include "platform/RecordingUserInterface.h"

namespace {

namespace fs = std::filesystem;

// Each test puts text or bytes into one temporary file, runs one of the two section readers on it
// and then looks at the record returned, the messages in ui and, for the ASCII form, the line
// count.
class VariogramFileTest : public ::testing::Test {
 protected:
  // Removing a file that does not exist is no error here, so a test need not have written one.
  void TearDown() override { fs::remove(path); }

  void write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
  // Reads the section that follows the file's first line ("BEGVAR"); line then counts the lines read.
  std::unique_ptr<EKrigingData> readAscii() {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::string first;
    ioReadLine(first, file);
    line = 1;
    // The name passed is only what messages show; the data comes from the stream, whatever the
    // real path is.
    std::unique_ptr<EKrigingData> data = daiReadVariogramFile(file, "v.dat", line, nullptr);
    std::fclose(file);
    return data;
  }
  // Reads from the first byte, so the file must begin with the section's contents and not with the
  // code that announces a section. The failed flag goes in as the caller set it, and its value on
  // entry matters.
  std::unique_ptr<EKrigingData> readBinary(bool swapped, bool& failed) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::unique_ptr<EKrigingData> data = daiReadBinaryVariogramFile(file, swapped, failed, nullptr);
    std::fclose(file);
    return data;
  }

  std::string path = (fs::temp_directory_path() / ("zelt-variogram-" + std::to_string(::getpid()) + ".dat")).string();
  int line = 0;
  RecordingUserInterface ui;
};

TEST_F(VariogramFileTest, ASampleVariogramAndAStructureWrittenReadBack) {
  EKrigingData data;
  auto& v = *data.expVariograms.emplace_back(std::make_unique<EExpVariogram>());
  // The blank in the name checks that the writer and the reader treat it as one value.
  v.name = "east west";
  v.variogramType = KR_CORRELOGRAM;
  v.gammaValues = {0.5, 2.25, 1.75};
  v.distances = {10.0, 20.5, 30.0};
  v.azimuth = 45.0, v.azimuthTolerance = 22.5, v.azimuthBandwidth = 7.0;
  v.dip = 10.0, v.dipTolerance = 5.0, v.dipBandwidth = 3.0;
  v.numLags = 12, v.lagDistance = 2.5, v.lagTolerance = 1.25;
  auto& s = *data.structures.emplace_back(std::make_unique<EVariogramStructure>());
  s.name = "model";
  s.modelType = KR_GAUSSIAN;
  s.azimuth = 30.0, s.dip = 15.0, s.plunge = 5.0, s.nugget = 0.125, s.contribution = 3.5, s.range = 40.0;
  s.anis1 = 0.5, s.anis2 = 0.25;
  {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(daWriteVariogramFile(file, data));
    // Closing flushes the buffered text; without it the read below could meet a shorter file.
    std::fclose(file);
  }
  const std::unique_ptr<EKrigingData> read = readAscii();
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->expVariograms.size(), 1u);
  const EExpVariogram& r = *read->expVariograms[0];
  EXPECT_EQ(r.name, "east west");
  EXPECT_EQ(r.variogramType, KR_CORRELOGRAM);
  EXPECT_EQ(r.gammaValues, v.gammaValues);
  EXPECT_EQ(r.distances, v.distances);
  // The count and the four limits were not set on the record written, so they come from the
  // reader, which derives them from the points: of 0.5, 2.25 and 1.75 the smallest is 0.5 and the
  // largest 2.25.
  EXPECT_EQ(r.pointCount, 3);
  EXPECT_EQ(r.minGamma, 0.5);
  EXPECT_EQ(r.maxGamma, 2.25);
  EXPECT_EQ(r.minDistance, 10.0);
  EXPECT_EQ(r.maxDistance, 30.0);
  // Putting the fields in one vector compares them in a single check, and a failure prints both
  // rows, so two exchanged fields are easy to spot.
  EXPECT_EQ(std::vector<double>({r.azimuth, r.azimuthTolerance, r.azimuthBandwidth, r.dip, r.dipTolerance,
                                 r.dipBandwidth, r.lagDistance, r.lagTolerance}),
            std::vector<double>({45.0, 22.5, 7.0, 10.0, 5.0, 3.0, 2.5, 1.25}));
  EXPECT_EQ(r.numLags, 12);
  ASSERT_EQ(read->structures.size(), 1u);
  const EVariogramStructure& m = *read->structures[0];
  EXPECT_EQ(m.name, "model");
  EXPECT_EQ(m.modelType, KR_GAUSSIAN);
  EXPECT_EQ(std::vector<double>({m.azimuth, m.dip, m.plunge, m.nugget, m.contribution, m.range, m.anis1, m.anis2}),
            std::vector<double>({30.0, 15.0, 5.0, 0.125, 3.5, 40.0, 0.5, 0.25}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(VariogramFileTest, AnEmptyRecordWritesNothing) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  // Nothing to write counts as success, and the file position stays at 0: not even a BEGVAR and
  // ENDVAR pair is left behind.
  EXPECT_TRUE(daWriteVariogramFile(file, EKrigingData{}));
  EXPECT_EQ(std::ftell(file), 0);
  std::fclose(file);
}

TEST_F(VariogramFileTest, ErrorsDiscardTheRecordWithTheMessageOfTheirLine) {
  const struct {
    const char* name;
    const char* text;
    bool kept;
    const char* message;  // empty: none
  } cases[] = {
      {"sample begun in a structure", "BEGVAR\nBEGMOD\nMODNAM \"m\"\nNUGGET 1\nBEGEXP\nENDVAR\n", false,
       "Error on line 5 of v.dat.  The command ENDMOD must be found before beginning a new samplevariogram."},
      {"structure begun in a sample", "BEGVAR\nBEGEXP\nBEGMOD\n", false,
       "Error on line 3 of v.dat.  The command ENDEXP must be found before beginning a new nestedstructure."},
      {"angle outside any structure", "BEGVAR\nAZANG 3\nBEGEXP\nAZANG 4\nENDEXP\nENDVAR\n", true,
       "Error on line 2 of v.dat.  A datastructure has not been initialized for this datatype."},
      {"bad point line", "BEGVAR\nBEGEXP\nPOINTS 3\n1 2\n3 x\n5 6\nENDEXP\nENDVAR\n", false,
       "Error on line 5 of v.dat.  The data on this line is not valid for a variogram data point."},
      {"more points than the file holds", "BEGVAR\nBEGEXP\nPOINTS 2000000000\n1 2\n", false,
       "Error on line 3 of v.dat.  The file does not hold the variogram data points of this line."},
      {"structure card in a sample", "BEGVAR\nBEGEXP\nNUGGET 1\n", false,
       "Error on line 3 of v.dat.  Invalid datatype for samplevariogram"},
      {"sample card before any structure", "BEGVAR\nLAGTOL 1\n", false,
       "Error on line 2 of v.dat.  Datatype invalid until samplevariogram is initialized."},
      {"end before any structure", "BEGVAR\nENDVAR\nBEGEXP\nENDEXP\n", false, ""},
  };
  for (const auto& c : cases) {
    // The expected number of messages is per case, so those of the case before have to go.
    ui.messages.clear();
    write(c.text);
    const std::unique_ptr<EKrigingData> data = readAscii();
    EXPECT_EQ(data != nullptr, c.kept) << c.name;
    const std::string expected = c.message;
    // The last case expects no record and no message at all: an ENDVAR before any structure is an
    // empty section, not an error.
    ASSERT_EQ(ui.messages.size(), expected.empty() ? 0u : 1u) << c.name;
    if (!expected.empty()) {
      EXPECT_EQ(ui.messages[0].text, expected) << c.name;
    }
  }
}

TEST_F(VariogramFileTest, TheSectionEndsAtEndvarAndCountsItsLines) {
  // A point line holds the gamma value first and the distance second, so "4 1" and "2 3" give a
  // largest gamma of 4 and a smallest distance of 1.
  write("BEGVAR\nBEGEXP\nPOINTS 2\n4 1\n2 3\nENDEXP\nENDVAR\nTS 0 1\n");
  const std::unique_ptr<EKrigingData> data = readAscii();
  ASSERT_NE(data, nullptr);
  // Six lines follow BEGVAR up to and including ENDVAR, which makes 7. The TS line belongs to the
  // dataset around the section and must not be counted.
  EXPECT_EQ(line, 7);
  EXPECT_EQ(data->expVariograms[0]->maxGamma, 4.0);
  EXPECT_EQ(data->expVariograms[0]->minDistance, 1.0);
}

// The binary layout: 32-bit codes, 8-byte doubles, 40-byte names.
class BinarySection {
 public:
  // The flag is fixed for the whole section, so codes and reals cannot end up in different byte
  // orders. Calls are chained because each one returns the section itself.
  explicit BinarySection(bool swapped) : swapped_(swapped) {}
  BinarySection& code(std::int32_t value) {
    // Swapped through an unsigned copy, so the sign bit is moved like any other bit. Without the
    // flag the value is stored in the byte order of the machine running the test.
    if (swapped_) value = static_cast<std::int32_t>(__builtin_bswap32(static_cast<std::uint32_t>(value)));
    append(&value, 4);
    return *this;
  }
  BinarySection& real(double value) {
    std::uint64_t bits = 0;
    // The bits are handled as an integer, because a double with its bytes reversed may be a
    // pattern that does not survive being passed around as a floating point value.
    std::memcpy(&bits, &value, 8);
    if (swapped_) bits = __builtin_bswap64(bits);
    append(&bits, 8);
    return *this;
  }
  // Shorter text is filled up with NUL bytes to the full 40, and longer text is cut there. Names
  // are single bytes, so the byte order does not touch them.
  BinarySection& name(const std::string& text) {
    char field[40] = {};
    std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), 40));
    append(field, 40);
    return *this;
  }
  // The reference is valid only as long as the section lives. Calling it on a temporary works
  // where the bytes are copied or used within the same expression, as the tests do.
  const std::string& bytes() const { return bytes_; }

 private:
  void append(const void* data, std::size_t n) { bytes_.append(static_cast<const char*>(data), n); }
  bool swapped_;
  std::string bytes_;
};

// A section with one sample and one structure but without its closing code 435. Callers add that
// code for a complete section, or leave it off to get one that is cut short.
BinarySection oneOfEach(bool swapped) {
  BinarySection section(swapped);
  // Code 320 is followed by the number of points and then by that many pairs of gamma and
  // distance: 2, then 1.5 at 10 and 0.5 at 20.
  section.code(305).code(310).name("sample").code(315).code(2).code(320).code(2).real(1.5).real(10).real(0.5).real(20);
  // The azimuth of 30 is an 8-byte real while the lag count of 8 is a 4-byte code, so a reader
  // that mixed the two widths would lose its place for the rest of the section.
  section.code(325).real(30).code(355).code(8).code(370);
  section.code(375).code(380).name("model").code(385).code(1).code(405).real(0.25).code(415).real(99).code(430);
  return section;
}

TEST_F(VariogramFileTest, TheBinarySectionReadsInEitherByteOrder) {
  for (bool swapped : {false, true}) {
    // Writing both byte orders from one builder means the expected values below are the same for
    // both rounds; only the flag given to the reader changes with them.
    write(oneOfEach(swapped).code(435).bytes());
    bool failed = false;
    const std::unique_ptr<EKrigingData> data = readBinary(swapped, failed);
    EXPECT_FALSE(failed);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->expVariograms.size(), 1u);
    const EExpVariogram& v = *data->expVariograms[0];
    EXPECT_EQ(v.name, "sample");
    EXPECT_EQ(v.variogramType, 2);
    EXPECT_EQ(v.gammaValues, (std::vector<double>{1.5, 0.5}));
    EXPECT_EQ(v.distances, (std::vector<double>{10, 20}));
    // Not stored in the section but derived from the two gamma values, 1.5 and 0.5.
    EXPECT_EQ(v.maxGamma, 1.5);
    EXPECT_EQ(v.azimuth, 30);
    EXPECT_EQ(v.numLags, 8);
    ASSERT_EQ(data->structures.size(), 1u);
    EXPECT_EQ(data->structures[0]->name, "model");
    EXPECT_EQ(data->structures[0]->nugget, 0.25);
    EXPECT_EQ(data->structures[0]->range, 99);
  }
}

// A name fills at most 39 bytes of its 40-byte field: the last byte stays the NUL that ends it.
TEST_F(VariogramFileTest, BinaryNamesKeepTheirNulInTheFortyByteField) {
  // The lengths sit around the limit: 39 characters fit, 40 lose their last one and 45 lose six.
  const struct {
    std::string name, read;
  } cases[] = {
      {std::string(39, 'a'), std::string(39, 'a')},
      {std::string(40, 'b'), std::string(39, 'b')},
      {std::string(45, 'c'), std::string(39, 'c')},
  };
  for (const auto& c : cases) {
    EKrigingData data;
    data.expVariograms.emplace_back(std::make_unique<EExpVariogram>())->name = c.name;
    data.structures.emplace_back(std::make_unique<EVariogramStructure>())->name = c.name;
    {
      std::FILE* file = std::fopen(path.c_str(), "wb");
      ASSERT_TRUE(daWriteBinaryVariograms(file, data));
      std::fclose(file);
    }
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first argument keep this from being read as the declaration
    // of a function.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // BEGVAR, BEGEXP and EXPNAM come before the sample's name.
    ASSERT_GT(bytes.size(), 12u + 40u);
    // Three 4-byte codes take 12 bytes, so the 40-byte field covers bytes 12 to 51 and byte 51 is
    // its last.
    EXPECT_EQ(bytes[12 + 39], '\0') << c.name.size();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // Steps over the 4-byte code that opens the section, since the reader expects to start behind
    // it.
    std::fseek(file, 4, SEEK_SET);
    bool failed = false;
    const std::unique_ptr<EKrigingData> read = daiReadBinaryVariogramFile(file, false, failed, nullptr);
    std::fclose(file);
    ASSERT_NE(read, nullptr) << c.name.size();
    ASSERT_EQ(read->expVariograms.size(), 1u);
    ASSERT_EQ(read->structures.size(), 1u);
    EXPECT_EQ(read->expVariograms[0]->name, c.read) << c.name.size();
    EXPECT_EQ(read->structures[0]->name, c.read) << c.name.size();
  }
}

TEST_F(VariogramFileTest, ABinarySectionCutShortYieldsNone) {
  // The three cuts fall at different depths. The nugget has 3 of its 8 bytes; 1000 points would
  // need 16000 bytes where 32 follow; and the last section is whole except for the end code, so
  // the search for a next code meets the end of the file.
  const struct {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"inside the nugget", BinarySection(false).code(375).code(405).bytes() + std::string(3, '\0'),
       "Error reading binary file (NUGGET)"},
      {"more points than the file holds", BinarySection(false).code(305).code(320).code(1000).real(1).real(2).bytes(),
       "Error reading binary file (POINTS)"},
      {"before its end code", oneOfEach(false).bytes(), "Error reading from binary file (card)"},
  };
  for (const auto& c : cases) {
    ui.messages.clear();
    write(c.bytes);
    bool failed = false;
    EXPECT_EQ(readBinary(false, failed), nullptr) << c.name;
    EXPECT_TRUE(failed) << c.name;
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages[0].text, c.message) << c.name;
  }
  // The flag is already set when a complete section is read: the reader then gives no record, so a
  // caller must clear the flag before a call that should succeed.
  bool failed = true;
  write(oneOfEach(false).code(435).bytes());
  EXPECT_EQ(readBinary(false, failed), nullptr);
}

// The dataset files carry the kriging options of a step: the ASCII export writes them after the step's
// values, where the ASCII import finds them again, and a binary dataset file's section at code 300 goes to
// the step read before it.
class DatasetFileKrigingTest : public DataSetTest {
 protected:
  // The hooks installed here let the dataset readers and writers handle kriging data. The
  // registered owner has two points and two cells, matching the two values per step that twoSteps
  // makes.
  void SetUp() override {
    DataSetTest::SetUp();
    daInstallVariogramSections();
    owner.shape.numPoints = 2;
    owner.shape.numCells = 2;
    fnSetDataSetOwner(OBJECT_SCAT2D, &owner);
  }
  void TearDown() override {
    for (functionlisttype* list : {&source, &owner.scalars, &owner.vectors}) {
      // The kriging data is looked up by its dataset, so it is cleared while the dataset still
      // exists, before its list is deleted.
      for (functionrec* d = list->head(); d; d = d->next.get()) krClearKrigingData(d);
      fnDeleteFunctionList(*list);
    }
    // Empty hooks replace the installed ones, or the wrapper a test put in their place, so nothing
    // of them reaches the next test.
    fnSetDatasetFileKrigingHooks({});
    fs::remove(path);
    DataSetTest::TearDown();
  }
  // Two steps at times 1 and 2 with the values 1, 2 and 3, 4. The dataset belongs to the source
  // list, which TearDown empties; the pointer returned must not be deleted by the test.
  functionrec* twoSteps() {
    EDataSetList::ScalarSteps steps;
    steps.name = "conc";
    steps.values = {{1.0f, 2.0f}, {3.0f, 4.0f}};
    steps.flags = {{}, {}};
    steps.times = {1.0, 2.0};
    return source.NewScalarDataSet(5, steps, nullptr, nullptr);
  }

  FakeOwner owner;
  // Datasets to be exported live here and those read back go to the owner's lists, so a check on
  // the owner cannot find the original by mistake.
  functionlisttype source;
  std::string path = ioUniqueFileName(".dat");
};

TEST_F(DatasetFileKrigingTest, TheAsciiExportWritesTheStepsSearchAndVariogramsThatReadBack) {
  functionrec* dataset = twoSteps();
  auto data = std::make_unique<EKrigingData>();
  data->searchRadius = 50.0;
  data->structures.push_back(std::make_unique<EVariogramStructure>());
  // Steps count from 0, so this is the second one. The record is moved into the dataset, and data
  // is null from here on.
  krSetKrigingData(dataset, 1, std::move(data));
  ASSERT_TRUE(fnWriteAsciiDataset(path, dataset, OBJECT_SCAT2D, VALUE_KIND_SCALAR));
  std::ifstream in(path);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The line that opens the step at time 2. The searches below start from its position, so text of
  // the first step cannot satisfy them.
  const std::size_t second = text.find("TS 0 2");
  ASSERT_NE(second, std::string::npos);
  // The leading 4 is the last value of the second step, which pins the SEARCH card directly behind
  // the values. Only the radius was set: 50 is followed by three angles of 0 and two anisotropies
  // of 1, the defaults.
  EXPECT_NE(text.find("4\nSEARCH 50 0 0 0 1 1\nBEGVAR\nBEGMOD\n", second), std::string::npos) << text;
  // The first and the last occurrence are the same, so the step without kriging data has written
  // no card.
  EXPECT_EQ(text.find("SEARCH"), text.rfind("SEARCH"));

  // Read back, the options go to the step they followed.
  DataSetImportTarget target{&owner.scalars, &owner.vectors, 5, 2, 2, nullptr, {}};
  ASSERT_TRUE(daReadAsciiDatasetFile(path, target)) << (ui.messages.empty() ? "" : ui.messages[0].text);
  const functionrec* read = owner.scalars.head();
  ASSERT_NE(read, nullptr);
  // No record at all for the first step, rather than one filled with defaults.
  EXPECT_EQ(krGetKrigingData(read, 0), nullptr);
  const EKrigingData* back = krGetKrigingData(read, 1);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->searchRadius, 50.0);
  EXPECT_EQ(back->structures.size(), 1u);
}

TEST_F(DatasetFileKrigingTest, ABinarySectionGoesToTheStepReadBeforeIt) {
  ASSERT_TRUE(fnWriteBinaryDataset(path, twoSteps(), OBJECT_SCAT2D, VALUE_KIND_SCALAR));
  // In place of the end card: the section after the second step, then the end card.
  fs::resize_file(path, fs::file_size(path) - 4);
  {
    // Append mode puts the new bytes right at the shortened end, where the end card of 4 bytes has
    // just been cut off.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    // Code 435 closes the section and CARD_ENDDS closes the dataset. Both are needed, in this
    // order, for the read to succeed.
    out << BinarySection(false).code(CARD_BEGVAR).bytes() << oneOfEach(false).code(435).code(CARD_ENDDS).bytes();
  }
  DataSetImportTarget target{&owner.scalars, &owner.vectors, 5, 2, 2, nullptr, {}};
  ASSERT_TRUE(fnReadBinaryDataSetFile(path, target)) << (ui.messages.empty() ? "" : ui.messages[0].text);
  ASSERT_EQ(owner.scalars.count(), 1);
  const functionrec* read = owner.scalars.head();
  // The section must not spread to the earlier step: it belongs to the one most recently read.
  EXPECT_EQ(krGetKrigingData(read, 0), nullptr);
  const EKrigingData* data = krGetKrigingData(read, 1);
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->structures.size(), 1u);
  EXPECT_EQ(data->structures[0]->nugget, 0.25);
}

TEST_F(DatasetFileKrigingTest, SearchValuesCutShortStopTheBinaryReadWithTheirMessage) {
  ASSERT_TRUE(fnWriteBinaryDataset(path, twoSteps(), OBJECT_SCAT2D, VALUE_KIND_SCALAR));
  // In place of the end card: the options of the second step with two of their six values.
  fs::resize_file(path, fs::file_size(path) - 4);
  {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    // The bytes stop after two reals, so the third of the six search values meets the end of the
    // file.
    out << BinarySection(false).code(CARD_KRIGOPTS).real(50.0).real(10.0).bytes();
  }
  DataSetImportTarget target{&owner.scalars, &owner.vectors, 5, 2, 2, nullptr, {}};
  EXPECT_FALSE(fnReadBinaryDataSetFile(path, target));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error reading from binary file");
  // The dataset keeps the steps read before the stop.
  ASSERT_EQ(owner.scalars.count(), 1);
  // The two steps were complete before the bad options, so they stay although the read as a whole
  // reports failure.
  EXPECT_EQ(owner.scalars.head()->GetNumTimesteps(), 2);
}

// A record with every field of its search, one sample variogram and one nested structure set apart from
// the defaults.
std::unique_ptr<EKrigingData> fullRecord() {
  // Returns a new record on each call, so a test can give one away to a dataset and build another
  // with the same values to compare with.
  auto data = std::make_unique<EKrigingData>();
  // The search values all differ, so fields written or read in the wrong order cannot match by
  // chance.
  data->searchRadius = 50.0, data->searchAzimuth = 10.0, data->searchDip = 20.0, data->searchPlunge = 30.0;
  data->searchAnis1 = 0.5, data->searchAnis2 = 0.25;
  auto& v = *data->expVariograms.emplace_back(std::make_unique<EExpVariogram>());
  v.name = "east west";
  v.variogramType = KR_CORRELOGRAM;
  v.gammaValues = {0.5, 2.25, 1.75};
  v.distances = {10.0, 20.5, 30.0};
  v.azimuth = 45.0, v.azimuthTolerance = 22.5, v.azimuthBandwidth = 7.0;
  v.dip = 10.0, v.dipTolerance = 5.0, v.dipBandwidth = 3.0;
  v.numLags = 12, v.lagDistance = 2.5, v.lagTolerance = 1.25;
  auto& m = *data->structures.emplace_back(std::make_unique<EVariogramStructure>());
  m.name = "model";
  m.modelType = KR_GAUSSIAN;
  m.azimuth = 30.0, m.dip = 15.0, m.plunge = 5.0, m.nugget = 0.125, m.contribution = 3.5, m.range = 40.0;
  m.anis1 = 0.5, m.anis2 = 0.25;
  return data;
}

// The order is that of the values on the SEARCH card: radius, azimuth, dip, plunge and the two
// anisotropies.
std::vector<double> searchOf(const EKrigingData& d) {
  return {d.searchRadius, d.searchAzimuth, d.searchDip, d.searchPlunge, d.searchAnis1, d.searchAnis2};
}

TEST_F(DatasetFileKrigingTest, TheBinaryExportWritesEachStepsOptionsThatReadBackAlike) {
  functionrec* dataset = twoSteps();
  // The first step has search values only: no variogram section follows its options.
  auto searchOnly = std::make_unique<EKrigingData>();
  // Only the radius differs from the defaults, which is enough for the step's options to be
  // written; the expected row below is therefore 75, three zeros and two ones.
  searchOnly->searchRadius = 75.0;
  krSetKrigingData(dataset, 0, std::move(searchOnly));
  krSetKrigingData(dataset, 1, fullRecord());
  ASSERT_TRUE(fnWriteBinaryDataset(path, dataset, OBJECT_SCAT2D, VALUE_KIND_SCALAR));

  DataSetImportTarget target{&owner.scalars, &owner.vectors, 5, 2, 2, nullptr, {}};
  ASSERT_TRUE(fnReadBinaryDataSetFile(path, target)) << (ui.messages.empty() ? "" : ui.messages[0].text);
  const functionrec* read = owner.scalars.head();
  ASSERT_NE(read, nullptr);
  const EKrigingData* first = krGetKrigingData(read, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(searchOf(*first), std::vector<double>({75.0, 0.0, 0.0, 0.0, 1.0, 1.0}));
  // The first step's record must stay without structures even though the next step in the file has
  // a section, so the reader may not attach that section too early.
  EXPECT_TRUE(first->expVariograms.empty() && first->structures.empty());
  const EKrigingData* back = krGetKrigingData(read, 1);
  ASSERT_NE(back, nullptr);
  // The record written was moved into the dataset, so a second one with the same values serves as
  // the expected side.
  const std::unique_ptr<EKrigingData> written = fullRecord();
  EXPECT_EQ(searchOf(*back), searchOf(*written));
  ASSERT_EQ(back->expVariograms.size(), 1u);
  const EExpVariogram &r = *back->expVariograms[0], &v = *written->expVariograms[0];
  EXPECT_EQ(r.name, v.name);
  EXPECT_EQ(r.variogramType, v.variogramType);
  EXPECT_EQ(r.gammaValues, v.gammaValues);
  EXPECT_EQ(r.distances, v.distances);
  EXPECT_EQ(std::vector<double>({r.azimuth, r.azimuthTolerance, r.azimuthBandwidth, r.dip, r.dipTolerance,
                                 r.dipBandwidth, r.lagDistance, r.lagTolerance}),
            std::vector<double>({v.azimuth, v.azimuthTolerance, v.azimuthBandwidth, v.dip, v.dipTolerance,
                                 v.dipBandwidth, v.lagDistance, v.lagTolerance}));
  EXPECT_EQ(r.numLags, v.numLags);
  ASSERT_EQ(back->structures.size(), 1u);
  const EVariogramStructure &n = *back->structures[0], &m = *written->structures[0];
  EXPECT_EQ(n.name, m.name);
  EXPECT_EQ(n.modelType, m.modelType);
  EXPECT_EQ(std::vector<double>({n.azimuth, n.dip, n.plunge, n.nugget, n.contribution, n.range, n.anis1, n.anis2}),
            std::vector<double>({m.azimuth, m.dip, m.plunge, m.nugget, m.contribution, m.range, m.anis1, m.anis2}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DatasetFileKrigingTest, AFailedWriteOfTheOptionsIsSaidAndTheExportFails) {
  functionrec* dataset = twoSteps();
  krSetKrigingData(dataset, 0, fullRecord());
  // A device that takes no more bytes after the file's header.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // Works on a copy of the installed hooks and changes only the binary writer, so the other hooks
  // go on as before.
  DatasetFileKrigingHooks hooks = fnGetDatasetFileKrigingHooks();
  // Kept apart because the member is overwritten on the next line; the wrapper holds this copy and
  // calls the real writer through it.
  auto write = hooks.writeBinary;
  // The file handed in by the export is left alone and the options go to the full device instead.
  // The header and values thus succeed, and the failure comes from the options alone.
  hooks.writeBinary = [write](std::FILE*, const functionrec& d, int step) {
    std::FILE* full = std::fopen("/dev/full", "wb");
    // Without a buffer the bytes go to the device at once and the write itself fails. With one, a
    // small record could appear written and fail only when the stream is closed, after the result
    // was taken. It must be set before the first write.
    std::setvbuf(full, nullptr, _IONBF, 0);
    const bool written = write(full, d, step);
    std::fclose(full);
    return written;
  };
  fnSetDatasetFileKrigingHooks(hooks);
  EXPECT_FALSE(fnWriteBinaryDataset(path, dataset, OBJECT_SCAT2D, VALUE_KIND_SCALAR));
  ASSERT_FALSE(ui.messages.empty());
  // Only the last message is compared, since the option writer may have reported something of its
  // own before the export gives up.
  EXPECT_EQ(ui.messages.back().text,
            "Error writing to binary data set file. Scalar info not stored! (Check permissions or disk space on "
            "current device)");
}

// Scatter sets that a file's object cards choose among: the current one is the target until a card names
// another.
class TwoScatterSets : public EDataSetOwner {
 public:
  // Each set gets its own new GUID when it is made, and that is what the object cards in the file
  // are matched against.
  struct Set {
    Guid guid = newGuid();
    functionlisttype scalars, vectors;
  };
  DataSetOwnerShape GetShape() const override { return {2, 2}; }
  Guid GetGuid() const override { return current->guid; }
  // The lists follow current, so after a successful SelectByGuid the same call yields the lists of
  // another set.
  functionlisttype& GetScalarDataSetList() override { return current->scalars; }
  functionlisttype& GetVectorDataSetList() override { return current->vectors; }
  // On a match the set becomes current and the comma expression yields true. An unknown GUID
  // leaves current as it was, so the caller learns of the miss only from the result.
  bool SelectByGuid(const Guid& guid) override {
    for (Set* set : {&first, &second})
      if (set->guid == guid) return (current = set, true);
    return false;
  }
  Set first, second;
  // Points into this same object, so the object must stay where it was made; a copy would still
  // point to the sets of the original.
  Set* current = &first;
};

TEST_F(DatasetFileKrigingTest, EachDatasetGoesToTheScatterSetItsObjectCardNames) {
  TwoScatterSets sets;
  // Replaces the fixture's owner for this test. The pointer refers to a local, so the fixture's
  // owner is registered again at the end, before sets goes out of scope.
  fnSetDataSetOwner(OBJECT_SCAT2D, &sets);
  const Guid stranger = newGuid();
  {
    // The inner block ends the life of the file handle, so the file is closed and complete before
    // it is read.
    FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, OBJECT_SCAT2D, path, 4);
    ASSERT_TRUE(file);
    // The stranger comes between the two known sets: the third dataset shows that reading goes on
    // behind one that finds no home. Within this loop, owner is the GUID from the pair and hides
    // the fixture's member of that name.
    for (auto [name, owner] : {std::pair{"on first", sets.first.guid}, {"on none", stranger},
                               {"on second", sets.second.guid}}) {
      ASSERT_TRUE(fnWriteBinaryScalarHeader(2, 2, 0, name, DATASET_NONE, newGuid(), file.get(), owner));
      ASSERT_TRUE(fnWriteBinaryScalarTimestep(2, 2, {}, std::vector<float>{1.0f, 2.0f}, 0.0, file.get()));
      ASSERT_TRUE(fnWriteBinaryDatasetEnd(file.get()));
    }
  }
  // Left empty, so the lists have to come from the owner registered for 2D scatter points.
  DataSetImportTarget target;
  // Succeeds although one of the three datasets was dropped; the loss shows only in the message
  // checked below.
  EXPECT_TRUE(fnReadBinaryDataSetFile(path, target));
  const auto names = [](functionlisttype& list) {
    std::vector<std::string> all;
    for (functionrec* d = list.head(); d; d = d->next.get()) all.push_back(d->GetName());
    return all;
  };
  EXPECT_EQ(names(sets.first.scalars), std::vector<std::string>{"on first"});
  EXPECT_EQ(names(sets.second.scalars), std::vector<std::string>{"on second"});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "The ID (0) of a dataset in file does not correspond with current 2D scatter point data.  Other 2D "
            "scatter point datasets existing in file will continue to be imported.");
  EXPECT_EQ(sets.current, &sets.first) << "the set current before the read is current again";
  // These lists belong to this test's own owner, which TearDown does not know, so their kriging
  // data and datasets are cleared here in the same order as there.
  for (TwoScatterSets::Set* set : {&sets.first, &sets.second}) {
    for (functionrec* d = set->scalars.head(); d; d = d->next.get()) krClearKrigingData(d);
    fnDeleteFunctionList(set->scalars);
  }
  fnSetDataSetOwner(OBJECT_SCAT2D, &owner);
}

TEST_F(DatasetFileKrigingTest, AFileOfNoObjectHereIsRefusedByItsKind) {
  // No owner is registered by this fixture for these object types, only for 2D scatter points. The
  // type 42 matches no known kind, and its message names the file without its folder.
  const struct {
    int objectType;
    std::string message;
  } cases[] = {
      {OBJECT_MESH2D,
       "2D mesh datasets in file may not be imported because a 2D mesh does not exist in KVX at this time."},
      {OBJECT_SCAT3D, "3D scatter point datasets in file may not be imported because 3D scatter point data does not "
                      "exist in KVX at this time."},
      {OBJECT_GRID3D_LAYER, "HUF datasets in file may not be imported because a 3D grid does not exist in KVX at this "
                            "time."},
      {42, "Unknown object type given in " + fs::path(path).filename().string() + "."},
  };
  for (const auto& c : cases) {
    ui.messages.clear();
    {
      // The file holds what initializing writes and no dataset, so the refusal must come from the
      // object type alone. The block closes it before the read.
      FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, c.objectType, path, 4);
      ASSERT_TRUE(file);
    }
    EXPECT_FALSE(fnReadBinaryDataSetFile(path, DataSetImportTarget{}));
    // One message per file: the refusal ends the read, with no further complaint about the missing
    // datasets.
    ASSERT_EQ(ui.messages.size(), 1u) << c.objectType;
    EXPECT_EQ(ui.messages[0].text, c.message);
  }
}

}  // namespace
