/*
 * Writes datasets to files in the binary and ascii formats, reads them back and compares names,
 * times, values, flags, active steps and the messages shown. The parameterised tests run one body
 * per format through a writer and reader pair; the plain tests lay down cards, raw 32-bit words or
 * text themselves to reach states such as an open dataset or a cut record. Before a read, a
 * FakeOwner is registered for the file's object type, and imported datasets end up in that owner's
 * lists or in the lists the target points to. A file has to be closed before it is read, which is
 * why the writing sits in inner blocks or ends with fclose. Loops over cases empty the lists after
 * reads that add datasets, so that counts and active datasets start afresh.
 */
#include <filesystem>
#include <limits>

#include "DataSetFixtures.h"
#include "base/Messages.h"
#include "data/DataSetExport.h"
#include "data/DataSetImport.h"
#include "data/DataSetLifecycle.h"
#include "data/FileBackedDataSets.h"
#include "data/SolutionDataSetFile.h"
#include "base/text/GuidText.h"
#include "data/BinaryDatasetWriter.h"
#include "data/LittleEndianWrite.h"

namespace {

// The mesh of that many points and cells owns the 2D mesh datasets the files are read into.
void ownMesh(FakeOwner& mesh, int points, int cells) {
  mesh.shape.numPoints = points;
  mesh.shape.numCells = cells;
  fnSetDataSetOwner(OBJECT_MESH2D, &mesh);
}

using Writer = bool (*)(const std::string&, functionrec*, int, int);
using Reader = bool (*)(const std::string&, const DataSetImportTarget&);

// One row per file format, handed to the parameterised tests as their parameter. The name also
// becomes part of the test name, so it has to be unique and made of letters, digits or
// underscores.
struct Format {
  const char* name;
  Writer write;
  Reader read;
  bool doubleTimes;  // the binary step block holds times in the file's 4-byte float width
};

// With doubleTimes false a step time of 1.0 / 3.0 is expected back as the nearest float, with true
// as the identical double.
const Format FORMATS[] = {{"binary", fnWriteBinaryDataset, fnReadBinaryDataSetFile, false},
                          {"ascii", fnWriteAsciiDataset, daReadAsciiDatasetFile, true}};

// Gives a test a registered mesh of 3 points and 2 cells, a separate list for the datasets to
// export and a target that sends the import into the mesh's lists. Keeping the two sides in
// different lists lets a test count the imported datasets without the original among them.
class ExportImportTest : public DataSetTest, public ::testing::WithParamInterface<Format> {
 protected:
  void SetUp() override {
    DataSetTest::SetUp();
    mesh.shape.numPoints = 3;
    mesh.shape.numCells = 2;
    fnSetDataSetOwner(OBJECT_MESH2D, &mesh);
    // The last two numbers repeat the mesh's point and cell counts and have to agree with it; a
    // test that wants a mismatch changes the target alone.
    target = {&mesh.scalars, &mesh.vectors, 3, 3, 2, nullptr, {}};
  }
  // Originals sit in source and imports in the mesh's lists, so all three are emptied before the
  // base class tears down. Removing the path is no error when the test left no file there, and for
  // a symbolic link it removes the link, not what it points to.
  void TearDown() override {
    fnDeleteFunctionList(source);
    fnDeleteFunctionList(mesh.scalars);
    fnDeleteFunctionList(mesh.vectors);
    std::filesystem::remove(path);
    DataSetTest::TearDown();
  }
  FakeOwner mesh;
  functionlisttype source;
  // Holds pointers to the lists inside mesh, so mesh must live at least as long; declared after
  // it, the target is destroyed first.
  DataSetImportTarget target;
  std::string path = ioUniqueFileName(".dat");
};

// Values and times that need every digit, steps with and without flags, a reference time.
EDataSetList::ScalarSteps scalarSteps() {
  EDataSetList::ScalarSteps steps;
  // Expected back as "Head" after the round trip, while the name "Head(active)" in the ascii line
  // test, which has no space before the bracket, is written whole.
  steps.name = "Head (active)";
  // Compared for exact equality in both formats, although binary step times come back as floats.
  // Floats near 38000 lie about 0.004 apart, so a reference time squeezed through one would lose
  // the digits after 38000.12 and fail the test.
  steps.refTime = 38000.123456789012;
  // 3.4e38f lies just under the largest float and 1e-30f far below 1, so a text writer with a
  // fixed number of decimals or too few digits would not bring them back bit for bit.
  steps.values = {{0.1f, 1.0f / 3.0f, -2.5e-7f}, {3.4e38f, 7.0f, 1e-30f}, {1.0f, 2.0f, 3.0f}};
  // The middle step has no flags, so a reader that carried over the flags of the step before would
  // be caught.
  steps.flags = {{1, 0}, {}, {0, 1}};
  // 0.1 and 1.0 / 3.0 change when narrowed to float, 86400.5 does not, so the first two show
  // whether a format keeps double times.
  steps.times = {0.1, 1.0 / 3.0, 86400.5};
  steps.nc = 2;
  return steps;
}

// Takes a as the reference and b as the dataset under test. Values are compared exactly, without a
// tolerance, so infinities match each other but a NaN would not match itself. A failed ASSERT
// leaves this helper alone; the calling test goes on after it.
void expectSameSteps(functionrec& a, functionrec& b, bool doubleTimes) {
  ASSERT_EQ(a.NumTimestepRecords(), b.NumTimestepRecords());
  for (int step = 0; step < a.NumTimestepRecords(); ++step) {
    std::vector<float> va, vb;
    std::vector<unsigned char> fa, fb;
    ASSERT_TRUE(a.GetScalarValues(step, va, fa));
    ASSERT_TRUE(b.GetScalarValues(step, vb, fb));
    EXPECT_EQ(va, vb) << step;
    EXPECT_EQ(fa, fb) << step;
    // The float is widened to double again by the conditional, so for the binary format 0.1 is
    // expected as about 0.1000000015 and not as 0.1.
    const double time = doubleTimes ? a.GetTime(step) : static_cast<float>(a.GetTime(step));
    EXPECT_EQ(b.GetTime(step), time) << step;
  }
}

}  // namespace

TEST_P(ExportImportTest, ScalarDataSetRoundTrips) {
  functionrec* original = source.NewScalarDataSet(3, scalarSteps(), nullptr, nullptr);
  ASSERT_TRUE(GetParam().write(path, original, OBJECT_MESH2D, VALUE_KIND_SCALAR));
  ASSERT_TRUE(GetParam().read(path, target));
  ASSERT_EQ(mesh.scalars.count(), 1);
  functionrec* imported = mesh.scalars.head();
  EXPECT_EQ(imported->GetName(), "Head");
  EXPECT_EQ(imported->GetRefTime(), original->GetRefTime());
  expectSameSteps(*original, *imported, GetParam().doubleTimes);
}

TEST_P(ExportImportTest, VectorDataSetRoundTripsWithItsMagnitude) {
  VectorSteps steps;
  steps.name = "Velocity";
  steps.values = {{{0.1f, 0.2f, 0.3f}, {1, 2, 2}, {0, 0, 0}}, {{3, 4, 0}, {1e-3f, 0, 0}, {-1, -1, -1}}};
  steps.flags = {{1, 1}, {0, 1}};
  // Both times are exact in a float, so a single comparison with steps.times serves the two
  // formats without the narrowing done in expectSameSteps.
  steps.times = {1.5, 2.5};
  steps.minima = {0, 0};
  // The longest vectors of the two steps: (1, 2, 2) has length 3 and (3, 4, 0) has length 5.
  steps.maxima = {3, 5};
  steps.nc = 2;
  functionrec* original = fnNewFunctionToVectorList(&source, 3, steps, nullptr, nullptr, nullptr);
  ASSERT_NE(original, nullptr);
  ASSERT_TRUE(GetParam().write(path, original, OBJECT_MESH2D, VALUE_KIND_VECTOR));
  ASSERT_TRUE(GetParam().read(path, target));
  ASSERT_EQ(mesh.vectors.count(), 1);
  functionrec* imported = mesh.vectors.head();
  for (int step = 0; step < 2; ++step) {
    std::vector<EVector3f> va, vb;
    std::vector<unsigned char> fa, fb;
    ASSERT_TRUE(original->GetVectorValues(step, va, fa));
    ASSERT_TRUE(imported->GetVectorValues(step, vb, fb));
    EXPECT_EQ(va, vb);
    EXPECT_EQ(fa, fb);
    EXPECT_EQ(imported->GetTime(step), steps.times[step]);
  }
  // The file holds one vector dataset, yet the read fills two lists: the vectors go to one and
  // their lengths, under the name with "_Mag" added, to the other. The step maximum of 5 is the
  // length of (3, 4, 0).
  ASSERT_EQ(mesh.scalars.count(), 1);
  EXPECT_EQ(mesh.scalars.head()->GetName(), "Velocity_Mag");
  EXPECT_EQ(mesh.scalars.head()->GetTimestepMax(1), 5.0);
}

// A step that can no longer be read fails the export and leaves no partial file behind.
TEST_P(ExportImportTest, AnUnreadableStepLeavesNoFile) {
  functionrec* original = source.NewScalarDataSet(3, scalarSteps(), nullptr, nullptr);
  ASSERT_NE(original, nullptr);
  // The steps are read from this backing file when they are asked for, so removing it leaves a
  // dataset that still exists but whose values can no longer be fetched.
  std::filesystem::remove(original->GetFilePath());
  EXPECT_FALSE(GetParam().write(path, original, OBJECT_MESH2D, VALUE_KIND_SCALAR));
  EXPECT_FALSE(std::filesystem::exists(path));
}

// A disk that takes nothing (here the file names /dev/full) fails the export with an error shown and
// leaves no partial file, however small the dataset and wherever the writer learns of it.
TEST_P(ExportImportTest, AFileTheDiskCannotHoldIsReportedAndRemoved) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  functionrec* original = source.NewScalarDataSet(3, scalarSteps(), nullptr, nullptr);
  ASSERT_NE(original, nullptr);
  // The writer opens the path as usual, but its bytes go to a device that answers every write with
  // "no space left". Output this small may sit in a stream buffer first, so the error can surface
  // as late as the flush or close.
  std::filesystem::create_symlink("/dev/full", path);
  // Emptied here so that the last message looked at below can only come from this write.
  ui.messages.clear();
  EXPECT_FALSE(GetParam().write(path, original, OBJECT_MESH2D, VALUE_KIND_SCALAR));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().icon, MessageIcon::Error);
  // Asks about the link itself. A call to exists would follow it to /dev/full, which is still
  // there whether or not the link was removed.
  EXPECT_FALSE(std::filesystem::is_symlink(path)) << "the file that stands for the export is removed";
}

TEST_P(ExportImportTest, FileOfAnotherSizeIsRefused) {
  functionrec* original = source.NewScalarDataSet(3, scalarSteps(), nullptr, nullptr);
  ASSERT_TRUE(GetParam().write(path, original, OBJECT_MESH2D, VALUE_KIND_SCALAR));
  // The file says 3 values per step, the target now 4. The refusal must come before a dataset
  // reaches the list, and it shows as a warning, not as the error that a failed write gives.
  target.nd = 4;
  EXPECT_FALSE(GetParam().read(path, target));
  EXPECT_EQ(mesh.scalars.count(), 0);
  EXPECT_EQ(ui.messages.back().icon, MessageIcon::Warning);
}

// An object that shows no dataset shows the one imported; one that shows a dataset keeps showing it.
TEST_P(ExportImportTest, AnImportLeavesTheShownDataSetShown) {
  functionrec* original = source.NewScalarDataSet(3, scalarSteps(), nullptr, nullptr);
  ASSERT_TRUE(GetParam().write(path, original, OBJECT_MESH2D, VALUE_KIND_SCALAR));
  ASSERT_TRUE(GetParam().read(path, target));
  functionrec* first = mesh.scalars.head();
  EXPECT_EQ(mesh.scalars.GetActive(false), first);
  // Reading the same file again adds a second dataset and does not replace the first. The
  // comparison after it is by pointer, since the two have the same name.
  ASSERT_TRUE(GetParam().read(path, target));
  ASSERT_EQ(mesh.scalars.count(), 2);
  EXPECT_EQ(mesh.scalars.GetActive(false), first);
}

// The generator replaces the numeric suffix with the format's name, so a failing test ends in
// "/binary" or "/ascii" instead of "/0" or "/1".
INSTANTIATE_TEST_SUITE_P(Formats, ExportImportTest, ::testing::ValuesIn(FORMATS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataSetTest, AsciiExportLinesAndCutName) {
  FakeOwner tin;
  // One point and one cell keep the expected text down to a single value line.
  tin.shape.numPoints = tin.shape.numCells = 1;
  // The OBJGUID line carries the identity of the object that owns the data, not that of the
  // dataset, so the owner needs a GUID that the test knows.
  tin.guid = newGuid();
  fnSetDataSetOwner(OBJECT_TIN, &tin);
  functionlisttype list;
  EDataSetList::ScalarSteps steps;
  steps.name = "Head(active)";
  // Neither times nor flags are given. The step line is then "TS 0 0": a status of 0 with no flag
  // lines after it, and a time of 0.
  steps.values = {{0.1f}};
  steps.nc = 1;
  functionrec* d = list.NewScalarDataSet(0, steps, nullptr, nullptr);
  const std::string path = ioUniqueFileName();
  ASSERT_TRUE(fnWriteAsciiDataset(path, d, OBJECT_TIN, VALUE_KIND_SCALAR));
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The whole file is compared line by line, so padding, the order of the cards and the shortest
  // text of 0.1f are all fixed by this list; an added card would fail here too.
  EXPECT_EQ(lines, (std::vector<std::string>{"DATASET", "OBJTYPE \"tin\"", "BEGSCL", "OBJGUID " + utGuidToText(tin.guid),
                                             "ND      1", "NC      1", "NAME \"Head(active)\"", "TS 0 0", "0.1",
                                             "ENDDS"}));
  std::filesystem::remove(path);
  fnDeleteFunctionList(list);
}

namespace {

// Two datasets whose cards name steps by time: the first its active step, the second its mapped one.
std::string asciiWithStepCards(const std::string& activeTime) {
  std::string text = "DATASET\nOBJTYPE \"mesh2d\"\n";
  for (const char* name : {"A", "B"}) {
    text += std::string("BEGSCL\nND 3\nNC 2\nNAME \"") + name + "\"\n";
    // The card stands before the steps it names, so a reader has to keep the time and look for the
    // step once the steps are there.
    text += name[0] == 'A' ? "ACTTS " + activeTime + "\n" : "MAPTS 20\n";
    // Each dataset gets steps 0, 1 and 2 at the times 0, 10 and 20. The status of 0 means that
    // three values follow with no flags before them.
    for (const char* time : {"0", "10", "20"}) text += std::string("TS 0 ") + time + "\n1\n2\n3\n";
    text += "ENDDS\n";
  }
  return text;
}

}  // namespace

// The cards' choices hold whatever the datasets read after them do to the list.
TEST_F(DataSetTest, ActiveAndMappedStepCardsChooseDataSetsAndSteps) {
  FakeOwner mesh;
  ownMesh(mesh, 3, 2);
  const DataSetImportTarget target{&mesh.scalars, &mesh.vectors, 3, 3, 2, nullptr, {}};
  const std::string path = ioUniqueFileName(".dat");
  // With "10" the card finds step 1 of A, and A is shown although B is read after it.
  // "10.000000001" would equal 10 as a float but is a different double, so no step of A matches;
  // B, the last one read, is shown instead, at step 2, which has the time 20 that its own card
  // names.
  struct Case {
    const char* activeTime;
    const char* expectedActive;
    int expectedStep;
  } const cases[] = {{"10", "A", 1}, {"10.000000001", "B", 2}};
  for (const Case& c : cases) {
    {
      // The inner block closes the stream, which puts the buffered text into the file before the
      // reader opens it. Opening it again for the second case also discards the first text.
      std::ofstream out(path, std::ios::binary);
      out << asciiWithStepCards(c.activeTime);
    }
    ASSERT_TRUE(daReadAsciiDatasetFile(path, target)) << c.activeTime;
    functionrec* active = mesh.scalars.GetActive(false);
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->GetName(), c.expectedActive) << c.activeTime;
    EXPECT_EQ(active->GetCurrentTimestep(), c.expectedStep) << c.activeTime;
    // The mapped-time card makes B the second active dataset in both cases, also when A is the one
    // shown.
    EXPECT_EQ(mesh.scalars.secondActive()->GetName(), "B") << c.activeTime;
    // Without this the second case would start with a list that already shows a dataset, and B
    // could not become active by being read last.
    fnDeleteFunctionList(mesh.scalars);
  }
  std::filesystem::remove(path);
}

TEST_F(DataSetTest, BinaryActiveStepCardMatchesWithinFloatPrecision) {
  FakeOwner mesh;
  ownMesh(mesh, 2, 1);
  const std::string path = ioUniqueFileName(".dat");
  {
    // FilePtr closes the file at the end of this block, so the reader that opens the path
    // afterwards finds all the bytes. The last argument is the width of a float in the file, which
    // must fit the 4-byte time written by hand below.
    FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, OBJECT_MESH2D, path, 4);
    ASSERT_TRUE(file);
    ASSERT_TRUE(fnWriteBinaryScalarHeader(2, 1, 0, "Head", DATASET_NONE, newGuid(), file.get(), Guid{}));
    // The card is its code followed by a 4-byte time, placed between the header and the steps.
    // Widened to double, 0.1f is about 0.1000000015 and differs from the 0.1 given to the step
    // writer, so finding step 1 takes a comparison at float width, unlike the ascii cards, which
    // compare as doubles.
    ASSERT_TRUE(ioWriteInt32LE(file.get(), CARD_ACTTS) && ioWriteFloatLE(file.get(), 0.1f));
    const std::vector<float> values{1, 2};
    for (double time : {0.0, 0.1, 0.2}) ASSERT_TRUE(fnWriteBinaryScalarTimestep(2, 1, {}, values, time, file.get()));
    ASSERT_TRUE(fnWriteBinaryDatasetEnd(file.get()));
  }
  ASSERT_TRUE(fnReadBinaryDataSetFile(path, {&mesh.scalars, &mesh.vectors, 3, 2, 1, nullptr, {}}));
  ASSERT_NE(mesh.scalars.GetActive(false), nullptr);
  EXPECT_EQ(mesh.scalars.GetActive(false)->GetCurrentTimestep(), 1);
  fnDeleteFunctionList(mesh.scalars);
  std::filesystem::remove(path);
}

// Two datasets of one object in one file: without an active-time card the last one read is shown.
TEST_F(DataSetTest, BinaryFileShowsItsLastDatasetWhenNoCardChoosesOne) {
  FakeOwner mesh;
  ownMesh(mesh, 2, 1);
  const std::string path = ioUniqueFileName(".dat");
  {
    FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, OBJECT_MESH2D, path, 4);
    ASSERT_TRUE(file);
    for (const char* name : {"A", "B"}) {
      ASSERT_TRUE(fnWriteBinaryScalarHeader(2, 1, 0, name, DATASET_NONE, newGuid(), file.get(), Guid{}));
      ASSERT_TRUE(fnWriteBinaryScalarTimestep(2, 1, {}, std::vector<float>{1, 2}, 0.0, file.get()));
      ASSERT_TRUE(fnWriteBinaryDatasetEnd(file.get()));
    }
  }
  ASSERT_TRUE(fnReadBinaryDataSetFile(path, {&mesh.scalars, &mesh.vectors, 3, 2, 1, nullptr, {}}));
  ASSERT_EQ(mesh.scalars.count(), 2);
  ASSERT_NE(mesh.scalars.GetActive(false), nullptr);
  EXPECT_EQ(mesh.scalars.GetActive(false)->GetName(), "B");
  fnDeleteFunctionList(mesh.scalars);
  std::filesystem::remove(path);
}

// A dataset whose end card is missing before the next dataset begins keeps the steps it has, whether
// the next is a scalar or a vector dataset.
TEST_F(DataSetTest, BinaryDatasetLeftOpenKeepsItsStepsWhenTheNextBegins) {
  FakeOwner mesh;
  ownMesh(mesh, 2, 1);
  const std::string path = ioUniqueFileName(".dat");
  // The next dataset goes into a different list when it holds vectors, so the open scalar dataset
  // has to be finished on both paths.
  for (const bool nextIsVector : {false, true}) {
    SCOPED_TRACE(nextIsVector ? "vector next" : "scalar next");
    {
      FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, OBJECT_MESH2D, path, 4);
      ASSERT_TRUE(file);
      ASSERT_TRUE(fnWriteBinaryScalarHeader(2, 1, 0, "Open", DATASET_NONE, newGuid(), file.get(), Guid{}));
      // No end card follows these two steps, so the next header is the first sign that the dataset
      // is over.
      for (double time : {1.0, 2.0})
        ASSERT_TRUE(fnWriteBinaryScalarTimestep(2, 1, {}, std::vector<float>{1, 2}, time, file.get()));
      if (nextIsVector) {
        ASSERT_TRUE(fnWriteBinaryVectorHeader(2, 1, 0, 0, "Next", DATASET_NONE, file.get(), Guid{}));
        ASSERT_TRUE(fnWriteBinaryVectorTimestep(2, 1, {}, std::vector<EVector3f>{{3, 4, 0}, {0, 0, 1}}, 0.0,
                                                file.get()));
      } else {
        ASSERT_TRUE(fnWriteBinaryScalarHeader(2, 1, 0, "Next", DATASET_NONE, newGuid(), file.get(), Guid{}));
        ASSERT_TRUE(fnWriteBinaryScalarTimestep(2, 1, {}, std::vector<float>{3, 4}, 0.0, file.get()));
      }
      // Closes "Next"; nothing in the file closes "Open".
      ASSERT_TRUE(fnWriteBinaryDatasetEnd(file.get()));
    }
    ASSERT_TRUE(fnReadBinaryDataSetFile(path, {&mesh.scalars, &mesh.vectors, 3, 2, 1, nullptr, {}}));
    std::vector<std::string> names;
    for (functionrec* d = mesh.scalars.head(); d; d = d->next.get()) names.push_back(d->GetName());
    // In the vector case the second scalar dataset is the one made from the vectors' lengths, so
    // the scalar list has two entries either way, with the open dataset first.
    EXPECT_EQ(names, (std::vector<std::string>{"Open", nextIsVector ? "Next_Mag" : "Next"}));
    ASSERT_NE(mesh.scalars.head(), nullptr);
    EXPECT_EQ(mesh.scalars.head()->NumTimestepRecords(), 2);
    EXPECT_EQ(mesh.vectors.count(), nextIsVector ? 1 : 0);
    fnDeleteFunctionList(mesh.scalars);
    fnDeleteFunctionList(mesh.vectors);
  }
  std::filesystem::remove(path);
}

// A vector dataset's active-time card chooses the step of the vector dataset and of its magnitude
// dataset, which is shown as the object's scalar data; a mapped-time card gives vectors nothing.
TEST_F(DataSetTest, BinaryStepCardsOfAVectorChooseItsStepAndItsMagnitudes) {
  FakeOwner mesh;
  ownMesh(mesh, 2, 1);
  const std::string path = ioUniqueFileName(".dat");
  // Both cards carry the time 0.1, which belongs to step 1 of the three steps. The active-time
  // card therefore moves both datasets to step 1, while the mapped-time card leaves them at step 0
  // and sets no second active dataset.
  struct Case {
    int card;
    int expectedStep;
  } const cases[] = {{CARD_ACTTS, 1}, {CARD_MAPTS, 0}};
  for (const Case& c : cases) {
    {
      FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, OBJECT_MESH2D, path, 4);
      ASSERT_TRUE(file);
      ASSERT_TRUE(fnWriteBinaryVectorHeader(2, 1, 0, 0, "Velocity", DATASET_NONE, file.get(), Guid{}));
      ASSERT_TRUE(ioWriteInt32LE(file.get(), c.card) && ioWriteFloatLE(file.get(), 0.1f));
      const std::vector<EVector3f> values{{3, 4, 0}, {0, 0, 1}};
      for (double time : {0.0, 0.1, 0.2})
        ASSERT_TRUE(fnWriteBinaryVectorTimestep(2, 1, {}, values, time, file.get()));
      ASSERT_TRUE(fnWriteBinaryDatasetEnd(file.get()));
    }
    ASSERT_TRUE(fnReadBinaryDataSetFile(path, {&mesh.scalars, &mesh.vectors, 3, 2, 1, nullptr, {}})) << c.card;
    functionrec* vector = mesh.vectors.GetActive(false);
    // The vector dataset has a single magnitude dataset, and the list was emptied after the case
    // before, so the head is the one made by this read.
    functionrec* magnitude = mesh.scalars.head();
    ASSERT_NE(vector, nullptr) << c.card;
    ASSERT_NE(magnitude, nullptr) << c.card;
    EXPECT_EQ(magnitude->GetName(), "Velocity_Mag");
    EXPECT_EQ(vector->GetCurrentTimestep(), c.expectedStep) << c.card;
    EXPECT_EQ(magnitude->GetCurrentTimestep(), c.expectedStep) << c.card;
    EXPECT_EQ(mesh.vectors.secondActive(), nullptr) << c.card;
    fnDeleteFunctionList(mesh.scalars);
    fnDeleteFunctionList(mesh.vectors);
  }
  std::filesystem::remove(path);
}

// The object cards of a scatter-set file choose its set: a dataset of a set that does not exist is read
// through and dropped with the message, and the datasets after it still go to their set.
TEST_F(DataSetTest, BinaryScatterDatasetsOfAMissingSetAreDroppedAndTheOthersImported) {
  FakeOwner set;
  // Matches the size of the two datasets that carry this set's GUID; the dataset of the missing
  // set has 5 values.
  set.shape.numPoints = set.shape.numCells = 2;
  set.guid = utParseGuid("0e8f6a43-5b0c-4f4e-9a1e-2b7c8d9e0f11");
  fnSetDataSetOwner(OBJECT_SCAT2D, &set);
  const Guid missing = utParseGuid("11111111-2222-3333-4444-555555555555");
  const std::string path = ioUniqueFileName(".dat");
  {
    FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, OBJECT_SCAT2D, path, 4);
    ASSERT_TRUE(file);
    // The dataset to be dropped comes first and has another size. If it were skipped by the
    // registered set's 2 values instead of its own 5, the reader would lose its place and miss the
    // two after it.
    for (const auto& [name, owner, size] :
         {std::tuple{"Elsewhere", missing, 5}, {"Here", set.guid, 2}, {"Also here", set.guid, 2}}) {
      // The last argument is the GUID that ties the dataset to its set. The third is the id, 0 in
      // all rows, and that is the number the message quotes.
      ASSERT_TRUE(fnWriteBinaryScalarHeader(size, size, 0, name, DATASET_NONE, newGuid(), file.get(), owner));
      ASSERT_TRUE(fnWriteBinaryScalarTimestep(size, size, {}, std::vector<float>(size, 1.0f), 0.0, file.get()));
      ASSERT_TRUE(fnWriteBinaryDatasetEnd(file.get()));
    }
  }
  // The target has no lists, so the destination comes from the registered owner. Dropping a
  // dataset does not make the read fail: it still returns true.
  EXPECT_TRUE(fnReadBinaryDataSetFile(path, DataSetImportTarget{}));
  std::vector<std::string> names;
  for (functionrec* d = set.scalars.head(); d; d = d->next.get()) names.push_back(d->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"Here", "Also here"}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "The ID (0) of a dataset in file does not correspond with current 2D scatter point data.  Other 2D "
            "scatter point datasets existing in file will continue to be imported.");
  fnDeleteFunctionList(set.scalars);
  std::filesystem::remove(path);
}

// An id card names its set by the id: datasets of two ids that no set has are two missing sets, each
// reported with its own id, and the dataset of the set named after them is still imported.
TEST_F(DataSetTest, BinaryScatterDatasetsOfTwoUnknownIdsAreEachReported) {
  FakeOwner set;
  set.shape.numPoints = set.shape.numCells = 2;
  set.guid = utParseGuid("0e8f6a43-5b0c-4f4e-9a1e-2b7c8d9e0f11");
  fnSetDataSetOwner(OBJECT_SCAT2D, &set);
  const std::string path = ioUniqueFileName(".dat");
  {
    FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, OBJECT_SCAT2D, path, 4);
    ASSERT_TRUE(file);
    // The first two rows name their set by id alone, the third by GUID. The sizes 3 and 4 differ
    // from each other and from the set's 2, so each dropped dataset has to be read through by its
    // own count.
    for (const auto& [name, id, owner, size] : {std::tuple{"Five", 5, Guid{}, 3}, {"Seven", 7, Guid{}, 4},
                                                 {"Here", 0, set.guid, 2}}) {
      ASSERT_TRUE(fnWriteBinaryScalarHeader(size, size, id, name, DATASET_NONE, newGuid(), file.get(), owner));
      ASSERT_TRUE(fnWriteBinaryScalarTimestep(size, size, {}, std::vector<float>(size, 1.0f), 0.0, file.get()));
      ASSERT_TRUE(fnWriteBinaryDatasetEnd(file.get()));
    }
  }
  EXPECT_TRUE(fnReadBinaryDataSetFile(path, DataSetImportTarget{}));
  std::vector<std::string> names;
  for (functionrec* d = set.scalars.head(); d; d = d->next.get()) names.push_back(d->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"Here"}));
  std::vector<std::string> texts;
  for (const auto& message : ui.messages) texts.push_back(message.text);
  // The two messages differ in the id alone, so the shared remainder is kept once and the number
  // is put in front of it.
  const std::string rest = ") of a dataset in file does not correspond with current 2D scatter point data.  Other 2D "
                           "scatter point datasets existing in file will continue to be imported.";
  // Two entries in file order: the second missing set is reported although a message for the first
  // was already shown.
  EXPECT_EQ(texts, (std::vector<std::string>{"The ID (5" + rest, "The ID (7" + rest}));
  fnDeleteFunctionList(set.scalars);
  std::filesystem::remove(path);
}

// A dataset filled again from its solution file is written a step at a time; it must be the dataset a
// plain import of the file makes (the file's last dataset when it holds several), with every card's
// place in the file honoured.
TEST_F(DataSetTest, ADatasetFilledFromItsFileIsTheOneAPlainImportMakes) {
  FakeOwner mesh;
  ownMesh(mesh, 3, 2);
  const Guid guid = newGuid();
  using Cards = void (*)(std::FILE*, const Guid&);
  // The writers are plain function pointers, so the lambdas cannot capture anything, and the GUID
  // that the checks look for comes in as an argument.
  const struct {
    const char* what;
    Cards cards;
  } cases[] = {
      {"flags, a reference time and a GUID",
       [](std::FILE* f, const Guid& id) {
         // The second step has an earlier time than the first, 0.25 after 0.5, so both ways of
         // reading must treat steps out of time order alike. The two steps also differ in whether
         // they have flags.
         fnWriteBinaryScalarHeader(3, 2, 0, "Head", 38000.5, id, f, Guid{});
         fnWriteBinaryScalarTimestep(3, 2, std::vector<unsigned char>{1, 0}, std::vector<float>{1, -20, 3}, 0.5, f);
         fnWriteBinaryScalarTimestep(3, 2, std::vector<unsigned char>{}, std::vector<float>{-1, 5, 2}, 0.25, f);
         fnWriteBinaryDatasetEnd(f);
       }},
      {"two datasets", [](std::FILE* f, const Guid&) {
         // A plain import shows "Second", the last dataset read. The filled record must then drop
         // the step with the nines and end with two steps, not three.
         fnWriteBinaryScalarHeader(3, 2, 0, "First", DATASET_NONE, Guid{}, f, Guid{});
         fnWriteBinaryScalarTimestep(3, 2, std::vector<unsigned char>{}, std::vector<float>{9, 9, 9}, 1.0, f);
         fnWriteBinaryDatasetEnd(f);
         fnWriteBinaryScalarHeader(3, 2, 0, "Second", DATASET_NONE, Guid{}, f, Guid{});
         fnWriteBinaryScalarTimestep(3, 2, std::vector<unsigned char>{}, std::vector<float>{1, 2, 3}, 2.0, f);
         fnWriteBinaryScalarTimestep(3, 2, std::vector<unsigned char>{0, 1}, std::vector<float>{4, 5, 6}, 3.0, f);
         fnWriteBinaryDatasetEnd(f);
       }},
      {"two datasets, only the first with a GUID", [](std::FILE* f, const Guid& id) {
         // The GUID belongs to the dataset that is discarded, so the filled record must not keep
         // it once the second dataset takes over.
         fnWriteBinaryScalarHeader(3, 2, 0, "First", DATASET_NONE, id, f, Guid{});
         fnWriteBinaryScalarTimestep(3, 2, std::vector<unsigned char>{}, std::vector<float>{9, 9, 9}, 1.0, f);
         fnWriteBinaryDatasetEnd(f);
         fnWriteBinaryScalarHeader(3, 2, 0, "Second", DATASET_NONE, Guid{}, f, Guid{});
         fnWriteBinaryScalarTimestep(3, 2, std::vector<unsigned char>{}, std::vector<float>{1, 2, 3}, 2.0, f);
         fnWriteBinaryDatasetEnd(f);
       }},
      {"a name after the first step", [](std::FILE* f, const Guid& id) {
         fnWriteBinaryScalarHeader(3, 2, 0, "Early", DATASET_NONE, id, f, Guid{});
         fnWriteBinaryScalarTimestep(3, 2, std::vector<unsigned char>{}, std::vector<float>{1, 2, 3}, 1.0, f);
         // The name field has a fixed width in the file. Initialising the array from a shorter
         // literal fills the rest with zero bytes, so the whole array can be written as it is.
         char name[BINARY_NAME_WIDTH] = "Late";
         // The name card arrives when a step has already been stored under "Early", so a fill that
         // settles the name at the first step would differ from the plain import.
         ioWriteInt32LE(f, CARD_NAME), ioWriteBytes(f, name, sizeof name);
         fnWriteBinaryScalarTimestep(3, 2, std::vector<unsigned char>{}, std::vector<float>{7, 8, 9}, 2.0, f);
         fnWriteBinaryDatasetEnd(f);
       }},
      {"an unclosed dataset before another", [](std::FILE* f, const Guid& id) {
         // No end card follows the first dataset. The plain import keeps it as a dataset of its
         // own, but the filled record is one dataset and has to start again at the header of
         // "Kept".
         fnWriteBinaryScalarHeader(3, 2, 0, "Left open", DATASET_NONE, id, f, Guid{});
         fnWriteBinaryScalarTimestep(3, 2, std::vector<unsigned char>{}, std::vector<float>{9, 9, 9}, 1.0, f);
         fnWriteBinaryScalarHeader(3, 2, 0, "Kept", DATASET_NONE, Guid{}, f, Guid{});
         fnWriteBinaryScalarTimestep(3, 2, std::vector<unsigned char>{}, std::vector<float>{1, 2, 3}, 1.0, f);
         fnWriteBinaryDatasetEnd(f);
       }},
      {"a value that is not finite", [](std::FILE* f, const Guid& id) {
         // An infinity equals itself, so the values can still be compared; what sets this case
         // apart is loadedFinite, which must become false.
         fnWriteBinaryScalarHeader(3, 2, 0, "Head", DATASET_NONE, id, f, Guid{});
         fnWriteBinaryScalarTimestep(3, 2, std::vector<unsigned char>{},
                                     std::vector<float>{1, std::numeric_limits<float>::infinity(), 3}, 1.0, f);
         fnWriteBinaryDatasetEnd(f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = ioUniqueFileName(".dat");
    {
      FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, OBJECT_MESH2D, path, 4);
      ASSERT_TRUE(file);
      c.cards(file.get(), guid);
    }
    // A list of its own for the plain import, so that it stays apart from the record being filled
    // in the mesh's list.
    functionlisttype plain;
    ASSERT_TRUE(fnReadBinaryDataSetFile(path, {&plain, &mesh.vectors, 3, 3, 2, nullptr, {}}));
    // No card in these files picks an active dataset, so this is the last one of the file, the one
    // the filled record has to equal.
    functionrec* imported = plain.GetActive(false);
    ASSERT_NE(imported, nullptr);
    // The record exists before its file is read, and its two sizes are set to the 3 and 2 that the
    // target and the file's headers carry.
    functionrec* filled = fnNewFunction(mesh.scalars, nullptr, nullptr);
    filled->SetNumValues(3);
    filled->SetNumActive(2);
    ASSERT_TRUE(fnFillFromSolutionFile(*filled, path, {&mesh.scalars, &mesh.vectors, 3, 3, 2, nullptr, {}}));
    EXPECT_EQ(filled->GetName(), imported->GetName());
    EXPECT_EQ(filled->GetRefTime(), imported->GetRefTime());
    // Asks whether each side has the GUID written in the file, not whether the two are equal, so
    // two other GUIDs that differ from each other still count as agreement.
    EXPECT_EQ(filled->guid == guid, imported->guid == guid);
    EXPECT_EQ(filled->minimum, imported->minimum);
    EXPECT_EQ(filled->maximum, imported->maximum);
    // The case is recognised by its label, so the text here and in the table must stay the same.
    // The std::string makes this a comparison of characters; two char pointers would be compared
    // by address.
    EXPECT_EQ(filled->loadedFinite, std::string(c.what) != "a value that is not finite");
    ASSERT_EQ(filled->NumTimestepRecords(), imported->NumTimestepRecords());
    for (int n = 0; n < filled->NumTimestepRecords(); ++n) {
      EXPECT_EQ(filled->GetTimestepMin(n), imported->GetTimestepMin(n)) << n;
      EXPECT_EQ(filled->GetTimestepMax(n), imported->GetTimestepMax(n)) << n;
    }
    expectSameSteps(*imported, *filled, false);
    fnDeleteFunctionList(plain);
    fnDeleteFunctionList(mesh.scalars);
    std::filesystem::remove(path);
  }
}

// A file written as sequential records that ends inside a record: the card records name the file
// in their message, the header record does not.
TEST_F(DataSetTest, RecordFileCutShortNamesTheFileAtItsCards) {
  FakeOwner mesh;
  ownMesh(mesh, 3, 2);
  // A record is framed by its length in bytes, written before and after it: 28 stands for the
  // seven 4-byte words between the two markers. In these words 110 is followed by the width of a
  // float and 120 by the width of a flag.
  const std::vector<std::int32_t> header = {28, 3000, 100, OBJECT_MESH2D, 110, 4, 120, 1, 28};
  const struct {
    const char* cut;
    bool wholeHeader;
    // A card record with nothing but a code is 4, the code, 4. The second case lacks the closing
    // 4; the third has it and then begins another record.
    std::vector<std::int32_t> words;  // after the header
    bool halfMarker;                  // two bytes of a further marker
    const char* message;
  } cases[] = {
      {"header without its trailing marker", false, {}, false, "Premature end of file."},
      {"card record without its trailing marker", true, {4, CARD_BEGSCL}, false, "Premature end of file cut.dat"},
      {"card record's leading marker cut in two", true, {4, CARD_BEGSCL, 4}, true, "Premature end of file cut.dat"},
  };
  const std::string folder = ioUniqueFileName("");
  // The folder has the unique name, so the file in it can have the fixed name that the expected
  // messages quote.
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/cut.dat";
  for (const auto& c : cases) {
    ui.messages.clear();
    {
      std::FILE* file = std::fopen(path.c_str(), "wb");
      ASSERT_NE(file, nullptr);
      // Stopping one word early leaves out the closing 28, so the header's words are all there but
      // its record is not finished.
      for (std::size_t n = 0; n < header.size() - (c.wholeHeader ? 0 : 1); ++n) ioWriteInt32LE(file, header[n]);
      for (std::int32_t word : c.words) ioWriteInt32LE(file, word);
      if (c.halfMarker) {
        // The bytes 4 and 0 are the first half of a little-endian 4, so the file ends inside the
        // marker and not at a record boundary, where an end of file would be the normal end.
        std::fputc(4, file);
        std::fputc(0, file);
      }
      std::fclose(file);
    }
    EXPECT_FALSE(fnReadBinaryDataSetFile(path, {&mesh.scalars, &mesh.vectors, 3, 3, 2, nullptr, {}})) << c.cut;
    ASSERT_FALSE(ui.messages.empty()) << c.cut;
    // The expected text has the file name without its folder, and for the header case no name at
    // all.
    EXPECT_EQ(ui.messages.back().text, c.message) << c.cut;
  }
  fnDeleteFunctionList(mesh.scalars);
  std::filesystem::remove_all(folder);
}

// A record file cut short keeps the dataset it was reading with the steps read before the cut, wherever
// the cut falls: inside a step's values or inside the leading marker of the next card's record.
TEST_F(DataSetTest, RecordFileCutShortKeepsTheDatasetBeingRead) {
  FakeOwner mesh;
  ownMesh(mesh, 3, 2);
  // A second step with 1 of its 3 values is dropped as a whole, which leaves one step. A cut in
  // the next card's marker comes after both steps are complete, so both stay, although the read
  // still returns false.
  const struct {
    const char* cut;
    int valuesOfSecondStep;  // of 3
    bool halfMarker;         // two bytes of a further card's leading marker
    bool read;
    int steps;
  } cases[] = {
      {"whole", 3, false, true, 2},
      {"in the leading marker of a card", 3, true, false, 2},
      {"in a step's values", 1, false, false, 1},
  };
  const std::string path = ioUniqueFileName(".dat");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cut);
    ui.messages.clear();
    {
      std::FILE* file = std::fopen(path.c_str(), "wb");
      ASSERT_NE(file, nullptr);
      for (std::int32_t word : {28, 3000, 100, int{OBJECT_MESH2D}, 110, 4, 120, 1, 28}) ioWriteInt32LE(file, word);
      for (std::int32_t word : {4, int{CARD_BEGSCL}, 4}) ioWriteInt32LE(file, word);
      char name[BINARY_NAME_WIDTH] = "Head";
      // The record length 44 counts the 4-byte code and the name array, so it has to change
      // together with BINARY_NAME_WIDTH.
      ioWriteInt32LE(file, 44), ioWriteInt32LE(file, CARD_NAME), ioWriteBytes(file, name, sizeof name);
      ioWriteInt32LE(file, 44);
      // Each step: the card record (code, a one-byte status of 0, the time), then the values' record.
      for (int step = 1; step <= 2; ++step) {
        const unsigned char status = 0;
        // 9 bytes are the 4-byte code, the single status byte and the 4-byte time. The status of 0
        // means that no flags come before the values.
        ioWriteInt32LE(file, 9), ioWriteInt32LE(file, CARD_TS), ioWriteBytes(file, &status, 1);
        ioWriteFloatLE(file, static_cast<float>(step)), ioWriteInt32LE(file, 9);
        // Three floats of 4 bytes. The marker promises 12 bytes also for the step that is cut
        // after 4 of them.
        ioWriteInt32LE(file, 12);
        const int values = step == 1 ? 3 : c.valuesOfSecondStep;
        // Step 1 gets 10, 11, 12 and step 2 gets 20, 21, 22, as far as the case lets it write.
        for (int v = 0; v < values; ++v) ioWriteFloatLE(file, static_cast<float>(10 * step + v));
        // The closing marker belongs after a full record; writing it after a cut one would put
        // more bytes where the missing values are expected.
        if (values == 3) ioWriteInt32LE(file, 12);
      }
      if (c.halfMarker) {
        std::fputc(4, file);
        std::fputc(0, file);
      }
      std::fclose(file);
    }
    // The return value and the list are checked separately, because a failed read still leaves a
    // dataset behind. The "whole" file has no end card either, and its read succeeds.
    EXPECT_EQ(fnReadBinaryDataSetFile(path, {&mesh.scalars, &mesh.vectors, 3, 3, 2, nullptr, {}}), c.read);
    ASSERT_EQ(mesh.scalars.count(), 1);
    functionrec* dataset = mesh.scalars.head();
    EXPECT_EQ(dataset->GetName(), "Head");
    ASSERT_EQ(dataset->NumTimestepRecords(), c.steps);
    // The steps have the times 1 and 2, so the time of the last step kept equals the number of
    // steps: 1 after the cut in the values, otherwise 2.
    EXPECT_EQ(dataset->GetTime(c.steps - 1), c.steps);
    fnDeleteFunctionList(mesh.scalars);
  }
  std::filesystem::remove(path);
}

// Headers the reader refuses, each with its own message.
TEST_F(DataSetTest, RefusedHeadersSayWhy) {
  FakeOwner mesh;
  ownMesh(mesh, 3, 2);
  // These words are written without record markers. The first one decides the layout: after 3000
  // come pairs of a code and its value, as in 110, 16 for the float width, while after 1000 the
  // values stand by position, with the 16 in fourth place. A first word of 5 fits neither. A width
  // of 16 has a message of its own, apart from the one for widths such as 12.
  const struct {
    std::vector<std::int32_t> words;
    const char* message;
  } cases[] = {
      {{3000, 100, OBJECT_MESH2D, 110, 16, 120, 1},
       "File contains 16 byte floating point numbers. No t supported on this machine"},
      {{1000, 3, 0, 16, 1}, "File contains 16 byte floating point numbers. Not supported on this machine"},
      {{3000, 100, OBJECT_MESH2D, 110, 12, 120, 1},
       "Error reading binary file (sizefloat is 12, should be 4, 8 or 16)"},
      {{3000, 100, OBJECT_MESH2D, 110, 4, 120, 3}, "Error reading binary file, (sizeflag is 3, should be 1, 2, or 4)"},
      {{5}, "Error reading binary file. (It does not appear to be a recognizable format)"},
  };
  const std::string path = ioUniqueFileName(".dat");
  for (const auto& c : cases) {
    ui.messages.clear();
    {
      std::FILE* file = std::fopen(path.c_str(), "wb");
      ASSERT_NE(file, nullptr);
      for (std::int32_t word : c.words) ioWriteInt32LE(file, word);
      std::fclose(file);
    }
    EXPECT_FALSE(fnReadBinaryDataSetFile(path, {&mesh.scalars, &mesh.vectors, 3, 3, 2, nullptr, {}})) << c.message;
    ASSERT_FALSE(ui.messages.empty()) << c.message;
    EXPECT_EQ(ui.messages.back().text, c.message);
  }
  std::filesystem::remove(path);
}

// A folder of the 3D grid keeps the grid's datasets in its own list, without nodes of their own; a HUF
// file (one value per row and column) needs such a folder.
TEST_F(DataSetTest, GridFilesGiveAFolderTheirDatasetsInTheFoldersOwnList) {
  FakeOwner grid;
  // The grid has 2 by 3 by 4 cells with the values in the cells, so a layer dataset has 2 * 3 = 6
  // values and a full one 2 * 3 * 4 = 24.
  grid.shape = {0, 0, true, true, 2, 3, 4};
  fnSetDataSetOwner(OBJECT_GRID3D, &grid);
  const std::string path = ioUniqueFileName(".dat");
  int nodesMade = 0;
  // Counts its calls and hands back no node, so the test can tell whether the import asked for one
  // without building a tree.
  const DataSetNodeMaker maker = [&](bool) -> EDataSetNode* {
    ++nodesMade;
    return nullptr;
  };
  // The layer type is the one-value-per-row-and-column case: it is read into a folder and refused
  // without one. Full grid datasets are read either way, with one node made when they go to the
  // grid itself and none when they go to the folder.
  const struct {
    int objectType;
    int values;
    bool toFolder;
    bool read;
  } cases[] = {{OBJECT_GRID3D_LAYER, 6, true, true},
               {OBJECT_GRID3D, 24, true, true},
               {OBJECT_GRID3D, 24, false, true},
               {OBJECT_GRID3D_LAYER, 6, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.objectType) + (c.toFolder ? " to the folder" : " alone"));
    {
      FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, c.objectType, path, 4);
      ASSERT_TRUE(file);
      ASSERT_TRUE(fnWriteBinaryScalarHeader(c.values, c.values, 0, "Top", DATASET_NONE, newGuid(), file.get(), Guid{}));
      ASSERT_TRUE(fnWriteBinaryScalarTimestep(c.values, c.values, {}, std::vector<float>(c.values, 5.0f), 1.0,
                                              file.get()));
      ASSERT_TRUE(fnWriteBinaryDatasetEnd(file.get()));
    }
    functionlisttype folder;
    nodesMade = 0;
    ui.messages.clear();
    DataSetImportTarget target;
    target.makeNode = maker;
    // Setting this list is what makes the import one into a folder; left unset, the datasets go to
    // the registered grid.
    if (c.toFolder) target.folderList = &folder;
    EXPECT_EQ(fnReadBinaryDataSetFile(path, target), c.read);
    functionlisttype& kept = c.toFolder ? folder : grid.scalars;
    EXPECT_EQ(kept.count(), c.read ? 1 : 0);
    if (c.toFolder) {
      // In a folder import nothing may appear in the grid's list as well.
      EXPECT_EQ(grid.scalars.count(), 0);
    }
    if (c.read) {
      ASSERT_NE(kept.head(), nullptr);
      EXPECT_EQ(kept.head()->GetName(), "Top");
      EXPECT_EQ(nodesMade, c.toFolder ? 0 : 1);
    } else {
      ASSERT_FALSE(ui.messages.empty());
      EXPECT_EQ(ui.messages.back().text, "HUF datasets in file may only be imported into the HUF data folder.");
    }
    fnDeleteFunctionList(folder);
    fnDeleteFunctionList(grid.scalars);
  }
  std::filesystem::remove(path);
}

// A step's range counts the values that are active on their object: a node of a grid whose values
// lie at the nodes when a cell around it is active, elsewhere the value's own flag.
TEST_F(DataSetTest, ImportedStepRangesCountTheValuesActiveOnTheirObject) {
  // Two by one cells have 3 by 2 nodes, so nodes 2 and 5, with the value 100, touch the inactive
  // cell alone, while nodes 1 and 4 also touch the active one and count: the range is 1 to 5. In
  // the 3D case two stacked cells have three layers of 4 nodes; the first layer touches just the
  // inactive cell, which leaves 1 to 8. With values in the cells or at scatter points, the flag of
  // the same index decides.
  const struct {
    const char* name;
    int objectType;
    DataSetOwnerShape shape;
    std::vector<unsigned char> flags;
    std::vector<float> values;
    float low, high;
  } cases[] = {
      // Two cells side by side, the second inactive: the nodes of its right edge do not count.
      {"node-centred 2D grid", OBJECT_GRID2D, {0, 0, true, false, 2, 1, 0}, {1, 0}, {1, 2, 100, 4, 5, 100}, 1, 5},
      {"cell-centred 2D grid", OBJECT_GRID2D, {0, 0, true, true, 2, 1, 0}, {1, 0}, {1, 100}, 1, 1},
      {"3D grid at the nodes", OBJECT_GRID3D, {0, 0, true, false, 1, 1, 2}, {0, 1},
       {100, 100, 100, 100, 1, 2, 3, 4, 5, 6, 7, 8}, 1, 8},
      {"scatter set", OBJECT_SCAT2D, {3, 3}, {1, 0, 1}, {1, 50, 3}, 1, 3},
  };
  const std::string path = ioUniqueFileName(".dat");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeOwner owner;
    owner.shape = c.shape;
    fnSetDataSetOwner(c.objectType, &owner);
    // The sizes follow from the row's own vectors, so for a node-centred grid nd counts the nodes
    // and nc the cells, 6 and 2 in the first case.
    const int nd = static_cast<int>(c.values.size()), nc = static_cast<int>(c.flags.size());
    {
      FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, c.objectType, path, 4);
      ASSERT_TRUE(file);
      ASSERT_TRUE(fnWriteBinaryScalarHeader(nd, nc, 0, "Head", DATASET_NONE, newGuid(), file.get(), Guid{}));
      ASSERT_TRUE(fnWriteBinaryScalarTimestep(nd, nc, c.flags, c.values, 1.0, file.get()));
      ASSERT_TRUE(fnWriteBinaryDatasetEnd(file.get()));
    }
    DataSetImportTarget target;
    // The target names no list, so the datasets go to the registered owner. Returning no node does
    // not stop the import.
    target.makeNode = [](bool) -> EDataSetNode* { return nullptr; };
    ASSERT_TRUE(fnReadBinaryDataSetFile(path, target));
    ASSERT_EQ(owner.scalars.count(), 1);
    functionrec* read = owner.scalars.head();
    EXPECT_EQ(read->GetTimestepMin(0), c.low);
    EXPECT_EQ(read->GetTimestepMax(0), c.high);
    // With a single step, the range of the whole dataset must equal the range of that step.
    EXPECT_EQ(read->minimum, c.low);
    EXPECT_EQ(read->maximum, c.high);
    fnDeleteFunctionList(owner.scalars);
    // The owner is local to this pass of the loop, so its registration is dropped before it is
    // destroyed; the next case may register another object type and would leave this one behind.
    fnResetDataSetOwners();
  }
  std::filesystem::remove(path);
}

// A progress control whose calls have no effect, so that progress code can run against an
// installed window while the test looks at the status texts.
class SilentProgressControl : public ProgressControl {
 public:
  void setRange(int, int) override {}
  void setPosition(int) override {}
  bool setVisible(bool) override { return false; }
};

// Only a file of more than 30000 bytes says that it is being read.
TEST_F(DataSetTest, OnlyBinaryFilesOver30000BytesShowProgress) {
  FakeOwner mesh;
  ownMesh(mesh, 3, 2);
  SilentProgressControl control;
  // The address of a local variable is installed here, so it has to be taken out again before the
  // test ends.
  utSetProgressWindow(&control);
  const std::string path = ioUniqueFileName(".dat");
  const std::string title = "Reading binary data set file (" + std::filesystem::path(path).filename().string() + ")";
  // 30000 is the largest size that stays silent. The file is made of 4-byte words, so 30004 is the
  // next size that can be written.
  for (const std::size_t size : {std::size_t{30000}, std::size_t{30004}}) {
    SCOPED_TRACE(size);
    {
      // A dataset without steps, then codes no reader knows up to the size.
      std::vector<std::int32_t> words{3000, 100, OBJECT_MESH2D, 110, 4, 120, 1, 130, 210};
      // For 30000 bytes this gives 7500 words: the nine above and 7491 zeros.
      words.resize(size / 4, 0);
      // The stream is a temporary, destroyed at the end of this statement, so the file is closed
      // and complete before the reader opens it.
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(size));
    }
    ui.statusTexts.clear();
    DataSetImportTarget target;
    EXPECT_TRUE(fnReadBinaryDataSetFile(path, target));
    bool shown = false;
    // The status text has to begin with the title; whatever follows it, such as a state of
    // progress, is ignored.
    for (const auto& status : ui.statusTexts) shown = shown || status.text.find(title) == 0;
    EXPECT_EQ(shown, size > 30000);
  }
  utSetProgressWindow(nullptr);
  std::filesystem::remove(path);
}
