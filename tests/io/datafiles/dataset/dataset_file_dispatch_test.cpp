// Dataset files by path: the kind comes from the version in either byte order or from the first token,
// a missing or foreign file is reported once, and the companion file beside an object card file becomes
// the object's datasets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/shell/CurrentModule.h"
#include "data/DataSetFileNames.h"
#include "data/DataSetLifecycle.h"
#include "data/tree/ProjectTree.h"
#include "datasets/DataSetFixtures.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"
#include "io/project/OpenFile.h"
#include "io/project/kinds/FileKinds.h"

namespace {

namespace fs = std::filesystem;

// 32-bit words in the byte order asked for.
std::string words(std::initializer_list<std::int32_t> values, bool bigEndian) {
  std::string bytes;
  for (std::int32_t value : values)
    for (int i = 0; i < 4; ++i) {
      // Byte i takes bits 8 * i upward in little-endian order and bits 24 - 8 * i upward in
      // big-endian order. 3000 is 0x00000BB8, so it is written B8 0B 00 00 or 00 00 0B B8.
      const int shift = bigEndian ? 24 - 8 * i : 8 * i;
      bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xFF));
    }
  return bytes;
}

// Copies the bit pattern instead of converting the number, so a float can go through words and get
// the same byte order as the integers. 2.5f becomes 0x40200000, not 2.
std::int32_t floatBits(float value) {
  std::int32_t bits = 0;
  std::memcpy(&bits, &value, 4);
  return bits;
}

// A version 3000 file of a 2D mesh of 3 nodes and 2 elements: one dataset of one step.
std::string meshDataSet(bool bigEndian) {
  // The 3 after card 170 and the 2 after card 180 are the node and element counts, which have to
  // agree with the sizes the fixture gives its mesh.
  std::string bytes = words({3000, 100, 3, 110, 4, 120, 1, 130, 170, 3, 180, 2, 190}, bigEndian);
  // The name field has a fixed width of 40 bytes: 4 letters and 36 zero bytes.
  bytes += std::string("head") + std::string(36, '\0');
  // This flag is one byte, not a word, so it stays outside words and has no byte order. The words
  // after it are no longer aligned to 4 bytes.
  bytes += words({200}, bigEndian) + std::string(1, '\0');
  // The step's time, 2.5, comes first, then one value for each of the 3 nodes.
  bytes += words({floatBits(2.5f), floatBits(1.0f), floatBits(2.0f), floatBits(3.0f), 210}, bigEndian);
  return bytes;
}

// The fake mesh is registered as the owner of 2D mesh datasets, so a successful read shows up in
// its scalars and vectors lists and a refused one leaves them empty. Files are written to a folder
// whose name holds the process id, which keeps test processes running side by side apart.
class DatasetFileDispatchTest : public DataSetTest {
 protected:
  void SetUp() override {
    DataSetTest::SetUp();
    ptResetTree();
    // Files for this mesh must state 3 nodes; a text file with "ND 4" is refused as another
    // object's size.
    mesh.shape.numPoints = 3;
    mesh.shape.numCells = 2;
    fnSetDataSetOwner(OBJECT_MESH2D, &mesh);
    fs::create_directories(folder);
  }
  void TearDown() override {
    fnDeleteFunctionList(mesh.scalars);
    ptResetTree();
    fs::remove_all(folder);
    DataSetTest::TearDown();
  }
  // Returns the full path, so a file can be written within the call that reads it. Writing the
  // same name again replaces the earlier content.
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Comparing the whole list, not just its first entry, makes a message that is reported twice
  // fail the test.
  std::vector<std::string> texts() const {
    std::vector<std::string> all;
    for (const auto& message : ui.messages) all.push_back(message.text);
    return all;
  }

  FakeOwner mesh;
  fs::path folder = fs::temp_directory_path() / ("zelt-dataset-dispatch-" + std::to_string(::getpid()));
};

TEST_F(DatasetFileDispatchTest, BinaryFilesOfEitherByteOrderAreReadByTheirVersion) {
  for (bool bigEndian : {false, true}) {
    // Emptied on each pass, so the count of 1 below can come from this byte order alone.
    fnDeleteFunctionList(mesh.scalars);
    EXPECT_TRUE(daReadDatasetFile(write("t.dat", meshDataSet(bigEndian)), nullptr)) << bigEndian;
    ASSERT_EQ(mesh.scalars.count(), 1) << bigEndian;
    EXPECT_EQ(mesh.scalars.head()->GetName(), "head");
    EXPECT_EQ(mesh.scalars.head()->GetTime(0), 2.5);
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DatasetFileDispatchTest, MissingAndForeignFilesAreReportedOnce) {
  const struct {
    const char* name;
    // The folder "gone" is not created, so the path cannot exist. The expected messages carry the
    // file name without its folder.
    std::string path;
    const char* message;
  } cases[] = {
      {"missing", (folder / "gone" / "t.dat").string(), "Error: the file t.dat does not exist"},
      {"a TIN card file", write("t.dat", "TIN\nBEGT\nENDT\n"), "Error: t.dat not a KVX scalar or vector file"},
  };
  for (const auto& c : cases) {
    ui.messages.clear();
    EXPECT_FALSE(daReadDatasetFile(c.path, nullptr)) << c.name;
    EXPECT_EQ(texts(), std::vector<std::string>{c.message}) << c.name;
  }
}

// A binary data file opened by itself: one too short for its version is none of the program's
// files, and one cut after its record marker says so once.
TEST_F(DatasetFileDispatchTest, AnOpenedBinaryFileWithoutItsVersionIsRefusedOnce) {
  // A version takes 4 bytes, so 0 or 3 bytes are refused as unrecognizable. The 4-byte markers are
  // recognized in either byte order, and reading then fails at the end of the file, which gives a
  // different message.
  const struct {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"empty", "", "Error: b.dat is not a recognizable file by KVX"},
      {"three bytes", "\x01\x02\x03", "Error: b.dat is not a recognizable file by KVX"},
      {"a marker alone", words({20}, false), "Premature end of file."},
      {"a swapped marker alone", words({28}, true), "Premature end of file."},
  };
  // The tests that go through daReadFileByType make this call first; those that call
  // daReadDatasetFile directly do not.
  daInstallDatasetFiles();
  for (const auto& c : cases) {
    ui.messages.clear();
    EXPECT_FALSE(daReadFileByType(write("b.dat", c.bytes), FK_BINARY_DATA, "b.dat", "", OPEN_PATH_GIVEN)) << c.name;
    EXPECT_EQ(texts(), std::vector<std::string>{c.message}) << c.name;
  }
  EXPECT_EQ(mesh.scalars.count(), 0);
}

// A dataset file handed over under a kind its header alone tells (version 3000) is not a kind a file
// is opened as: only the binary data kind reads it.
TEST_F(DatasetFileDispatchTest, AVersionKindIsNotOpenedByItself) {
  daInstallDatasetFiles();
  // The same bytes are opened under both kinds, so the differing results come from the kind and
  // not from the content.
  const std::string path = write("v.dat", meshDataSet(false));
  EXPECT_FALSE(daReadFileByType(path, FK_BINARY_DATASET, "v.dat", "", OPEN_PATH_GIVEN));
  EXPECT_EQ(texts(), std::vector<std::string>{"Error: v.dat is not a recognizable file by KVX"});
  EXPECT_EQ(mesh.scalars.count(), 0);
  ui.messages.clear();
  EXPECT_TRUE(daReadFileByType(path, FK_BINARY_DATA, "v.dat", "", OPEN_PATH_GIVEN));
  EXPECT_EQ(mesh.scalars.count(), 1);
}

TEST_F(DatasetFileDispatchTest, TheCompanionFileBecomesTheObjectsDatasets) {
  const std::string cardFile = write("m.2dm", "MESH2D\n");
  // No companion has been written yet. That is a normal case: nothing is read and nothing is
  // reported.
  daReadCompanionDatasetFile(cardFile, OBJECT_MESH2D);
  EXPECT_EQ(mesh.scalars.count(), 0);
  EXPECT_TRUE(ui.messages.empty());

  // The companion's name is the card file's name without its extension, followed by "2m.dat" for a
  // 2D mesh: m.2dm goes with m2m.dat. The 3D grid below uses "3g.dat" in the same way.
  write("m2m.dat", meshDataSet(false));
  daReadCompanionDatasetFile(cardFile, OBJECT_MESH2D);
  EXPECT_EQ(mesh.scalars.count(), 1);
  // The companion of the 2D mesh is still in the folder, but asking for boreholes must not read it
  // again, so the count stays at 1.
  daReadCompanionDatasetFile(cardFile, OBJECT_BOREHOLES);
  EXPECT_EQ(mesh.scalars.count(), 1);
}

// A material set file of the 3D grid (version 4000) beside a grid card file, or opened as binary data,
// gives the grid's cells the materials of its flagged set.
TEST_F(DatasetFileDispatchTest, AMaterialSetFileAssignsTheGridCellsMaterials) {
  // The 4 after card 180 is the cell count, and the closing 4, 5, 6, 7 are the materials in cell
  // order. The text after card 190 is 255 bytes long here, against 40 in a dataset file.
  const std::string set = words({4000, 100, 7, 110, 4, 120, 1, 180, 4, 190}, false) + std::string(255, 'm') +
                          words({130, 220, 160, 0, 4, 5, 6, 7, 150}, false);
  // Asks for the grid on each call, because the loop below builds a new one for each case.
  const auto materials = [] {
    std::vector<int> out;
    for (const gridcellrec* c : ge3DGrid().cells) out.push_back(c->material);
    return out;
  };
  const struct {
    const char* name;
    // A plain function pointer is enough, since neither lambda captures anything. Both get the
    // card file's path, and the second opens the data file beside it.
    void (*read)(const std::string& cardFile);
  } cases[] = {
      {"companion", [](const std::string& cardFile) { daReadCompanionDatasetFile(cardFile, OBJECT_GRID3D); }},
      {"opened",
       [](const std::string& cardFile) {
         const std::string path = fs::path(cardFile).replace_filename("g3g.dat").string();
         EXPECT_TRUE(daReadFileByType(path, FK_BINARY_DATA, "g3g.dat", "", OPEN_PATH_GIVEN));
       }},
  };
  daInstallDatasetFiles();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gridcreaterec p;
    // 2 x 2 x 1 gives 4 cells, the count stated in the material set.
    p.numCellsX = 2, p.numCellsY = 2, p.numCellsZ = 1;
    p.lengthX = p.lengthY = 20.0, p.lengthZ = 10.0;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    // The set has to be on disk before the read below, which looks for it beside the card file.
    write("g3g.dat", set);
    c.read(write("g.3dg", "GRID3D\n"));
    EXPECT_EQ(materials(), (std::vector<int>{4, 5, 6, 7}));
    // The text after << is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    // Deleted so that the next case starts from a newly built grid and cannot pass on materials
    // left by this one.
    daDelete3DGridData(0);
  }
}

TEST_F(DatasetFileDispatchTest, AnOlderBinaryFileHasNoDatasetName) {
  // A version 1000 header is five words with no name field, so the result is empty. The version
  // 3000 name is found in a big-endian file too, and comes back without its zero padding.
  EXPECT_EQ(daGetBinaryDatasetName(write("old.dat", words({1000, 3, 0, 4, 1}, false))), "");
  EXPECT_EQ(daGetBinaryDatasetName(write("new.dat", meshDataSet(true))), "head");
}

// The older text files go to the object of the current module and are named after the file.
TEST_F(DatasetFileDispatchTest, OlderTextFilesGoToTheCurrentModulesObject) {
  const struct {
    const char* name;
    int module;
    std::string text;
    bool read;
    int steps;  // of the dataset "s"; -1: no dataset
    const char* message;
  } cases[] = {
      {"two steps", MODULE_2DMESH, "scalar\nND 3\nTS 1.5\n1\n2\n3\nTS 2\n4\n5\n6\n", true, 2, ""},
      {"no step", MODULE_2DMESH, "SCALAR\nND 3\nSTAT 0\n", false, -1,
       "Error reading scalar file.  No time steps defined or TS card not encountered."},
      {"another object's size", MODULE_2DMESH, "SCALAR\nND 4\nTS 1\n", false, -1,
       "Scalar function file is not compatible with current object."},
      {"no object in the module", MODULE_TIN, "SCALAR\nND 3\nTS 1\n1\n2\n3\n", false, -1,
       "Scalar function file is not compatible with current object."},
      {"a bad value keeps the steps before it", MODULE_2DMESH,
       "SCALAR\nND 3\nSTAT 1\nTS 1\n1\n0\n1\n1\n2\n3\nTS 2\n1\n1\n1\n4\nx\n", false, 1,
       "Error reading scalar file on line 16 (syntax error)"},
  };
  for (const auto& c : cases) {
    ui.messages.clear();
    fnDeleteFunctionList(mesh.scalars);
    tnSetCurrentModule(c.module);
    EXPECT_EQ(daReadDatasetFile(write("s.dat", c.text), nullptr), c.read) << c.name;
    const functionrec* s = mesh.scalars.head();
    EXPECT_EQ(s ? s->NumTimestepRecords() : -1, c.steps) << c.name;
    if (s) {
      EXPECT_EQ(s->GetName(), "s") << c.name;
    }
    // Just the first message is compared; an empty text stands for no message.
    EXPECT_EQ(ui.messages.empty() ? "" : ui.messages.front().text, c.message) << c.name;
  }
}

TEST_F(DatasetFileDispatchTest, AnOlderVectorFileGivesTheVectorsAndTheirMagnitudes) {
  tnSetCurrentModule(MODULE_2DMESH);
  // The lengths are sqrt(9 + 16) = 5, 2 and 3. They form a second dataset, a scalar one named
  // after the file with "_Mag" added.
  EXPECT_TRUE(daReadDatasetFile(write("v.dat", "VECTOR\nND 3\nTS 1\n3 4 0\n0 2 0\n0 0 3\n"), nullptr));
  ASSERT_EQ(mesh.vectors.count(), 1);
  EXPECT_EQ(mesh.vectors.head()->GetName(), "v");
  ASSERT_EQ(mesh.scalars.count(), 1);
  EXPECT_EQ(mesh.scalars.head()->GetName(), "v_Mag");
  std::vector<float> magnitudes;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(mesh.scalars.head()->GetScalarValues(0, magnitudes, flags));
  EXPECT_EQ(magnitudes, (std::vector<float>{5, 2, 3}));
  // Both lists are emptied so that the counts of 1 below belong to the second file.
  fnDeleteFunctionList(mesh.vectors);
  fnDeleteFunctionList(mesh.scalars);

  // With activity lines the inactive vector's magnitude (20) stays out of both ranges.
  EXPECT_TRUE(daReadDatasetFile(write("w.dat", "VECTOR\nND 3\nSTAT 1\nTS 1\n1\n0\n1\n3 4 0\n0 20 0\n0 0 3\n"),
                                nullptr));
  ASSERT_EQ(mesh.vectors.count(), 1);
  ASSERT_EQ(mesh.scalars.count(), 1);
  // The vector dataset's range is that of its magnitudes, so both datasets must show 3 to 5 from
  // the active vectors.
  for (const functionrec* dataset : {mesh.vectors.head(), mesh.scalars.head()}) {
    EXPECT_EQ(dataset->minimum, 3.0) << dataset->GetName();
    EXPECT_EQ(dataset->maximum, 5.0) << dataset->GetName();
  }
  fnDeleteFunctionList(mesh.vectors);
}

// A version 1000 (scalar) or 2000 (vector) file of 3 nodes: header, then per step its time, the activity
// bytes when the header says so, and the values.
std::string olderBinaryFile(int version, bool active, const std::vector<std::vector<float>>& steps) {
  // Five words make a header of 20 bytes; the third word says whether activity bytes follow each
  // time.
  std::string bytes = words({version, 3, active ? 1 : 0, 4, 1}, false);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Times are numbered from 1: the first step is at 1.0, the second at 2.0.
    bytes += words({floatBits(static_cast<float>(i + 1))}, false);
    // The explicit length is needed because the zero byte would otherwise end the string after one
    // character. The middle node is the inactive one, and the three flags fit files of 3 nodes.
    if (active) bytes += std::string("\1\0\1", 3);
    for (float value : steps[i]) bytes += words({floatBits(value)}, false);
  }
  return bytes;
}

TEST_F(DatasetFileDispatchTest, AnOlderBinaryScalarFileStaysWhereItIs) {
  tnSetCurrentModule(MODULE_2DMESH);
  const std::string path = write("b.dat", olderBinaryFile(1000, true, {{1, 2, 3}, {4, 50, 6}, {7, 8, 9}}));
  ASSERT_TRUE(daReadDatasetFile(path, nullptr));
  ASSERT_EQ(mesh.scalars.count(), 1);
  functionrec* b = mesh.scalars.head();
  EXPECT_EQ(b->GetName(), "b");
  ASSERT_EQ(b->NumTimestepRecords(), 3);
  // Header 20 bytes, each step 4 + 3 + 12.
  EXPECT_EQ(b->GetTimestepFilePos(1), 20 + 19);
  // The backing file is a copy: deleting the dataset leaves the file read.
  EXPECT_NE(b->GetFilePath(), path);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(b->GetScalarValues(1, values, flags));
  // The inactive 50 is still returned as stored; inactivity affects the range below, not the
  // values.
  EXPECT_EQ(values, (std::vector<float>{4, 50, 6}));
  // The inactive middle value leaves the range.
  EXPECT_EQ(b->GetTimestep(1)->maximum, 6.0);
  EXPECT_EQ(b->GetTimestep(1)->minimum, 4.0);
  fnDeleteFunctionList(mesh.scalars);
  EXPECT_TRUE(fs::exists(path));
}

TEST_F(DatasetFileDispatchTest, AnOlderBinaryVectorFileGivesTheVectorsAndTheirMagnitudes) {
  tnSetCurrentModule(MODULE_2DMESH);
  // A vector step holds nine floats, x, y and z for each of the 3 nodes: (3, 4, 0), (0, 2, 0) and
  // (0, 0, 3).
  ASSERT_TRUE(daReadDatasetFile(write("v.dat", olderBinaryFile(2000, false, {{3, 4, 0, 0, 2, 0, 0, 0, 3}})), nullptr));
  ASSERT_EQ(mesh.vectors.count(), 1);
  EXPECT_EQ(mesh.vectors.head()->GetName(), "v");
  ASSERT_EQ(mesh.scalars.count(), 1);
  EXPECT_EQ(mesh.scalars.head()->GetName(), "v_Mag");
  std::vector<float> magnitudes;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(mesh.scalars.head()->GetScalarValues(0, magnitudes, flags));
  EXPECT_EQ(magnitudes, (std::vector<float>{5, 2, 3}));
  std::vector<EVector3f> vectors;
  ASSERT_TRUE(mesh.vectors.head()->GetVectorValues(0, vectors, flags));
  EXPECT_EQ(vectors.size(), 3u);
  fnDeleteFunctionList(mesh.vectors);
}

TEST_F(DatasetFileDispatchTest, AnOlderBinaryFileWithoutItsObjectSaysWhatIsMissing) {
  // No TIN exists in this test, so the module has no object to take the data. Two messages are
  // expected in this order, the second comparing the file's 3 nodes with 0.
  tnSetCurrentModule(MODULE_TIN);
  EXPECT_FALSE(daReadDatasetFile(write("t.dat", olderBinaryFile(1000, false, {{1, 2, 3}})), nullptr));
  EXPECT_EQ(texts(), (std::vector<std::string>{
                         "A tin must first be defined before reading a scalar file from this module",
                         "Number of nodes in scalar binary file t.dat (3) does not match the number of nodes "
                         "required for tin (0)"}));
}

}  // namespace
