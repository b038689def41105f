// The "BoreholeModule" group of project files: boreholes come back with their names, GUIDs,
// visibility, water tables, contacts and sample datasets; missing arrays give defaults, counts that
// do not fit the arrays leave the project as it was, and a sample dataset that cannot be read leaves
// the boreholes read. A list the file refuses fails the write.
#include <hdf5.h>
#include <unistd.h>

#include <filesystem>

#include "geom/borehole/BoreholeFixture.h"
#include "io/project/ProjectWriter.h"
#include "io/project/boreholes/BoreholeGroup.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaFile.h"

namespace {

class BoreholeGroupTest : public BoreholeTest {
 protected:
  void TearDown() override {
    std::filesystem::remove(path_);
    BoreholeTest::TearDown();
  }
  // Writes the project's boreholes, lets edit change the group, then empties the project.
  template <class Edit>
  void save(Edit edit) {
    hid_t file = -1;
    ASSERT_GE(xfCreateFile(path_.c_str(), &file, true), 0);
    const hid_t group = H5Gcreate2(file, "BoreholeModule", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    ProjectWriteContext context;
    context.file = file;
    context.path = context.writePath = path_;
    EXPECT_TRUE(daiWriteHdf5Boreholes(group, context));
    edit(group);
    H5Gclose(group);
    xfCloseFile(file);
    bhDeleteAllBoreholes();
  }
  // Made and opened as the project writer and reader do, so that datasets can load from the open file.
  bool load() {
    hid_t file = -1;
    xfOpenFile(path_.c_str(), true, &file);
    const hid_t group = H5Gopen2(file, "BoreholeModule", H5P_DEFAULT);
    const bool read = daiReadHdf5Boreholes(group, path_);
    H5Gclose(group);
    xfCloseFile(file);
    return read;
  }

  const std::string path_ =
      (std::filesystem::temp_directory_path() / ("zelt-bhgroup-" + std::to_string(::getpid()) + ".h5")).string();
};

// A name or GUID list the file refuses (its name already taken) fails the write, as the group's
// other writes do; the same name taken beside the lists stops nothing.
TEST_F(BoreholeGroupTest, AListNotWrittenFailsTheWrite) {
  addBorehole("well", 1, 2, {10, 0});
  for (const char* list : {"GUID", "Name"}) {
    for (const char* taken : {"Unused", list}) {
      SCOPED_TRACE(taken);
      hid_t file = -1;
      ASSERT_GE(xfCreateFile(path_.c_str(), &file, true), 0);
      const hid_t group = H5Gcreate2(file, "BoreholeModule", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
      zqWriteStringList(group, taken, {"taken"});
      ProjectWriteContext context;
      context.file = file;
      context.path = context.writePath = path_;
      if (taken == list)
        EXPECT_THROW(daiWriteHdf5Boreholes(group, context), ZQFileError);
      else
        EXPECT_TRUE(daiWriteHdf5Boreholes(group, context));
      H5Gclose(group);
      xfCloseFile(file);
    }
  }
}

TEST_F(BoreholeGroupTest, BoreholesComeBackAsTheyWereSaved) {
  boreholerec* a = addBorehole("twin", 1, 2, {10, 0});
  boreholerec* b = addBorehole("twin", 3, 4, {8, 5, -1});
  a->hasWaterTable = 1;
  a->waterTableElevation = 4.5;
  b->SetVisible(false, true);
  b->contacts->below->horizonId = 7;
  const Guid guidA = a->guid, guidB = b->guid;
  save([](hid_t) {});
  ASSERT_TRUE(load());
  const boreholerec* x = bhGetBoreholeList();
  ASSERT_NE(x, nullptr);
  const boreholerec* y = x->next;
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(x->name, "twin");
  EXPECT_EQ(y->name, "twin");
  EXPECT_EQ(x->guid, guidA);
  EXPECT_EQ(y->guid, guidB);
  EXPECT_EQ(x->hasWaterTable, 1);
  EXPECT_EQ(x->waterTableElevation, 4.5);
  EXPECT_TRUE(x->visible);
  EXPECT_FALSE(y->visible);
  EXPECT_EQ(elevations(y), (std::vector<double>{8, 5, -1}));
  EXPECT_EQ(y->contacts->below->horizonId, 7);
  EXPECT_EQ(y->bottom.z, -1);
  EXPECT_EQ(y->top.x, 3);
}

TEST_F(BoreholeGroupTest, MissingArraysGiveDefaults) {
  addBorehole("a", 5, 6, {10, 0});
  save([](hid_t group) {
    zqRemoveDataset(group, "X Locations");
    zqRemoveDataset(group, "Material");
    zqRemoveDataset(group, "Name");
  });
  ASSERT_TRUE(load());
  const boreholerec* b = bhGetBoreholeList();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->contacts->x, 0);
  EXPECT_EQ(b->contacts->y, 6);
  EXPECT_EQ(b->contacts->soilId, 0);
  EXPECT_EQ(b->name, "borehole (1)");
}

// A GUID stored as zeros keeps the one the new borehole was given, and a borehole the name list does
// not reach gets a default name free among the stored ones.
TEST_F(BoreholeGroupTest, ZeroGuidsAndUnnamedBoreholesGetFreshOnes) {
  addBorehole("x", 0, 0, {10, 0});
  addBorehole("y", 1, 0, {10, 0});
  save([](hid_t group) {
    zqRemoveDataset(group, "GUID");
    zqRemoveDataset(group, "Name");
    zqWriteStringListChecked(group, "GUID", {"00000000-0000-0000-0000-000000000000",
                                             "00000000-0000-0000-0000-000000000000"});
    zqWriteStringListChecked(group, "Name", {"borehole (1)"});
  });
  ASSERT_TRUE(load());
  const boreholerec* a = bhGetBoreholeList();
  ASSERT_TRUE(a && a->next);
  const boreholerec* b = a->next;
  EXPECT_EQ(a->name, "borehole (1)");
  EXPECT_FALSE(b->name.empty());
  EXPECT_NE(b->name, "borehole (1)");
  EXPECT_NE(a->guid, Guid{});
  EXPECT_NE(b->guid, Guid{});
  EXPECT_NE(a->guid, b->guid);
}

TEST_F(BoreholeGroupTest, CountsBeyondTheArraysLeaveTheProjectAsItWas) {
  struct Case {
    const char* name;
    std::vector<int> counts;
  } cases[] = {{"more contacts than stored", {2, 5}}, {"a negative count", {-1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    addBorehole("a", 0, 0, {10, 0});
    addBorehole("b", 1, 0, {10, 0});
    save([&](hid_t group) {
      zqRemoveDataset(group, "Number of Contacts");
      zqWriteIntArray(group, "Number of Contacts", 2, c.counts.data(), -1);
    });
    boreholerec* kept = addBorehole("kept", 9, 9, {1, 0});
    EXPECT_FALSE(load());
    EXPECT_EQ(bhGetBoreholeList(), kept);
    EXPECT_EQ(kept->next, nullptr);
    bhDeleteAllBoreholes();
  }
}

TEST_F(BoreholeGroupTest, SampleDatasetsThatCannotBeReadLeaveTheBoreholes) {
  const struct {
    const char* name;
    int storedSamples;  // the sample points the file gives the borehole; the dataset holds 2 values
    bool read;
    int datasets;
  } cases[] = {{"the dataset fits the samples", 2, true, 1}, {"a sample more than the dataset's values", 3, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With its node: datasets without one stay out of the project file.
    boreholerec* a = addBorehole("a", 0, 0, {10, 0}, true);
    bhiAddSamplePoints(samplesDown(a, 2), a);
    ASSERT_TRUE(bhAddSampleDataSets(a, {{1, 2}}, {"cone"}));
    save([&](hid_t group) {
      const std::vector<double> at(static_cast<std::size_t>(c.storedSamples), -1.0);
      zqRemoveDataset(group, "Num Sample Pts Per Hole");
      zqWriteIntArray(group, "Num Sample Pts Per Hole", 1, &c.storedSamples, -1);
      for (const char* axis : {"X Locations Sample Data", "Y Locations Sample Data", "Z Locations Sample Data"}) {
        zqRemoveDataset(group, axis);
        zqWriteDoubleArray(group, axis, c.storedSamples, at.data(), -1);
      }
    });
    ui.messages.clear();
    EXPECT_EQ(load(), c.read);
    const boreholerec* back = bhGetBoreholeList();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name, "a");
    EXPECT_EQ(back->SampleCount(), c.storedSamples);
    EXPECT_EQ(bhGetSampleDataSets().count(), c.datasets);
    EXPECT_EQ(ui.messages.size(), c.read ? 0u : 1u);
    bhDeleteAllBoreholes();
  }
}

}  // namespace
