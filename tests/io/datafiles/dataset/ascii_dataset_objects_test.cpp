// ASCII and binary dataset files of TINs: each dataset names its TIN among several by the id of its card
// file or by GUID, one that names none is passed over, the mapped dataset gives its TIN's elevations, and
// the TIN active before the read is active after it. The mapped dataset of a 2D grid gives its nodes'
// elevations.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "base/text/GuidText.h"
#include "data/DataSetImport.h"
#include "data/DataSetLifecycle.h"
#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "datasets/DataSetFixtures.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/tin/TinDataSetOwner.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"
#include "io/datafiles/dataset/DatasetsReadFollowUp.h"
#include "support/SmallTins.h"

namespace {

class AsciiDatasetObjectsTest : public DataSetTest {
 protected:
  void SetUp() override {
    DataSetTest::SetUp();
    ptResetTree();
    tnResetTinModule();
    ptClearObjectGuids();
    tnInstallTinDataSetOwner();
    fnSetDataSetFileFollowUp(daFollowDatasetsRead);
    const std::vector<Point3d> corners{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    a = makeSmallTin("a", corners, {{1, 2, 3}});
    b = makeSmallTin("b", corners, {{1, 2, 3}});
    ptRegisterObjectGuid(TI_TIN, 1, a->guid);
    ptRegisterObjectGuid(TI_TIN, 2, b->guid);
    tnSetActiveTin(a);
  }
  void TearDown() override {
    fnSetDataSetFileFollowUp(nullptr);
    tnResetTinModule();
    ptClearObjectGuids();
    ptResetTree();
    std::filesystem::remove(path);
    DataSetTest::TearDown();
  }
  static std::vector<double> elevations(const tinrec* tin) {
    std::vector<double> z;
    for (const vertexrec* v = tin->vertices.head; v; v = v->next) z.push_back(v->z);
    return z;
  }
  static std::vector<std::string> names(const tinrec* tin) {
    std::vector<std::string> all;
    for (const functionrec* d = tin->vertices.scalars.head(); d; d = d->next.get()) all.push_back(d->GetName());
    return all;
  }

  tinrec* a = nullptr;
  tinrec* b = nullptr;
  std::string path =
      (std::filesystem::temp_directory_path() / ("zelt-tin-" + std::to_string(::getpid()) + ".dat")).string();
};

TEST_F(AsciiDatasetObjectsTest, EachDatasetGoesToTheTinItNames) {
  const std::string step = "ND 3\nNC 3\nTS 0 5\n7\n8\n9\nENDDS\n";
  std::ofstream(path) << "DATASET\nOBJTYPE \"tin\"\n"
                      << "BEGSCL\nOBJID 9\nNAME \"lost\"\n" << step
                      << "BEGSCL\nOBJGUID " << utGuidToText(a->guid) << "\nNAME \"depth\"\n" << step
                      << "BEGSCL\nOBJID 2\nNAME \"heads\"\nMAPTS 5\n" << step;
  ASSERT_TRUE(daReadDatasetFile(path, nullptr));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.front().text, "ID of dataset does not correspond with current tins.");
  EXPECT_EQ(names(a), std::vector<std::string>{"depth"});
  EXPECT_EQ(names(b), std::vector<std::string>{"heads"});
  // The mapped dataset gives b its elevations; a keeps its own.
  std::vector<double> z;
  for (const vertexrec* v = b->vertices.head; v; v = v->next) z.push_back(v->z);
  EXPECT_EQ(z, (std::vector<double>{7, 8, 9}));
  EXPECT_EQ(a->vertices.head->z, 0.0);
  EXPECT_EQ(tnGetActiveTin(), a);
}

// A binary file (version 3000, 4-byte floats, 1-byte flags) of datasets of 3 values, each of one step at
// time 5: the object's GUID, the name, whether the step is the mapped one, the values.
class BinaryTinFile {
 public:
  BinaryTinFile() {
    for (std::int32_t v : {3000, 100, 1, 110, 4, 120, 1}) put(v);
  }
  void DataSet(const tinrec& tin, const std::string& name, bool mapped, const std::vector<float>& values) {
    put(130);
    put(161);
    bytes_ += utGuidToText(tin.guid);
    for (std::int32_t card : {170, 180}) {
      put(card);
      put(static_cast<std::int32_t>(values.size()));
    }
    put(190);
    bytes_ += name + std::string(40 - name.size(), '\0');
    if (mapped) {
      put(230);
      put(5.0f);
    }
    put(200);
    bytes_ += '\0';  // no activity array
    put(5.0f);
    for (float v : values) put(v);
    put(210);
  }
  void Write(const std::string& path) const { std::ofstream(path, std::ios::binary) << bytes_; }

 private:
  template <typename T>
  void put(T value) {
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  std::string bytes_;
};

TEST_F(AsciiDatasetObjectsTest, TheMappedDatasetOfABinaryFileGivesItsTinsElevations) {
  BinaryTinFile file;
  file.DataSet(*a, "depth", false, {4, 5, 6});
  file.DataSet(*b, "heads", true, {7, 8, 9});
  file.Write(path);
  ASSERT_TRUE(daReadDatasetFile(path, nullptr));
  EXPECT_EQ(names(a), std::vector<std::string>{"depth"});
  EXPECT_EQ(names(b), std::vector<std::string>{"heads"});
  EXPECT_EQ(elevations(b), (std::vector<double>{7, 8, 9}));
  EXPECT_EQ(elevations(a), (std::vector<double>{0, 0, 0})) << "a dataset that is not mapped leaves the TIN's z";
  EXPECT_EQ(tnGetActiveTin(), a);
}

// A mesh-centred 2D grid of 2 x 2 cells (9 nodes) standing at z = 100 reads a file of datasets whose
// values are a factor times the node ids; the grid's nodes then stand at its mapped dataset, which for
// a 2D grid is also the active one.
std::string grid2DDataSet(const char* name, const char* timeCard, int factor) {
  std::string text = "BEGSCL\nND 9\nNC 4\nNAME \"" + std::string(name) + "\"\n" + timeCard + "TS 0 5\n";
  for (int id = 1; id <= 9; ++id) text += std::to_string(factor * id) + "\n";
  return text + "ENDDS\n";
}

TEST(DatasetFileGridElevations, TheMappedDatasetGivesThe2DGridsNodeElevations) {
  const struct {
    const char* name;
    std::string datasets;
    int factor;  // of the dataset the nodes stand at
  } cases[] = {
      {"mapped", grid2DDataSet("top", "MAPTS 5\n", 10), 10},
      {"active", grid2DDataSet("top", "ACTTS 5\n", 10), 10},
      {"no card: the first read becomes active", grid2DDataSet("top", "", 10), 10},
      {"the mapped one of two", grid2DDataSet("top", "", 10) + grid2DDataSet("base", "MAPTS 5\n", 3), 3},
      {"the mapped one first", grid2DDataSet("top", "MAPTS 5\n", 10) + grid2DDataSet("base", "", 3), 10},
  };
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zelt-grid2d-" + std::to_string(::getpid()) + ".dat")).string();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingUserInterface ui;
    ptResetTree();
    fnResetDataSetOwners();
    geInstallGridDataSetOwners();
    fnSetDataSetFileFollowUp(daFollowDatasetsRead);
    gridcreaterec p;
    p.is2D = 1;
    p.numCellsX = p.numCellsY = 2;
    p.lengthX = p.lengthY = 20.0;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
    gridrec& g = ge2DGrid();
    g.gridType = kMeshCentred;
    for (gridnoderec* node : g.nodes) node->setZ(100.0);
    std::ofstream(path) << "DATASET\nOBJTYPE \"grid2d\"\n" << c.datasets;
    EXPECT_TRUE(daReadDatasetFile(path, nullptr));
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    for (const gridnoderec* node : g.nodes) EXPECT_EQ(node->z(), c.factor * node->id()) << "node " << node->id();
    fnSetDataSetFileFollowUp(nullptr);
    daDelete2DGridData();
    fnResetDataSetOwners();
    ptResetTree();
  }
  std::filesystem::remove(path);
}

}  // namespace
