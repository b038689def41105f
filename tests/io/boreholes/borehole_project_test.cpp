// Boreholes through a whole project file: saved, cleared and read back with their water tables,
// visibility, sample datasets, cross sections and one explorer node each.
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "app/borehole/BoreholeProjectData.h"
#include "geom/borehole/AttachedXSects.h"
#include "core/project/ProjectFileLocks.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/BoreholeFixture.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectCreate.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"

namespace {

class BoreholeProjectTest : public BoreholeTest {
 protected:
  void SetUp() override {
    BoreholeTest::SetUp();
    std::filesystem::create_directories(folder);
    daInstallProjectReader();
    daInstallProjectGroups();
    bhInstallBoreholeProjectData();
  }
  void TearDown() override {
    daUnlockProjectFiles();
    bxResetXSects();
    BoreholeTest::TearDown();
    daResetProjectReaders();
    daResetProjectWriters();
    daResetFileReaders();
    daResetProjectState();
    std::filesystem::remove_all(folder);
  }
  static int boreholeNodes() {
    std::vector<ETreeItem*> nodes;
    for (int slot = 0; slot < TREE_ROOT_SLOTS; ++slot) ptFindItemsOfKind(ptGetRootItem(slot), TI_BRHOLE, nodes);
    return static_cast<int>(nodes.size());
  }

  // Two boreholes joined by a cross section, saved as a project; the file's path.
  std::string savedNorthAndSouthWithASection() {
    boreholerec* a = addBorehole("north", 0, 0, {10, 0}, true);
    boreholerec* b = addBorehole("south", 50, 0, {8, -2}, true);
    bhxsectrec& section = bxGetXSectList().emplace_back();
    bxNewXSect(section, a, b);
    bxBuildXSectGeometry(section);
    const std::string project = (folder / "p.kvj").string();
    EXPECT_TRUE(daiWriteHdf5Project(project, -1, PW_PROJECT));
    daUnlockProjectFiles();
    return project;
  }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelt-borehole-project-" + std::to_string(::getpid()));
};

TEST_F(BoreholeProjectTest, BoreholesWaterTablesAndSampleDatasetsSurviveASave) {
  boreholerec* a = addBorehole("north", 0, 0, {10, 0}, true);
  boreholerec* b = addBorehole("south", 50, 0, {8, -2}, true);
  a->hasWaterTable = 1;
  a->waterTableElevation = 7.25;
  b->SetVisible(false, true);
  bhiAddSamplePoints(samplesDown(a, 2), a);
  bhiAddSamplePoints(samplesDown(b, 1), b);
  b->firstSampleIndex = 2;
  ASSERT_TRUE(bhAddSampleDataSets(a, {{4, 5, 6}}, {"cone"}));
  const std::string project = (folder / "p.kvj").string();
  ASSERT_TRUE(daiWriteHdf5Project(project, -1, PW_PROJECT));

  daUnlockProjectFiles();
  bhDeleteAllBoreholes();
  ptResetTree();
  ASSERT_TRUE(daiReadHdf5Project(project, false));
  const boreholerec* north = bhGetBoreholeList();
  ASSERT_NE(north, nullptr);
  ASSERT_NE(north->next, nullptr);
  EXPECT_EQ(north->name, "north");
  EXPECT_EQ(north->waterTableElevation, 7.25);
  EXPECT_EQ(north->hasWaterTable, 1);
  EXPECT_FALSE(north->next->visible);
  EXPECT_EQ(north->sampleValues, (std::vector<float>{4, 5}));
  EXPECT_EQ(north->next->sampleValues, (std::vector<float>{6}));
  ASSERT_EQ(bhGetSampleDataSets().count(), 1);
  EXPECT_EQ(bhGetSampleDataSets().head()->GetName(), "cone");
  EXPECT_EQ(boreholeNodes(), 2);
}


// A sample dataset whose values are gone is warned about; the cross sections are saved all the same.
TEST_F(BoreholeProjectTest, ASampleDatasetThatCannotBeWrittenLeavesTheCrossSectionsSaved) {
  boreholerec* a = addBorehole("north", 0, 0, {10, 0}, true);
  boreholerec* b = addBorehole("south", 50, 0, {8, -2}, true);
  bhiAddSamplePoints(samplesDown(a, 2), a);
  ASSERT_TRUE(bhAddSampleDataSets(a, {{4, 5}}, {"cone"}));
  bhxsectrec& section = bxGetXSectList().emplace_back();
  bxNewXSect(section, a, b);
  bxBuildXSectGeometry(section);
  const Guid guid = section.guid;
  std::filesystem::remove(bhGetSampleDataSets().head()->GetFilePath());
  const std::string project = (folder / "p.kvj").string();
  ui.messages.clear();
  ASSERT_TRUE(daiWriteHdf5Project(project, -1, PW_PROJECT));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Error writing Borehole data to ZOPA.");

  daUnlockProjectFiles();
  bxResetXSects();
  bhDeleteAllBoreholes();
  ptResetTree();
  ASSERT_TRUE(daiReadHdf5Project(project, false));
  ASSERT_EQ(bxGetXSectList().size(), 1u);
  EXPECT_EQ(bxGetXSectList().front().guid, guid);
  EXPECT_EQ(bxGetXSectList().front().leftHole, bhGetBoreholeList());
}

// A project imported into one that holds the same boreholes (the same file imported twice) adds
// copies with GUIDs of their own, and the copied section joins the copied boreholes, not the first
// ones, whose section it would otherwise repeat and be dropped as.
TEST_F(BoreholeProjectTest, AnImportedCopyOfBoreholesKeepsItsSectionAndGuidsOfItsOwn) {
  const std::string project = savedNorthAndSouthWithASection();

  ASSERT_TRUE(daiReadHdf5Project(project, true));
  std::vector<boreholerec*> holes;
  for (boreholerec* h = bhGetBoreholeList(); h; h = h->next) holes.push_back(h);
  ASSERT_EQ(holes.size(), 4u);
  for (std::size_t i = 0; i < holes.size(); ++i)
    for (std::size_t j = i + 1; j < holes.size(); ++j) EXPECT_NE(holes[i]->guid, holes[j]->guid) << i << " " << j;
  ASSERT_EQ(bxGetXSectList().size(), 2u);
  const bhxsectrec& copy = bxGetXSectList().back();
  EXPECT_EQ(copy.leftHole, holes[2]);
  EXPECT_EQ(copy.rightHole, holes[3]);
  EXPECT_EQ(bxGetXSectList().front().leftHole, holes[0]) << "the first section keeps the first boreholes";
}

// Sample data imported beside the project's own keeps each borehole's values: the project's sample
// points come first in every sample dataset, the imported ones after them, and a dataset that has
// no values for a borehole gives it zeros.
TEST_F(BoreholeProjectTest, ImportedSampleDataKeepsEachBoreholesValues) {
  boreholerec* north = addBorehole("north", 0, 0, {10, 0}, true);
  bhiAddSamplePoints(samplesDown(north, 2), north);
  ASSERT_TRUE(bhAddSampleDataSets(north, {{4, 5}}, {"cone"}));
  const std::string other = (folder / "o.kvj").string();
  ASSERT_TRUE(daiWriteHdf5Project(other, -1, PW_PROJECT));
  daUnlockProjectFiles();
  bhDeleteAllBoreholes();
  ptResetTree();
  boreholerec* east = addBorehole("east", 0, 0, {10, 0}, true);
  bhiAddSamplePoints(samplesDown(east, 3), east);
  ASSERT_TRUE(bhAddSampleDataSets(east, {{1, 2, 3}}, {"cpt"}));

  ASSERT_TRUE(daiReadHdf5Project(other, true));
  ASSERT_EQ(bhGetBoreholeList(), east);
  const boreholerec* imported = east->next;
  ASSERT_NE(imported, nullptr);
  EXPECT_EQ(imported->firstSampleIndex, 3);
  struct Case {
    const char* dataset;
    std::vector<double> east, imported;
  };
  const Case cases[] = {{"cpt", {1, 2, 3}, {0, 0}}, {"cone", {0, 0, 0}, {4, 5}}};
  ASSERT_EQ(bhGetSampleDataSets().count(), 2);
  for (const Case& c : cases) {
    functionrec* d = bhGetSampleDataSets().head();
    while (d && d->GetName() != c.dataset) d = d->next.get();
    ASSERT_NE(d, nullptr) << c.dataset;
    std::vector<double> values;
    ASSERT_TRUE(bhGetArrayFromBoreholeDataset(east, d, values, 0));
    EXPECT_EQ(values, c.east) << c.dataset;
    ASSERT_TRUE(bhGetArrayFromBoreholeDataset(imported, d, values, 0));
    EXPECT_EQ(values, c.imported) << c.dataset;
  }
}

// A section that ends at a borehole stored with one contact is read with it and goes when the
// borehole goes: the user is told of that borehole alone, not of a section whose boreholes are missing.
TEST_F(BoreholeProjectTest, ASectionOfABoreholeWithOneContactGoesWithItsBorehole) {
  // The sections of a deleted borehole go with it, as the borehole commands arrange in the program.
  bhAttachedXSectsSource source;
  source.hasAttached = [](const boreholerec& b) {
    for (const bhxsectrec& r : bxGetXSectList())
      if (r.leftHole == &b || r.rightHole == &b) return true;
    return false;
  };
  source.deleteAttached = [](const boreholerec& b, const std::string& prefix, bool quiet) {
    return bxDeleteBoreholeXSects(b.guid, prefix, quiet);
  };
  bhSetAttachedXSectsSource(source);
  const std::string project = savedNorthAndSouthWithASection();
  {
    const H5Handle file(H5Fopen(project.c_str(), H5F_ACC_RDWR, H5P_DEFAULT), H5Fclose);
    const H5Handle group = h5OpenGroup(file.get(), "BoreholeModule");
    ASSERT_TRUE(group.valid());
    const int counts[] = {2, 1};
    zqRemoveDataset(group.get(), "Number of Contacts");
    zqWriteIntArray(group.get(), "Number of Contacts", 2, counts, -1);
  }

  bxResetXSects();
  bhDeleteAllBoreholes();
  ptResetTree();
  ui.messages.clear();
  daiReadHdf5Project(project, false);
  ASSERT_NE(bhGetBoreholeList(), nullptr);
  EXPECT_EQ(bhGetBoreholeList()->name, "north");
  EXPECT_EQ(bhGetBoreholeList()->next, nullptr);
  EXPECT_TRUE(bxGetXSectList().empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "KVX doesn't support boreholes with only one contact. The following boreholes have been deleted: south");
  bhSetAttachedXSectsSource({});
}

}  // namespace
