// The "BoreholeModule" group of project files: boreholes come back with their names, GUIDs,
// visibility, water tables and contacts; missing arrays give defaults and counts that do not fit the
// arrays leave the project as it was.
#include <hdf5.h>
#include <unistd.h>

#include <filesystem>

#include "geom/borehole/BoreholeFixture.h"
#include "io/project/ProjectWriter.h"
#include "io/project/boreholes/BoreholeGroup.h"
#include "zopa/ZQChecked.h"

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
    const hid_t file = H5Fcreate(path_.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    const hid_t group = H5Gcreate2(file, "BoreholeModule", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    ProjectWriteContext context;
    context.file = file;
    context.path = context.writePath = path_;
    EXPECT_TRUE(daiWriteHdf5Boreholes(group, context));
    edit(group);
    H5Gclose(group);
    H5Fclose(file);
    bhDeleteAllBoreholes();
  }
  bool load() {
    const hid_t file = H5Fopen(path_.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT);
    const hid_t group = H5Gopen2(file, "BoreholeModule", H5P_DEFAULT);
    const bool read = daiReadHdf5Boreholes(group, path_);
    H5Gclose(group);
    H5Fclose(file);
    return read;
  }

  const std::string path_ =
      (std::filesystem::temp_directory_path() / ("zelt-bhgroup-" + std::to_string(::getpid()) + ".h5")).string();
};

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

}  // namespace
