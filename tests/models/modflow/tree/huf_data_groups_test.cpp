// Reading the HUF data of the 3D grid's project-file group into the "HUF Data" folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ModflowTreeFixture.h"
#include "data/tree/TreeLookups.h"
#include "models/modflow/simulation/SimulationPackages.h"
#include "models/modflow/tree/HufDataGroups.h"
#include "zopa/ZQFileRegistry.h"

namespace {

// Runs the group reader on a real HDF5 file while a callback logs each set as "parent:set" in
// place of loading it. Tests lay out groups under "HUF", read them with the value 7 and compare
// the log and the folder's children.
class HufDataGroupsTest : public ModflowTreeFixture {
 protected:
  void SetUp() override {
    ModflowTreeFixture::SetUp();
    // The process id keeps test processes that run at the same time from sharing a file.
    path = std::filesystem::temp_directory_path() / ("huf-groups-" + std::to_string(getpid()) + ".h5");
    file = H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    group = H5Gcreate2(file, "HUF", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    // Each set the reader is given is recorded by its parent's name and becomes an item there.
    mfSetHufSetReader([this](hid_t set, ETreeItem* parent, int value) {
      char name[64] = {};
      H5Iget_name(set, name, sizeof name);
      // HDF5 gives the full path, such as /HUF/default2/set1; only the last part is logged, here
      // as "default2:set1".
      read.push_back(parent->GetName() + ":" + std::filesystem::path(name).filename().string());
      EXPECT_EQ(value, 7);
      // An empty refuse accepts each set. Otherwise a set whose log entry contains the text is
      // refused, after it has been logged.
      return refuse.empty() || read.back().find(refuse) == std::string::npos;
    });
  }
  void TearDown() override {
    // The callback captures this, so it must go before the fixture does.
    mfSetHufSetReader({});
    // The group is closed first because HDF5 keeps a file open as long as an object in it is open.
    H5Gclose(group);
    H5Fclose(file);
    std::filesystem::remove(path);
    ModflowTreeFixture::TearDown();
  }
  // The name may be a path such as "second/bad", but its parent must exist already: default link
  // properties create no groups in between.
  void addGroup(const char* name) { H5Gclose(H5Gcreate2(group, name, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT)); }
  void addDataset(const char* name) {
    const hsize_t one = 1;
    hid_t space = H5Screate_simple(1, &one, nullptr);
    H5Dclose(H5Dcreate2(group, name, H5T_NATIVE_INT, space, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
    H5Sclose(space);
  }

  std::filesystem::path path;
  hid_t file = -1, group = -1;
  std::vector<std::string> read;
  std::string refuse;
};

TEST_F(HufDataGroupsTest, OnlyDefaultMakesNoSimulationItem) {
  addGroup("default");
  // A dataset beside the groups is neither read as a set nor shown as an item.
  addDataset("notes");
  ASSERT_TRUE(mfReadHUFDataGroup(group, 7));
  EXPECT_EQ(read, std::vector<std::string>{"HUF Data:default"});
  ASSERT_TRUE(ptGetHufDataFolder());
  EXPECT_TRUE(childNames(ptGetHufDataFolder()).empty());
}

TEST_F(HufDataGroupsTest, OtherSubgroupsAreSimulationsWithASetPerSubgroup) {
  // Begins with "default" but is another name, so it must become a simulation and not the default
  // set.
  addGroup("default2");
  addGroup("default");
  addGroup("default2/set1");
  addGroup("default2/set2");
  ASSERT_TRUE(mfReadHUFDataGroup(group, 7));
  EXPECT_EQ(read, (std::vector<std::string>{"HUF Data:default", "default2:set1", "default2:set2"}));
  ETreeItem* folder = ptGetHufDataFolder();
  EXPECT_EQ(childNames(folder), std::vector<std::string>{"default2"});
  EXPECT_EQ(ptGetFirstChildItem(folder)->GetKind(), TI_HUFDATASIM);
}

TEST_F(HufDataGroupsTest, ASetThatFailsLeavesTheFolderTheProjectHad) {
  addGroup("first");
  ASSERT_TRUE(mfReadHUFDataGroup(group, 7));
  ETreeItem* kept = ptGetHufDataFolder();
  addGroup("second");
  addGroup("second/bad");
  // Refuses "second:bad", so the read fails after other sets were accepted; the old folder must
  // survive that as the same object.
  refuse = "bad";
  EXPECT_FALSE(mfReadHUFDataGroup(group, 7));
  EXPECT_EQ(ptGetHufDataFolder(), kept);
  EXPECT_EQ(childNames(kept), std::vector<std::string>{"first"});

  refuse.clear();
  ASSERT_TRUE(mfReadHUFDataGroup(group, 7));
  EXPECT_EQ(childNames(ptGetHufDataFolder()), (std::vector<std::string>{"first", "second"}));
  // Counts the folders under the grid root, since a successful read has to replace the old folder
  // and not add a second one.
  int folders = 0;
  for (ETreeItem* c = ptGetFirstChildItem(root); c; c = ptGetNextSiblingItem(c)) folders += c->GetKind() == TI_HUFDATAFOLDER;
  EXPECT_EQ(folders, 1);
}

// Leaving HUF for LPF takes the HUF data with their folder; HUF again starts from empty data.
TEST_F(HufDataGroupsTest, SwitchingFromHufDeletesTheDataAndTheFolder) {
  newSimulation(4, 3, 2);
  int flow = kFlowHuf;
  // Captures flow by reference, so each later assignment to it changes what the next EditPackages
  // call chooses.
  mfSetPackagesDialog([&flow](mfpackagechoices& c) {
    c.flowPackage = flow;
    return true;
  });
  mfSimulation()->EditPackages();
  ASSERT_TRUE(mfGetHUFData());
  // Two units make the old data differ from new data, which is expected to have none when HUF is
  // chosen again.
  mfGetHUFData()->units.resize(2);
  addGroup("default");
  ASSERT_TRUE(mfReadHUFDataGroup(group, 7));
  ASSERT_TRUE(ptGetHufDataFolder());

  flow = kFlowLpf;
  mfSimulation()->EditPackages();
  EXPECT_FALSE(mfGetHUFData());
  EXPECT_FALSE(ptGetHufDataFolder());
  flow = kFlowHuf;
  mfSimulation()->EditPackages();
  ASSERT_TRUE(mfGetHUFData());
  EXPECT_TRUE(mfGetHUFData()->units.empty());
  // The callback refers to the local flow and must not outlive it.
  mfSetPackagesDialog({});
}

}  // namespace
