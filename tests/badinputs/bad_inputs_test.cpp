// Files that once crashed a reader, overflowed a buffer, allocated without bound or recursed without
// end. Each must now end in a clear error (or the caller's refusal) and leave the project as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "base/io/LineReader.h"
#include "base/io/UniqueFileName.h"
#include "base/text/GuidText.h"
#include "data/BinaryStepAccess.h"
#include "data/DataSetImport.h"
#include "data/DataSetLifecycle.h"
#include "data/tree/TreeFile.h"
#include "datasets/DataSetFixtures.h"
#include "tree/TreeFixture.h"
#include "wingui/output/AviMerge.h"
#include "wingui/output/AviReader.h"

namespace {

// ZELT_TEST_DATA is a path set by the build, so the fixtures are found from whatever directory the
// test runs in.
std::string fixture(const std::string& name) { return std::string(ZELT_TEST_DATA) + "/bad-inputs/" + name; }

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 2D mesh of 3 points and 2 cells, as the project's own dataset writers made the seeds for.
class BadInputTest : public TreeTest {
 public:
  void SetUp() override {
    TreeTest::SetUp();
    fnResetDataSetOwners();
    fnResetUnreadableDataSets();
    mesh.shape.numPoints = 3;
    mesh.shape.numCells = 2;
    // The registry is given the address of a fixture member, so TearDown has to reset the owners
    // before the mesh is destroyed.
    fnSetDataSetOwner(OBJECT_MESH2D, &mesh);
  }
  void TearDown() override {
    fnDeleteFunctionList(mesh.scalars);
    fnDeleteFunctionList(mesh.vectors);
    fnResetDataSetOwners();
    fnResetUnreadableDataSets();
    // Removing a file that does not exist is no error, so tests that write no film pass here too.
    std::filesystem::remove(output);
    TreeTest::TearDown();
  }
  // The counts 3 and 2 given to the reader agree with the mesh's shape in SetUp; change them
  // together, or good data would no longer fit the target.
  bool importDataSets(bool (*reader)(const std::string&, const DataSetImportTarget&), const std::string& file) {
    return reader(fixture(file), {&mesh.scalars, &mesh.vectors, 3, 3, 2, nullptr, {}});
  }
  // Unchanged means empty here, since the tests start without tree items or datasets: a single
  // root item or dataset left by a failed read is enough to answer false.
  bool projectUnchanged() {
    for (int slot = 0; slot < TREE_ROOT_SLOTS; ++slot)
      if (ptGetRootItem(slot)) return false;
    return mesh.scalars.count() == 0 && mesh.vectors.count() == 0;
  }
  // Run after each bad input, so that something left behind by one case is not blamed on the next.
  void emptyProject() {
    fnDeleteFunctionList(mesh.scalars);
    fnDeleteFunctionList(mesh.vectors);
    ptResetTree();
  }
  std::string firstMessage() const { return ui.messages.empty() ? std::string() : ui.messages.front().text; }

  FakeOwner mesh;
  std::string output = ioUniqueFileName(".avi");
};

struct Case {
  const char* file;
  // Answers true when the bad input was accepted, and the loop expects false. The fixture is
  // passed in because the lambdas capture nothing, and its members are public so that they can be
  // reached through this reference.
  std::function<bool(BadInputTest&)> read;
  const char* message;  // the start of the first message shown; empty for none
};

// The flag starts at 7, so a 1 afterwards must have been written by the call.
bool readDatum(BadInputTest&, const std::string& file) {
  float value = -1.0f;
  unsigned char flag = 7;
  // One value of a byte-swapped file, its index beyond the step's two cells: the step has two flags.
  const bool read = fniGetScalarDatumFromBinaryFile(fixture(file), 204, 3, &flag, 2, value);
  return read && flag == 1;
}

bool openAvi(const std::string& file) {
  AviReader reader;
  return reader.open(fixture(file));
}

// zopa-hdf5-2 to -4 trip the HDF5 library itself before any check of ours can see the damage (see
// the README); they are kept beside the others for the day the library is mended.
TEST_F(BadInputTest, EveryBadInputEndsInAClearErrorAndLeavesTheProjectAsItWas) {
  // For binary-1.bin a successful read is the right outcome, so its result is negated to fit the
  // loop, which expects false from all cases. The remaining cases hand on the reader's own answer.
  const Case cases[] = {
      {"binary-1.bin", [](BadInputTest& t) { return !readDatum(t, "binary-1.bin"); }, ""},
      {"tree-1.bin",
       [](BadInputTest&) {
         std::FILE* file = std::fopen(fixture("tree-1.bin").c_str(), "rb");
         const bool read = ptReadTreeText(file, 6.0);
         // The result is kept in a variable so that the file is closed before the lambda returns.
         std::fclose(file);
         return read;
       },
       "Error reading tree from file. Aborting."},
      {"avi-2.bin", [](BadInputTest&) { return openAvi("avi-2.bin"); }, ""},
      {"avi-3.bin", [](BadInputTest&) { return openAvi("avi-3.bin"); }, ""},
      {"avi-5.bin", [](BadInputTest&) { return openAvi("avi-5.bin"); }, ""},
      {"avi-4.bin",
       [](BadInputTest& t) {
         // The same damaged film serves as both inputs, and the merge writes to the unique output
         // path that TearDown removes.
         return drMergeAviFiles(fixture("avi-4.bin"), fixture("avi-4.bin"), t.output, kMergeSideBySide) != 0;
       },
       "Unable to save merged AVI file."},
      {"zopa-2.bin", [](BadInputTest& t) { return t.importDataSets(fnReadZopaDataSetFile, "zopa-2.bin"); }, ""},
      {"zopa-3.bin", [](BadInputTest& t) { return t.importDataSets(fnReadZopaDataSetFile, "zopa-3.bin"); }, ""},
      {"zopa-4.bin", [](BadInputTest& t) { return t.importDataSets(fnReadZopaDataSetFile, "zopa-4.bin"); }, ""},
      {"zopa-5.bin", [](BadInputTest& t) { return t.importDataSets(fnReadZopaDataSetFile, "zopa-5.bin"); },
       "Could not read data set"},
      {"zopa-hdf5-1.bin", [](BadInputTest& t) { return t.importDataSets(fnReadZopaDataSetFile, "zopa-hdf5-1.bin"); },
       ""},
      {"zopa-hdf5-chunk-shape.bin",
       [](BadInputTest& t) { return t.importDataSets(fnReadZopaDataSetFile, "zopa-hdf5-chunk-shape.bin"); }, ""},
  };
  for (const Case& c : cases) {
    // Without this, firstMessage would still give the message of an earlier case.
    ui.messages.clear();
    EXPECT_FALSE(c.read(*this)) << c.file;
    // Comparing the start alone leaves room for details after it: for zopa-5.bin the first 23
    // characters must match.
    EXPECT_EQ(firstMessage().substr(0, std::string(c.message).size()), c.message) << c.file;
    EXPECT_TRUE(projectUnchanged()) << c.file;
    emptyProject();
  }
}

// Writes the lowest byte first, whatever the machine's own byte order: 3000 is 0x0BB8 and becomes
// B8 0B 00 00.
std::string int32s(std::initializer_list<std::int32_t> words) {
  std::string bytes;
  for (std::int32_t word : words)
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((word >> shift) & 0xFF));
  return bytes;
}

// A version 3000 file of a 2D mesh: header, then a scalar dataset of 3 values and 2 cells.
const std::string SCALAR_START = int32s({3000, 100, 3, 110, 4, 120, 1, 130, 170, 3, 180, 2});

// Chooses how a case is read: Tree takes an open FILE, while Binary and Ascii take a path and an
// import target.
enum class Reader { Binary, Ascii, Tree };

TEST_F(BadInputTest, FailuresThatOnceLookedLikeSuccessAreReported) {
  struct Silent {
    const char* what;
    std::string bytes;
    Reader reader;
    std::string message;
  };
  // The expected messages quote this file name, so renaming it means changing them as well.
  const std::string name = "silent.dat";
  // The cut cases end at different places after the 200, and the message must name the part that
  // could not be read. The zero bytes are built with an explicit length, because a string made
  // from the literal alone would stop at its first null.
  const Silent cases[] = {
      {"version 1000", int32s({1000, 3, 0, 4, 1}), Reader::Binary,
       "Cannot import silent.dat: binary data set files of version 1000 are not supported (only version 3000)."},
      {"version 2000", int32s({2000, 3, 1, 4, 1}), Reader::Binary,
       "Cannot import silent.dat: binary data set files of version 2000 are not supported (only version 3000)."},
      {"cut before a step's status", SCALAR_START + int32s({200}), Reader::Binary,
       "Error reading from binary file (STAT flag)"},
      {"cut inside a step's time", SCALAR_START + int32s({200}) + std::string("\0\0\0", 3), Reader::Binary,
       "Error reading scalar binary file, (timestep)"},
      {"cut inside a step's 8-byte values",
       int32s({3000, 100, 3, 110, 8, 120, 1, 130, 170, 3, 180, 2, 200}) + std::string(9, '\0') + "\1\2\3",
       Reader::Binary, "Error reading scalar binary file, (doublearray)"},
      {"binary file without dataset", int32s({3000, 100, 3, 110, 4, 120, 1, 999}), Reader::Binary,
       "No data set found in silent.dat."},
      {"ASCII file without dataset", "12 34\n", Reader::Ascii, "No data set found in silent.dat."},
      {"tree module without node", "BEGTREE\nBEGTRMOD 1\nTRTYPE Root\nENDTREE\n", Reader::Tree, ""},
  };
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  for (const Silent& c : cases) {
    ui.messages.clear();
    // The temporary stream is closed at the end of this statement, so the bytes are on file before
    // a reader opens it. Opening it also drops the previous case's content.
    std::ofstream(path, std::ios::binary) << c.bytes;
    bool read = true;
    if (c.reader == Reader::Tree) {
      std::FILE* file = std::fopen(path.c_str(), "rb");
      read = ptReadTreeText(file, 6.0);
      std::fclose(file);
    } else {
      // Both readers have the same signature, so the conditional picks a function and one argument
      // list serves either.
      read = (c.reader == Reader::Binary ? fnReadBinaryDataSetFile : daReadAsciiDatasetFile)(
          path, {&mesh.scalars, &mesh.vectors, 3, 3, 2, nullptr, {}});
    }
    EXPECT_FALSE(read) << c.what;
    // The whole text is compared here, so the tree case with its empty message fails if a text is
    // shown.
    EXPECT_EQ(firstMessage(), c.message) << c.what;
    EXPECT_TRUE(projectUnchanged()) << c.what;
  }
  std::filesystem::remove(path);
}

// Files whose damage lies beside their data: the data are read, the damage is passed over.
TEST_F(BadInputTest, DataSetWhoseGuidCardIsNoGuidIsImportedWithAGuidOfItsOwn) {
  EXPECT_TRUE(importDataSets(fnReadBinaryDataSetFile, "binary-2.bin"));
  ASSERT_EQ(mesh.scalars.count(), 1);
  // Guid{} is what utParseGuid gives for text that is no GUID, so the dataset must not be left
  // with it.
  EXPECT_NE(mesh.scalars.head()->guid, Guid{});
}

TEST_F(BadInputTest, GroupLinkCycleIsWalkedOnceAndTheDataSetsAreImported) {
  EXPECT_TRUE(importDataSets(fnReadZopaDataSetFile, "zopa-1.bin"));
  // A walk that went round the cycle again could import the dataset twice; the count of 1 rules
  // that out.
  ASSERT_EQ(mesh.scalars.count(), 1);
  EXPECT_EQ(mesh.scalars.head()->NumTimestepRecords(), 3);
}

TEST_F(BadInputTest, FilmWithAnOversizedChunkKeepsTheFramesItHolds) {
  AviReader reader;
  ASSERT_TRUE(reader.open(fixture("avi-1.bin")));
  drBitmap picture;
  // The frames' results are not checked: what matters is that asking for them all comes to an end
  // without a crash.
  for (int frame = 0; frame < reader.frameCount(); ++frame) reader.readFrame(frame, &picture);
  EXPECT_GT(reader.width(), 0);
  // The limit is 1048576 pixels, such as 1024 by 1024. The cast makes the product 64 bits wide, so
  // a huge size cannot overflow int and slip under it.
  EXPECT_LE(static_cast<long long>(reader.width()) * reader.height(), 1 << 20);
}

TEST(BadTextInputTest, GuidWithExtraHyphensIsNoGuid) {
  // A GUID's usual text is 36 characters, 32 digits and 4 hyphens; the cut drops whatever follows
  // in the file, such as a line end.
  const std::string text = contents(fixture("guid-1.bin")).substr(0, 36);
  EXPECT_EQ(utParseGuid(text), Guid{});
}

TEST(BadTextInputTest, LinesOfOneToEightCharactersFitAGrowingBuffer) {
  std::FILE* file = std::fopen(fixture("text-readers-1.bin").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::vector<std::string> lines;
  // Clearing the buffer after each line makes the next call start from size zero and grow it
  // again. The line is copied out before that, up to its terminating null.
  for (std::vector<char> buffer; ioReadLineChars(buffer, file); buffer.clear()) lines.emplace_back(buffer.data());
  std::rewind(file);
  std::vector<std::string> expected;
  // The string reader goes over the same file after the rewind and supplies the expected lines, so
  // the two readers must agree on where lines end.
  for (std::string line; ioReadLine(line, file);) expected.push_back(line);
  std::fclose(file);
  EXPECT_EQ(lines, expected);
}

}  // namespace
