// The kriging data of a step in an HDF5 group: a round trip, a gap in the numbering, missing items,
// and the integer dataset group that carries them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "geom/scatter/kriging/KrigingData.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DatasetGroupExtras.h"
#include "data/ZopaIntegerDataSets.h"
#include "geom/scatter/kriging/KrigingGroups.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQTypedTimesteps.h"

namespace {

// Exercises the kriging readers and writers against a real HDF5 file that is created for each test
// and deleted afterwards. The first test writes and reads one group directly, and the second
// builds bare subgroups by hand to see what the reader makes of them. The third reaches the same
// code indirectly, through hooks that the integer dataset writer runs for each step. Group ids
// made with the helper belong to the test, which closes them before the file is closed.
class KrigingGroupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time on separate files. Tests
    // within one process share the path, so the file is truncated on creation.
    path = (std::filesystem::temp_directory_path() / ("zelt-kriging-" + std::to_string(::getpid()) + ".h5")).string();
    file = H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    ASSERT_GE(file, 0);
  }
  void TearDown() override {
    H5Fclose(file);
    std::filesystem::remove(path);
  }
  hid_t group(const char* name) { return H5Gcreate2(file, name, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT); }

  std::string path;
  hid_t file = -1;
};

TEST_F(KrigingGroupsTest, RecordsReadBackAsWritten) {
  EKrigingData data;
  data.searchRadius = 12.5, data.searchAzimuth = 30, data.searchAnis1 = 0.5;
  auto v = std::make_unique<EExpVariogram>();
  v->gammaValues = {0, 1.5, 2.5}, v->distances = {0, 10, 20}, v->name = "semivariogram_1", v->visible = 0;
  v->numLags = 7, v->variogramType = KR_CORRELOGRAM, v->azimuthBandwidth = 44;
  data.expVariograms.push_back(std::move(v));
  data.expVariograms.push_back(std::make_unique<EExpVariogram>());  // empty lists: written without them
  auto s = std::make_unique<EVariogramStructure>();
  s->modelType = KR_GAUSSIAN, s->nugget = 0.1, s->contribution = 3, s->range = 40, s->anis2 = 0.25;
  data.structures.push_back(std::move(s));
  const hid_t written = group("Kriging1");
  EXPECT_EQ(daiWriteHdf5KrigingOptions(written, &data, 0), 1);
  // Null data writes nothing and returns 0. It goes to the group just filled, so the reads below
  // also show that the earlier records survive.
  EXPECT_EQ(daiWriteHdf5KrigingOptions(written, nullptr, 0), 0);
  H5Gclose(written);

  EKrigingData read;
  const H5Handle opened = h5OpenGroup(file, "Kriging1");
  EXPECT_EQ(daiReadHdf5KrigingOptions(opened.get(), read), 1);
  EXPECT_EQ(read.searchRadius, 12.5);
  EXPECT_EQ(read.searchAzimuth, 30);
  EXPECT_EQ(read.searchAnis1, 0.5);
  ASSERT_EQ(read.expVariograms.size(), 2u);
  const EExpVariogram& first = *read.expVariograms[0];
  EXPECT_EQ(first.gammaValues, (std::vector<double>{0, 1.5, 2.5}));
  EXPECT_EQ(first.distances, (std::vector<double>{0, 10, 20}));
  EXPECT_EQ(first.name, "semivariogram_1");
  EXPECT_EQ(first.visible, 0);
  EXPECT_EQ(first.numLags, 7);
  EXPECT_EQ(first.variogramType, KR_CORRELOGRAM);
  EXPECT_EQ(first.azimuthBandwidth, 44);
  // A variogram without lists still takes its number, so it reads back as the second entry with
  // empty lists.
  EXPECT_TRUE(read.expVariograms[1]->gammaValues.empty());
  ASSERT_EQ(read.structures.size(), 1u);
  EXPECT_EQ(read.structures[0]->modelType, KR_GAUSSIAN);
  EXPECT_EQ(read.structures[0]->range, 40);
  EXPECT_EQ(read.structures[0]->anis2, 0.25);
  // The test never set this name, so it shows the default surviving the round trip.
  EXPECT_EQ(read.structures[0]->name, "nestedstructure");
}

TEST_F(KrigingGroupsTest, AGapEndsTheListAndMissingItemsKeepDefaults) {
  const hid_t step = group("Kriging2");
  // Numbering starts at 1 and reading stops at the first missing number: without SampleVariogram2,
  // SampleVariogram3 is never reached and one variogram results. Structures are counted
  // separately, so the gap does not affect them.
  for (const char* name : {"SampleVariogram1", "SampleVariogram3", "NestedStructure1"})
    H5Gclose(H5Gcreate2(step, name, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
  EKrigingData read;
  EXPECT_EQ(daiReadHdf5KrigingOptions(step, read), 1);
  H5Gclose(step);
  EXPECT_EQ(read.searchRadius, -1.0);
  ASSERT_EQ(read.expVariograms.size(), 1u);
  EXPECT_EQ(read.expVariograms[0]->visible, 1);
  ASSERT_EQ(read.structures.size(), 1u);
  EXPECT_EQ(read.structures[0]->anis1, 1.0);
}

TEST_F(KrigingGroupsTest, IntegerDatasetGroupsCarryTheStepsKrigingData) {
  // The dataset writer takes no kriging argument, so these hooks must be installed before it is
  // called.
  daSetScalarDatasetGroupExtras({daiWriteHdf5DatasetKrigingOptions, daiReadHdf5DatasetKrigingOptions});
  std::unique_ptr<functionrec> dataset = fnNewFunction();
  dataset->SetName("zones");
  for (double time : {1.0, 2.0}) {
    timesteprec* step = fnAddTimestep(dataset.get());
    step->time = time, step->minimum = 1, step->maximum = 3;
  }
  auto data = std::make_unique<EKrigingData>();
  data->searchRadius = 7.5;
  // Step indices start at 0 but group numbers at 1: index 1, the step at time 2.0, is stored as
  // Kriging2. Step 0 gets no data, hence no Kriging1.
  krSetKrigingData(dataset.get(), 1, std::move(data));
  const hid_t parent = group("Datasets");
  ASSERT_TRUE(daWriteIntScalarDatasetGroup(parent, *dataset, {{1, 2, 3}, {3, 2, 1}}, {{}, {1, 0, 1}}));
  EXPECT_EQ(dataset->groupPath, "Datasets/zones");
  // A second group of the same name cannot be made: false, and the parent stays usable.
  EXPECT_FALSE(daWriteIntScalarDatasetGroup(parent, *dataset, {{1, 2, 3}}, {}));
  // The parent id belongs to the caller, so a failed write must not close it.
  EXPECT_GT(H5Iis_valid(parent), 0);
  H5Gclose(parent);

  const H5Handle options = h5OpenGroup(file, "Datasets/zones/Kriging options");
  ASSERT_TRUE(options.valid());
  EXPECT_FALSE(h5OpenGroup(options.get(), "Kriging1").valid());
  const H5Handle second = h5OpenGroup(options.get(), "Kriging2");
  ASSERT_TRUE(second.valid());
  EKrigingData read;
  daiReadHdf5KrigingOptions(second.get(), read);
  EXPECT_EQ(read.searchRadius, 7.5);
  // The data was registered under the dataset's pointer, so it is cleared while the dataset still
  // exists.
  krClearKrigingData(dataset.get());
  // Empty hooks keep later tests in this process from running the kriging ones.
  daSetScalarDatasetGroupExtras({});
}

}  // namespace
