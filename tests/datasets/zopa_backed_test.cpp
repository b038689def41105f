// Datasets whose values live in ZOPA files: lazy step reads, export and import, integer datasets and
// edits, through real files.
#include <filesystem>

#include "DataSetFixtures.h"
#include "data/DataSetExport.h"
#include "data/DataSetImport.h"
#include "data/DataSetLifecycle.h"
#include "data/DatasetGroupExtras.h"
#include "data/FileBackedDataSets.h"
#include "data/ZopaDataSetGroup.h"
#include "data/ZopaIntegerDataSets.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZopaDatasets.h"
#include "zopa/ZopaFile.h"
#include "zopa/ZopaState.h"
#include "zopa/ZopaTimesteps.h"

namespace {

class ZopaDataSetTest : public DataSetTest {
 protected:
  void SetUp() override {
    DataSetTest::SetUp();
    zqCloseAllFiles();
    xfResetState();
    grid.shape = {.numPoints = 0, .numCells = 0, .isGrid = true, .cellCentred = true, .ni = 3, .nj = 1, .nk = 1};
    grid.guid = newGuid();
    fnSetDataSetOwner(OBJECT_GRID3D, &grid);
  }
  void TearDown() override {
    fnDeleteFunctionList(list);
    fnDeleteFunctionList(grid.scalars);
    fnDeleteFunctionList(grid.vectors);
    zqCloseAllFiles();
    std::filesystem::remove(path);
    DataSetTest::TearDown();
  }

  // A ZOPA-backed float dataset of 3 values and 2 cell flags reading from the group.
  functionrec* zopaDataSet(const std::string& group, int numValues = 3) {
    functionrec* d = fnNewFunction(list, nullptr, nullptr);
    d->SetNumValues(numValues);
    d->SetNumActive(2);
    d->loadMode = LOAD_ZOPA_BACKED;
    d->floatValues = true;
    d->SetFilePath(path);
    d->groupPath = group;
    d->SetNumTimesteps(3);
    return d;
  }

  FakeOwner grid;
  FakeNode node{TREE_KIND_SCALAR_DATASET, 7};
  functionlisttype list;
  std::string path = ioUniqueFileName(".h5");
};

// Three steps written out of time order, with flags and a reference time, by the ZOPA routines.
void writeHeadFile(const std::string& path) {
  hid_t file = -1, container = -1, group = -1;
  ASSERT_GE(xfCreateFile(path.c_str(), &file, true), 0);
  ASSERT_GE(xfCreateMultiDatasetsGroup(file, "Datasets", "0f8fad5b-d9cb-469f-a165-70867728950e", &container), 0);
  ASSERT_GE(xfCreateScalarDataset(container, "Head", "m", "d", -1, &group), 0);
  const float rows[3][3] = {{20, 21, 22}, {10, 11, 12}, {30, 31, 32}};
  const unsigned char flags[3][2] = {{1, 0}, {0, 1}, {1, 1}};
  const double times[3] = {2.0, 1.0, 3.0};
  for (int i = 0; i < 3; ++i) {
    ASSERT_GE(xfWriteScalarTimestepMinMax(group, times[i], 3, rows[i], rows[i][0], rows[i][2]), 0);
    ASSERT_GE(xfWriteActivityTimestep(group, 2, flags[i]), 0);
  }
  ASSERT_GE(xfWriteReftime(group, 40000.25), 0);
  H5Gclose(group);
  H5Gclose(container);
  xfCloseFile(file);
}

std::vector<float> scalarStep(functionrec& d, int step, std::vector<unsigned char>* flags = nullptr) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  EXPECT_TRUE(d.GetScalarValues(step, values, active)) << step;
  if (flags) *flags = active;
  return values;
}

}  // namespace

TEST_F(ZopaDataSetTest, StepsAreReadLazilyInTimeOrder) {
  writeHeadFile(path);
  functionrec* d = zopaDataSet("Datasets/Head");
  EXPECT_EQ(d->NumTimestepRecords(), 0);
  std::vector<unsigned char> flags;
  // The first read loads the step records, sorted by time; each step keeps its own row.
  EXPECT_EQ(scalarStep(*d, 0, &flags), (std::vector<float>{10, 11, 12}));
  EXPECT_EQ(flags, (std::vector<unsigned char>{0, 1}));
  EXPECT_EQ(d->NumTimestepRecords(), 3);
  EXPECT_EQ(d->GetRefTime(), 40000.25);
  EXPECT_EQ(scalarStep(*d, 1), (std::vector<float>{20, 21, 22}));
  EXPECT_EQ(scalarStep(*d, 2), (std::vector<float>{30, 31, 32}));
  EXPECT_EQ(d->GetTime(2), 3.0);
  EXPECT_EQ(d->GetTimestepMax(1), 22.0);
  std::vector<double> doubles;
  ASSERT_TRUE(d->GetScalarValuesDouble(1, doubles, flags));
  EXPECT_EQ(doubles, (std::vector<double>{20, 21, 22}));
  float value = 0;
  unsigned char flag = 9;
  ASSERT_TRUE(d->GetScalarDatum(2, 2, value, &flag));
  EXPECT_EQ(value, 31.0f);
  EXPECT_EQ(flag, 1);
  EXPECT_TRUE(fnGetUnreadableDataSets().empty());
}

// A read that fails is never an empty success: the dataset is reported once and kept.
TEST_F(ZopaDataSetTest, UnreadableGroupIsReportedAndKept) {
  writeHeadFile(path);
  struct Case {
    const char* name;
    const char* group;
    int numValues;
  } const cases[] = {{"values of another object", "Datasets/Head", 4}, {"missing group", "Datasets/Nothing", 3}};
  for (const Case& c : cases) {
    functionrec* d = zopaDataSet(c.group, c.numValues);
    d->SetName(c.name);
    std::vector<float> values{1.0f};
    std::vector<unsigned char> flags{1};
    EXPECT_FALSE(d->GetScalarValues(0, values, flags)) << c.name;
    EXPECT_TRUE(values.empty() && flags.empty()) << c.name;
    EXPECT_TRUE(d->unreadable) << c.name;
  }
  EXPECT_EQ(fnGetUnreadableDataSets(), (std::vector<std::string>{"values of another object", "missing group"}));
  EXPECT_EQ(list.count(), 2);
  // The file of a ZOPA-backed float dataset is not its own: deleting the dataset keeps it.
  fnDeleteFunctionList(list);
  EXPECT_TRUE(std::filesystem::exists(path));
}

// A read that ends on a library error drops its pending texts, so a later failure of the same
// project read reports only its own cause.
TEST_F(ZopaDataSetTest, DroppedLibraryErrorsAreNoLongerPending) {
  xfiAddErrorMessage("a group of a dataset the read skipped");
  fniDropZopaErrors();
  int pending = -1;
  xfGetNumErrorMessages(&pending);
  EXPECT_EQ(pending, 0);
}

TEST_F(ZopaDataSetTest, ScalarExportImportRoundTripsStepsFlagsAndActiveStep) {
  EDataSetList::ScalarSteps steps;
  steps.name = "Head";
  steps.refTime = 38000.123456789012;
  steps.values = {{0.1f, 1.0f / 3.0f, -2.5e-7f}, {3.4e38f, 7.0f, 1e-30f}, {1.0f, 2.0f, 3.0f}};
  steps.times = {0.1, 1.0 / 3.0, 86400.5};
  steps.nc = 3;  // one flag per cell of the 3 x 1 x 1 grid
  steps.flags = {{}, {1, 0, 1}, {0, 1, 1}};
  functionrec* original = list.NewScalarDataSet(7, steps, fakeParent(), &node);
  ASSERT_NE(original, nullptr);
  original->SetCurrentTimestep(2);
  ASSERT_TRUE(fnWriteZopaDatasetFile(path, original, OBJECT_GRID3D, VALUE_KIND_SCALAR));

  DataSetImportTarget target{&grid.scalars, &grid.vectors, 7, 3, 3, nullptr, {}};
  ASSERT_TRUE(fnReadZopaDataSetFile(path, target));
  ASSERT_EQ(grid.scalars.count(), 1);
  functionrec* imported = grid.scalars.head();
  EXPECT_EQ(imported->loadMode, LOAD_FILE_BACKED);
  EXPECT_EQ(imported->GetName(), "Head");
  EXPECT_EQ(imported->GetRefTime(), steps.refTime);
  EXPECT_EQ(imported->GetCurrentTimestep(), 2);
  EXPECT_EQ(grid.scalars.GetActive(false), imported);
  EXPECT_EQ(imported->maximum, original->maximum);
  EXPECT_EQ(imported->minimum, original->minimum);
  ASSERT_EQ(imported->NumTimestepRecords(), 3);
  for (int step = 0; step < 3; ++step) {
    std::vector<unsigned char> fa, fb;
    EXPECT_EQ(scalarStep(*imported, step, &fb), scalarStep(*original, step, &fa)) << step;
    // A step without flags among steps with flags comes back all active.
    EXPECT_EQ(fb, fa.empty() ? std::vector<unsigned char>(3, 1) : fa) << step;
    EXPECT_EQ(imported->GetTime(step), original->GetTime(step)) << step;
    EXPECT_EQ(imported->GetTimestepMin(step), original->GetTimestepMin(step)) << step;
  }
  // The project no longer depends on the imported file.
  zqCloseAllFiles();
  std::filesystem::remove(path);
  EXPECT_EQ(scalarStep(*imported, 1), steps.values[1]);
}

// What another module keeps in a scalar dataset's group (the kriging options of its steps) goes out
// with an export to a ZOPA file and comes back with the import, for each dataset imported.
// A dataset whose group cannot be written (its name is the "Datasets" group's own "Guid" item) is
// not exported, and the user is told so.
TEST_F(ZopaDataSetTest, AnExportThatCannotWriteTheDatasetSaysSo) {
  EDataSetList::ScalarSteps steps;
  steps.name = "Guid";
  steps.values = {{1, 2, 3}};
  steps.times = {1};
  steps.nc = 3;
  functionrec* original = list.NewScalarDataSet(7, steps, fakeParent(), &node);
  ASSERT_NE(original, nullptr);
  EXPECT_FALSE(fnWriteZopaDatasetFile(path, original, OBJECT_GRID3D, VALUE_KIND_SCALAR));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(ui.messageTexts().empty());
}

TEST_F(ZopaDataSetTest, ExportAndImportCarryTheGroupExtras) {
  std::vector<const functionrec*> readBack;
  daSetScalarDatasetGroupExtras(
      {[](hid_t group, const functionrec& d, int) {
         if (d.GetName() == "Head") H5Gclose(H5Gcreate2(group, "Extras", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
       },
       [&](hid_t group, const functionrec& d) {
         if (H5Lexists(group, "Extras", H5P_DEFAULT) > 0 && d.NumTimestepRecords() == 2) readBack.push_back(&d);
       }});
  EDataSetList::ScalarSteps steps;
  steps.name = "Head";
  steps.values = {{1, 2, 3}, {4, 5, 6}};
  steps.times = {1, 2};
  steps.nc = 3;
  functionrec* original = list.NewScalarDataSet(7, steps, fakeParent(), &node);
  ASSERT_NE(original, nullptr);
  ASSERT_TRUE(fnWriteZopaDatasetFile(path, original, OBJECT_GRID3D, VALUE_KIND_SCALAR));
  DataSetImportTarget target{&grid.scalars, &grid.vectors, 7, 3, 3, nullptr, {}};
  ASSERT_TRUE(fnReadZopaDataSetFile(path, target));
  daSetScalarDatasetGroupExtras({});
  ASSERT_EQ(grid.scalars.count(), 1);
  EXPECT_EQ(readBack, std::vector<const functionrec*>{grid.scalars.head()});
}

TEST_F(ZopaDataSetTest, VectorExportImportRoundTrips) {
  VectorSteps steps;
  steps.name = "Velocity";
  steps.values = {{{0.1f, 0.2f, 0.3f}, {1, 2, 2}, {0, 0, 0}}, {{3, 4, 0}, {1e-3f, 0, 0}, {-1, -1, -1}}};
  steps.flags = {{1, 1, 0}, {0, 1, 1}};
  steps.times = {1.5, 2.5};
  steps.minima = {0, 0};
  steps.maxima = {3, 5};
  steps.nc = 3;
  functionrec* original = fnNewFunctionToVectorList(&list, 7, steps, nullptr, nullptr, nullptr);
  ASSERT_NE(original, nullptr);
  ASSERT_TRUE(fnWriteZopaDatasetFile(path, original, OBJECT_GRID3D, VALUE_KIND_VECTOR));
  DataSetImportTarget target{&grid.scalars, &grid.vectors, 7, 3, 3, nullptr, {}};
  ASSERT_TRUE(fnReadZopaDataSetFile(path, target));
  ASSERT_EQ(grid.vectors.count(), 1);
  functionrec* imported = grid.vectors.head();
  for (int step = 0; step < 2; ++step) {
    std::vector<EVector3f> va, vb;
    std::vector<unsigned char> fa, fb;
    ASSERT_TRUE(original->GetVectorValues(step, va, fa));
    ASSERT_TRUE(imported->GetVectorValues(step, vb, fb));
    EXPECT_EQ(va, vb) << step;
    EXPECT_EQ(fa, fb) << step;
    EXPECT_EQ(imported->GetTimestepMax(step), steps.maxima[step]) << step;
  }
}

// Files of other programs hold plane vectors with two components (or more than three): the
// dataset takes the first three, a missing one being 0.
TEST_F(ZopaDataSetTest, VectorsOfOtherComponentCountsComeInAsTriples) {
  const struct {
    int components;
    std::vector<float> stored;  // 3 values x components
    std::vector<EVector3f> read;
  } cases[] = {
      {2, {1, 2, 3, 4, 5, 6}, {{1, 2, 0}, {3, 4, 0}, {5, 6, 0}}},
      {4, {1, 2, 3, 9, 4, 5, 6, 9, 7, 8, 9, 9}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(path);
    hid_t file = -1, container = -1, group = -1;
    ASSERT_GE(xfCreateFile(path.c_str(), &file, true), 0);
    ASSERT_GE(xfCreateMultiDatasetsGroup(file, "Datasets", "0f8fad5b-d9cb-469f-a165-70867728950e", &container), 0);
    ASSERT_GE(xfCreateVectorDataset(container, "Flow", "m/d", "d", -1, &group), 0);
    ASSERT_GE(xfWriteVectorTimestep(group, 1.0, 3, c.components, c.stored.data()), 0);
    H5Gclose(group);
    H5Gclose(container);
    xfCloseFile(file);

    DataSetImportTarget target{&grid.scalars, &grid.vectors, 7, 3, 3, nullptr, {}};
    ASSERT_TRUE(fnReadZopaDataSetFile(path, target)) << c.components;
    ASSERT_EQ(grid.vectors.count(), 1) << c.components;
    std::vector<EVector3f> values;
    std::vector<unsigned char> flags;
    ASSERT_TRUE(grid.vectors.head()->GetVectorValues(0, values, flags)) << c.components;
    EXPECT_EQ(values, c.read) << c.components;
    fnDeleteFunctionList(grid.vectors);
  }
}

TEST_F(ZopaDataSetTest, ImportIntoAnObjectOfAnotherSizeIsRefused) {
  writeHeadFile(path);
  DataSetImportTarget target{&grid.scalars, &grid.vectors, 7, 4, 2, nullptr, {}};
  EXPECT_FALSE(fnReadZopaDataSetFile(path, target));
  EXPECT_EQ(grid.scalars.count(), 0);
  EXPECT_EQ(ui.messages.back().text,
            "Unable to import data set.  The dimensions of the data set and the desired parent object must be the "
            "same.");
}

// An unreadable step fails the export and leaves no file that looks complete.
TEST_F(ZopaDataSetTest, ExportOfAnUnreadableDataSetFails) {
  EDataSetList::ScalarSteps steps;
  steps.name = "Head";
  steps.values = {{1, 2, 3}, {4, 5, 6}};
  steps.nc = 3;
  functionrec* d = list.NewScalarDataSet(7, steps, nullptr, nullptr);
  std::filesystem::resize_file(d->GetFilePath(), 80);
  EXPECT_FALSE(fnWriteZopaDatasetFile(path, d, OBJECT_GRID3D, VALUE_KIND_SCALAR));
  EXPECT_FALSE(std::filesystem::exists(path));
}

// An export the file system refuses says so; the user is not left believing the file was written.
TEST_F(ZopaDataSetTest, ExportThatCannotMakeItsFileIsReported) {
  EDataSetList::ScalarSteps steps;
  steps.name = "Head";
  steps.values = {{1, 2, 3}};
  steps.nc = 3;
  functionrec* d = list.NewScalarDataSet(7, steps, nullptr, nullptr);
  const std::string refused = (std::filesystem::path(path).parent_path() / "no such folder" / "head.h5").string();
  ui.messages.clear();
  EXPECT_FALSE(fnWriteZopaDatasetFile(refused, d, OBJECT_GRID3D, VALUE_KIND_SCALAR));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages.back().icon, MessageIcon::Error);
}

TEST_F(ZopaDataSetTest, IntegerDataSetIsEditedInItsZopaFile) {
  IntegerSteps steps;
  steps.name = "Zones";
  steps.values = {{7, 8, 9}, {1, 2, 3}};
  steps.times = {5.0, 0.0};
  steps.nc = 3;
  functionrec* d = fnNewIntegerZopaFunction(list, steps, nullptr, nullptr);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->loadMode, LOAD_ZOPA_BACKED);
  EXPECT_EQ(d->groupPath, "Datasets/Zones");
  EXPECT_EQ(d->GetTimestepMax(1), 9.0);
  EXPECT_EQ(scalarStep(*d, 0), (std::vector<float>{1, 2, 3}));
  // Editing the value at index 1 of the later step changes that step alone.
  const float edited = 42.0f;
  ASSERT_TRUE(d->SetScalarDatum(1, 1, &edited, 1, nullptr));
  EXPECT_EQ(scalarStep(*d, 1), (std::vector<float>{42, 8, 9}));
  EXPECT_EQ(scalarStep(*d, 0), (std::vector<float>{1, 2, 3}));
  // Past the last value nothing is written, so the stored rows keep their width.
  EXPECT_FALSE(d->SetScalarDatum(0, 3, &edited, 2, nullptr));
  EXPECT_EQ(scalarStep(*d, 0), (std::vector<float>{1, 2, 3}));
  const std::string own = d->GetFilePath();
  fnDeleteFunctionList(list);
  EXPECT_FALSE(std::filesystem::exists(own));
}

TEST_F(ZopaDataSetTest, EditingAFloatDataSetMakesItFileBacked) {
  writeHeadFile(path);
  functionrec* d = zopaDataSet("Datasets/Head");
  const float edited = -1.5f;
  ASSERT_TRUE(d->SetScalarDatum(2, 3, &edited, 1, nullptr));
  EXPECT_EQ(d->loadMode, LOAD_FILE_BACKED);
  EXPECT_FALSE(d->floatValues);
  EXPECT_NE(d->GetFilePath(), path);
  EXPECT_EQ(scalarStep(*d, 2), (std::vector<float>{30, 31, -1.5f}));
  std::vector<unsigned char> flags;
  EXPECT_EQ(scalarStep(*d, 0, &flags), (std::vector<float>{10, 11, 12}));
  EXPECT_EQ(flags, (std::vector<unsigned char>{0, 1}));
  // The ZOPA file it came from is untouched.
  functionrec* source = zopaDataSet("Datasets/Head");
  EXPECT_EQ(scalarStep(*source, 2), (std::vector<float>{30, 31, 32}));
}

TEST_F(ZopaDataSetTest, ConversionOfAnUnreadableDataSetKeepsItZopaBacked) {
  writeHeadFile(path);
  functionrec* d = zopaDataSet("Datasets/Head", 5);
  EXPECT_FALSE(d->ConvertToFileBacked());
  EXPECT_EQ(d->loadMode, LOAD_ZOPA_BACKED);
  EXPECT_EQ(d->GetFilePath(), path);
  EXPECT_TRUE(d->unreadable);
}
