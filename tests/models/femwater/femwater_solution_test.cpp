// Reading a FEMWATER solution back: the files of the super file's base name become datasets of the
// 3D mesh in a solution folder of their own (a second read adds another), the pressure head brings a
// "total_head" computed from the node elevations when first needed, the super file's reference time
// in use stamps the datasets, and the velocity is read whole.
#include "models/femwater/FemwaterSolution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FemwaterFixture.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "data/RefTime.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshDataSetOwners.h"
#include "models/femwater/FemwaterSimulation.h"
#include "wingui/dialogs/FileNames.h"
#include "support/RecordingFileNameAsker.h"

namespace {

// An ASCII scalar dataset of the tetrahedron's 4 nodes and 1 element, one step per row of values.
std::string femwaterSolutionScalarFile(const std::string& name, const std::vector<std::vector<double>>& steps) {
  std::string text = "DATASET\nOBJTYPE \"mesh3d\"\nBEGSCL\nND 4\nNC 1\nNAME \"" + name + "\"\n";
  for (std::size_t s = 0; s < steps.size(); ++s) {
    text += "TS 0 " + std::to_string(s + 1.0) + "\n";
    for (double v : steps[s]) text += std::to_string(v) + "\n";
  }
  return text + "ENDDS\n";
}

std::string vectorFile() {
  std::string text = "DATASET\nOBJTYPE \"mesh3d\"\nBEGVEC\nVECTYPE 0\nND 4\nNC 1\nNAME \"velocity\"\n";
  for (int s = 1; s <= 2; ++s) {
    text += "TS 0 " + std::to_string(s) + ".0\n";
    for (int i = 0; i < 4; ++i) text += "1.0 0.0 0.0\n";
  }
  return text + "ENDDS\n";
}

class FemwaterSolutionTest : public FemwaterFixture {
 protected:
  void SetUp() override {
    FemwaterFixture::SetUp();
    ptResetTree();
    meInstallMeshDataSetOwners();
    // Elevations 10 and 20.
    std::vector<noderec*> n = mesh.nodes({{0, 0, 10}, {10, 0, 20}, {0, 10, 10}, {0, 0, 20}});
    mesh.element(n, 1);
    mesh->UpdateIds();
    noBuildNodeElevationFunction(&*mesh);
    mdGet3DMeshDispOpts().contours.SetOn(0);
  }
  void TearDown() override {
    FemwaterFixture::TearDown();
    ptResetTree();
  }
  std::string file(const std::string& name, const std::string& text) const {
    std::ofstream(folder / name, std::ios::binary) << text;
    return (folder / name).string();
  }
  void read(const std::string& superFile = "run.fws") {
    fwsolutionfiles files;
    fwFindSolutionFiles((folder / superFile).string(), files);
    fwReadFWSolutionFiles(files, mesh->GetTreeItem());
  }
  static std::vector<ETreeItem*> folders() {
    std::vector<ETreeItem*> found;
    if (ETreeItem* root = ptGetModuleRoot(MK_MESH3D)) ptFindItemsOfKind(root, TI_SOLUTION, found);
    return found;
  }
  static std::vector<functionrec*> datasets(const ETreeItem* folder) {
    std::vector<functionrec*> found;
    for (ETreeItem* c = ptGetFirstChildItem(folder); c; c = ptGetNextSiblingItem(c))
      if (const auto* item = dynamic_cast<const ETreeItemFunc*>(c)) found.push_back(item->GetDataSet());
    return found;
  }
  static std::vector<float> values(functionrec* dataset, int step) {
    std::vector<float> v;
    std::vector<unsigned char> active;
    dataset->GetScalarValues(step, v, active);
    return v;
  }

  GlobalMesh mesh{me3DMesh()};
};

TEST_F(FemwaterSolutionTest, ATransportOnlyRunGivesItsConcentrationAlone) {
  file("tran.con", femwaterSolutionScalarFile("conc", {{1, 2, 3, 4}}));
  read("tran.fws");
  const std::vector<ETreeItem*> found = folders();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->GetName(), "tran (FEMWATER)");
  const std::vector<functionrec*> sets = datasets(found[0]);
  ASSERT_EQ(sets.size(), 1u) << "no total head, no printed output";
  EXPECT_EQ(sets[0]->GetName(), "conc");
  EXPECT_EQ(sets[0]->dataCode, FW_KIND_CONCENTRATION);
  EXPECT_EQ(sets[0]->loadMode, LOAD_SOLUTION_BACKED) << "the values wait until needed";
  EXPECT_EQ(values(sets[0], 0), (std::vector<float>{1, 2, 3, 4}));
  EXPECT_EQ(fwRecord().concentrationFileName, "tran.con");
  EXPECT_EQ(fwRecord().pressureHeadFileName, femwaterrec{}.pressureHeadFileName) << "no pressure head was read";
}

TEST_F(FemwaterSolutionTest, TheTotalHeadIsTheElevationPlusThePressureHeadOfEachStep) {
  file("run.phd", femwaterSolutionScalarFile("pressure head", {{-2.5, -2.5, -2.5, -2.5}, {1, 2, 3, 4}, {-2.5, 0, -2.5, 0}}));
  file("run.out", "printed output\n");
  read();
  const std::vector<ETreeItem*> found = folders();
  ASSERT_EQ(found.size(), 1u);
  const std::vector<functionrec*> sets = datasets(found[0]);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0]->dataCode, FW_KIND_PRESSURE_HEAD);
  EXPECT_TRUE(sets[0]->IsActive());
  EXPECT_TRUE(mdGet3DMeshDispOpts().contours.IsOn());
  functionrec* total = sets[1];
  EXPECT_EQ(total->GetName(), "total_head");
  EXPECT_EQ(total->dataCode, FW_KIND_TOTAL_HEAD);
  ASSERT_EQ(total->GetNumTimesteps(), 3);
  EXPECT_EQ(total->loadMode, LOAD_FILE_BACKED);
  EXPECT_EQ(values(total, 0), (std::vector<float>{7.5f, 17.5f, 7.5f, 17.5f}));
  EXPECT_EQ(values(total, 1), (std::vector<float>{11, 22, 13, 24}));
  EXPECT_DOUBLE_EQ(total->GetTimestepMin(0), 7.5);
  EXPECT_DOUBLE_EQ(total->GetTimestepMax(0), 17.5);
  EXPECT_DOUBLE_EQ(total->GetTimestepMin(2), 7.5);
  EXPECT_DOUBLE_EQ(total->GetTimestepMax(2), 20.0);
  EXPECT_DOUBLE_EQ(total->GetTime(1), 2.0);
  EXPECT_DOUBLE_EQ(total->maximum, 24.0);
  EXPECT_NE(total->GetFilePath(), (folder / "run.phd").string()) << "its own binary file";
  // The printed output hangs beside the datasets.
  int texts = 0;
  for (ETreeItem* c = ptGetFirstChildItem(found[0]); c; c = ptGetNextSiblingItem(c)) texts += c->GetKind() == 13;
  EXPECT_EQ(texts, 1);
}

TEST_F(FemwaterSolutionTest, NoTotalHeadWhenTheElevationsAndThePressureHeadDiffer) {
  std::vector<std::vector<float>> steps{{-2.5f, -2.5f, -2.5f}};
  functionrec* pressure = fnNewFunctionToScalarListFromVectors(&mesh->nodes.scalarDataSets, 6, "short", DATASET_NONE,
                                                               steps, {-2.5f}, {-2.5f}, {0.0}, {}, nullptr, nullptr);
  ASSERT_TRUE(pressure);
  EXPECT_EQ(fwCreateTotalHeadDataSet(pressure, nullptr), nullptr);
  EXPECT_EQ(ui.takeMessageTexts(),
            std::vector<std::string>{
                "The total head was not computed: the node elevations have 4 values and the pressure head 3."});
}

TEST_F(FemwaterSolutionTest, TheReferenceTimeInUseStampsTheDatasets) {
  file("run.phd", femwaterSolutionScalarFile("pressure head", {{0, 0, 0, 0}}));
  const double date = fnDateFromRefTime(reftimerec{2000, 1, 1, 0, 0, 0.0, true}).days;
  for (const char* used : {"1", "0"}) {
    file("run.fws", std::string("FEMSUP\nREFTIME  s ") + used + " 2000 1 1 0 0 0\n");
    read();
    for (functionrec* dataset : datasets(folders().back()))
      EXPECT_EQ(dataset->GetRefTime(), *used == '1' ? date : DATASET_NONE) << used << " " << dataset->GetName();
  }
  EXPECT_EQ(folders().size(), 2u) << "each read adds a folder";
}

TEST_F(FemwaterSolutionTest, TheVelocityIsReadWholeAndMadeActive) {
  file("run.vel", vectorFile());
  read();
  ASSERT_EQ(folders().size(), 1u);
  functionrec* velocity = mesh->nodes.vectorDataSets.head();
  ASSERT_TRUE(velocity);
  EXPECT_EQ(velocity->dataCode, FW_KIND_VELOCITY);
  EXPECT_EQ(velocity->GetNumTimesteps(), 2);
  EXPECT_TRUE(velocity->IsActive());
  EXPECT_EQ(fwRecord().velocityFileName, "run.vel");
}

// A binary pressure head of two steps, cut short at every length and with every byte of its header
// spoilt in turn: reading it and asking every dataset for its values never crashes.
TEST_F(FemwaterSolutionTest, MutatedSolutionFilesAreReadWithoutHarm) {
  const std::string path = (folder / "good.phd").string();
  {
    FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, OBJECT_MESH3D, path, 4);
    ASSERT_TRUE(file);
    fnWriteBinaryScalarHeader(4, 1, 0, "pressure head", DATASET_NONE, Guid{}, file.get(), Guid{});
    const std::vector<float> values{-2.5f, -2.5f, -2.5f, -2.5f};
    const std::vector<unsigned char> active{1};
    for (double time : {1.0, 2.0}) fnWriteBinaryScalarTimestep(4, 1, active, values, time, file.get());
    fnWriteBinaryDatasetEnd(file.get());
  }
  const std::string good = text(path);
  std::vector<std::string> mutations;
  for (std::size_t length = 0; length < good.size(); length += 3) mutations.push_back(good.substr(0, length));
  for (std::size_t at = 0; at < std::min<std::size_t>(good.size(), 120); ++at) {
    std::string spoilt = good;
    spoilt[at] = static_cast<char>(spoilt[at] ^ 0x5a);
    mutations.push_back(spoilt);
  }
  for (const std::string& mutation : mutations) {
    file("run.phd", mutation);
    read();
    for (functionrec* dataset = mesh->nodes.scalarDataSets.head(); dataset; dataset = dataset->next.get())
      for (int step = 0; step < std::min(dataset->GetNumTimesteps(), 3); ++step) values(dataset, step);
    ui.takeMessageTexts();
    for (ETreeItem* folder : folders()) ptDeleteItemAndObject(folder, false);
  }
  file("run.phd", good);
  read();
  functionrec* total = datasets(folders().back()).back();
  ASSERT_EQ(total->GetName(), "total_head");
  EXPECT_EQ(values(total, 1), (std::vector<float>{7.5f, 17.5f, 7.5f, 17.5f})) << "the good file still reads";
}

TEST_F(FemwaterSolutionTest, NothingWithoutASolutionFile) {
  read();
  EXPECT_TRUE(folders().empty());
}

}  // namespace

// Read Solution... offers the FEMWATER super files first and starts at the simulation's own one.
TEST_F(FemwaterSolutionTest, ReadSolutionAsksForTheFemwaterSuperFile) {
  RecordingFileNameAsker chooser;
  setFileNameAsker(&chooser);
  fwReadSolutionCommand();
  setFileNameAsker(nullptr);
  EXPECT_EQ(chooser.asked.filter, "FEMWATER Super File (*.fws)|*.fws|All files (*.*)|*.*|");
  EXPECT_EQ(chooser.asked.filterIndex, 0);
  EXPECT_EQ(chooser.asked.defaultExtension, "*.fws");
  EXPECT_EQ(chooser.asked.path + chooser.asked.initialName, fwGetModelFolder() + fwGetSuperFileName());
  EXPECT_TRUE(folders().empty()) << "cancelled";
}
