// A WASH123D solution read back: the ".dss" lists the result files, which become datasets in the
// solution folders of the 3D and 2D meshes, the total head made from the pressure head and the node
// elevations, the reference date of the super file, a second read in place of the first, and the
// warning for a missing ".dss".
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "WashMeshes.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetNode.h"
#include "data/DataSetOwner.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tools/SolutionFolder.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/record/MeshDataSetOwners.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/WashSolution.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/dialogs/FileNames.h"
#include "support/RecordingFileNameAsker.h"

namespace {

namespace fs = std::filesystem;

// Module numbers under whose tree roots folders() looks for solution folders.
constexpr int kModule3D = 6, kModule2D = 3, kModule1D = 11;

// Writes small super files and result files into a folder of its own, reads them with
// wsReadSolution, and checks the datasets and tree folders that come out. SetUp gives both meshes
// nodes and elevation datasets before any solution is read, because the total head is the pressure
// head plus the node elevation. Each test writes the "site.dss" it needs, or none, and may replace
// the shared "site.wss".
class WashSolutionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder);
    meInstallMeshDataSetOwners();
    // The solution reader gets its dataset files through this installed function. TearDown takes
    // it out again so that it does not carry over into other tests.
    wsSetDatasetFileReader([](const std::string& path, ETreeItem* item) { return daReadDatasetFile(path, item); });
    ASSERT_TRUE(wsNewSimulation(base));
    // Node 1 at z 10.
    makeWashMesh(me3DMesh(), {{0, 0, 10}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, {0, 1, 2, 3}}});
    // The elevation dataset takes its values from the nodes as they are now; moving a node later
    // does not change it until it is built again.
    noBuildNodeElevationFunction(&me3DMesh());
    makeWashFan2DMesh();
    noBuildNodeElevationFunction(&me2DMesh());
    write("site.wss", "WASHSUP\nGLOB \"site.glb\"\nREFTIME 38000.5\nUSEDATE 0\nEND\n");
    // The value count must fit the mesh: four for the tetrahedron's nodes here, five for the fan
    // mesh in the depth file below. The steps are at times 0 and 2.
    write("site_3.phd", "DATASET\nOBJTYPE \"mesh3d\"\nBEGSCL\nND 4\nNC 1\nNAME \"pressure head\"\n"
                        "TS 0 0.0\n1.5\n1.5\n1.5\n1.5\nTS 0 2.0\n2.5\n2.5\n2.5\n2.5\nENDDS\n");
    write("site_2.wd", "DATASET\nOBJTYPE \"mesh2d\"\nBEGSCL\nND 5\nNC 4\nNAME \"depth\"\n"
                       "TS 0 0.0\n0.1\n0.2\n0.3\n0.4\n0.5\nTS 0 1.0\n1\n1\n1\n1\n1\nENDDS\n");
  }
  void TearDown() override {
    wsSetDatasetFileReader(nullptr);
    fnResetDataSetOwners();
    wsSimulation.reset();
    me2DMesh().Reset();
    me3DMesh().Reset();
    ptResetTree();
    daResetProjectState();
    fs::remove_all(folder);
  }
  // Writing replaces any file of that name, which lets a test put its own version over one from
  // SetUp. Binary mode keeps the line ends as given on every platform.
  void write(const std::string& name, const std::string& text) const {
    std::ofstream((folder / name).string(), std::ios::binary) << text;
  }
  // Counts the direct children of the module's root that have a solution record and the solution's
  // name; folders nested deeper are not seen.
  static int folders(int module) {
    int n = 0;
    for (ETreeItem* c = ptGetFirstChildItem(ptGetModuleRoot(module)); c; c = ptGetNextSiblingItem(c))
      if (fnGetSolutionRecord(c) && c->GetName() == "site (WASH123D)") ++n;
    return n;
  }

  const fs::path folder = fs::temp_directory_path() / ("zelt-wash-sol-" + std::to_string(::getpid()));
  const std::string base = (folder / "site").string();
  RecordingUserInterface ui;
};

// The solution is read twice to show that the second read replaces the folders of the first: the
// counts stay at 1 instead of growing to 2. The dataset checks after the loop therefore look at
// the second read's result.
TEST_F(WashSolutionTest, ResultFilesBecomeFoldersWithTheTotalHeadActive) {
  // No "site_3.mc" is ever written, so an attempt to read the entry after END would be expected to
  // show up in the checks below.
  write("site.dss", "DATA \"site_3.phd\"\nDATA \"site_2.wd\"\nEND\nDATA \"site_3.mc\"\n");
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(wsReadSolution(*wsSimulation, base + ".wss")) << pass;
    EXPECT_EQ(folders(kModule3D), 1) << pass;
    EXPECT_EQ(folders(kModule2D), 1) << pass;
    EXPECT_EQ(folders(kModule1D), 0) << "an empty folder goes";
  }
  // The streamed text is evaluated when the check fails, and then there is at least one message,
  // so front() is not called on an empty list.
  EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().front() << " (DATA after END is ignored)";
  functionrec* total = me3DMesh().nodes.scalarDataSets.GetActive(false);
  ASSERT_TRUE(total);
  EXPECT_EQ(total->GetName(), "total_head");
  EXPECT_EQ(total->dataCode, 18);
  // The super file does hold a REFTIME, but it must be ignored while USEDATE is 0.
  EXPECT_EQ(total->GetRefTime(), DATASET_NONE) << "USEDATE 0";
  std::vector<float> values;
  std::vector<unsigned char> active;
  ASSERT_TRUE(total->GetScalarValues(0, values, active));
  ASSERT_EQ(values.size(), 4u);
  // Node 1 has elevation 10 and pressure head 1.5, giving 11.5; node 2 has elevation 0 and keeps
  // 1.5.
  EXPECT_FLOAT_EQ(values[0], 11.5f);
  EXPECT_FLOAT_EQ(values[1], 1.5f);
  // The total head takes over the time steps of the pressure head, at 0 and 2.
  ASSERT_EQ(total->GetNumTimesteps(), 2);
  EXPECT_EQ(total->GetTime(1), 2.0);
  const functionrec* pressure = fnFindDataSetByName(&me3DMesh().nodes.scalarDataSets, "pressure head");
  ASSERT_TRUE(pressure);
  EXPECT_EQ(pressure->dataCode, 20);
  // The total head is a node of the solution folder, beside the pressure head it was made from.
  ASSERT_TRUE(total->GetTreeItem());
  ASSERT_TRUE(pressure->GetTreeItem());
  EXPECT_EQ(total->GetTreeItem()->GetParentItem(), pressure->GetTreeItem()->GetParentItem());
  functionrec* depth = me2DMesh().nodes.scalarDataSets.GetActive(false);
  ASSERT_TRUE(depth);
  EXPECT_EQ(depth->GetName(), "depth");
  EXPECT_EQ(depth->dataCode, 21);
}

// The REFTIME is the same as in the shared super file and USEDATE alone differs, so the changed
// reference time comes from that switch.
TEST_F(WashSolutionTest, TheDateOfTheSuperFileWhenItSaysToUseDates) {
  write("site.wss", "WASHSUP\nREFTIME 38000.5\nUSEDATE 1\nEND\n");
  write("site.dss", "DATA \"site_3.phd\"\n");
  ASSERT_TRUE(wsReadSolution(*wsSimulation, base + ".wss"));
  EXPECT_EQ(fnFindDataSetByName(&me3DMesh().nodes.scalarDataSets, "pressure head")->GetRefTime(), 38000.5);
}

// Elevations fewer than the mesh's nodes must stop the total head, not be read past their end.
TEST_F(WashSolutionTest, ElevationsShorterThanTheMeshMakeNoTotalHead) {
  // Five values match the raised node count, so the file itself fits the mesh and the four
  // elevations from SetUp are what falls short.
  write("short_3.phd", "DATASET\nOBJTYPE \"mesh3d\"\nBEGSCL\nND 5\nNC 1\nNAME \"p\"\nTS 0 0.0\n1\n1\n1\n1\n1\nENDDS\n");
  // The count alone is raised; no fifth node is added. It is set back at the end so that clearing
  // the mesh finds the count matching its nodes.
  me3DMesh().nodes.numNodes = 5;
  EWsSolutionFolders none;
  EXPECT_FALSE(wsiReadSolutionFiles({(folder / "short_3.phd").string()}, none, DATASET_NONE));
  EXPECT_FALSE(fnFindDataSetByName(&me3DMesh().nodes.scalarDataSets, "total_head"));
  me3DMesh().nodes.numNodes = 4;
}

// Elevations built again under a new name (as a coordinate conversion does) are the mesh's own;
// the old "default" dataset beside them holds the elevations from before.
TEST_F(WashSolutionTest, TheTotalHeadUsesTheElevationsTheMeshNowHas) {
  // The moved node gives 20 + 1.5 = 21.5. Had the older elevation dataset been used, the result
  // would be 11.5.
  me3DMesh().nodes.first->z = 20.0;
  noBuildNodeElevationFunction(&me3DMesh(), "converted z");
  write("site.dss", "DATA \"site_3.phd\"\n");
  ASSERT_TRUE(wsReadSolution(*wsSimulation, base + ".wss"));
  functionrec* total = fnFindDataSetByName(&me3DMesh().nodes.scalarDataSets, "total_head");
  ASSERT_TRUE(total);
  std::vector<float> values;
  std::vector<unsigned char> active;
  ASSERT_TRUE(total->GetScalarValues(0, values, active));
  ASSERT_EQ(values.size(), 4u);
  EXPECT_FLOAT_EQ(values[0], 21.5f);
}

// SetUp leaves out "site.dss", so the read stops with the warning before any solution folder is
// made.
TEST_F(WashSolutionTest, WithoutTheSolutionSuperFileNothingIsRead) {
  EXPECT_FALSE(wsReadSolution(*wsSimulation, base + ".wss"));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"WASH123D solution super file (*.dss) cannot be located. "
                                                        "Solution will not be imported."});
  EXPECT_EQ(folders(kModule3D), 0);
}

// The card names the ".dss" file although the read was started from the ".wss" path, so the
// extension is replaced along the way.
TEST_F(WashSolutionTest, TheSuperFileNamesEachSolution) {
  write("site.dss", "DATA \"site_3.phd\"\n");
  ASSERT_TRUE(wsReadSolution(*wsSimulation, base + ".wss"));
  std::FILE* file = std::tmpfile();
  wsWriteSolutionCards(file);
  // The stream has to go back to its start between the writing and the reading.
  std::rewind(file);
  char line[512] = {};
  ASSERT_TRUE(std::fgets(line, sizeof line, file));
  std::fclose(file);
  EXPECT_EQ(std::string(line), "WSOL \"" + base + ".dss\"\n");
}

}  // namespace

// Read Solution... offers the WASH123D super files first and starts at the simulation's own one.
TEST_F(WashSolutionTest, ReadSolutionAsksForTheWashSuperFile) {
  write("site.dss", "DATA \"site_3.phd\"\n");
  // The cancelled case must run first: both cases share one tree, and after a confirmed read the
  // folder count could no longer be 0.
  const struct {
    bool confirm;
    bool read;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    // Clears the modified flags, so the PM_DATA check below reflects this pass alone.
    daResetProjectState();
    RecordingFileNameAsker chooser(c.confirm);
    setFileNameAsker(&chooser);
    const bool read = wsReadSolutionCommand();
    // The asker is a local of the loop body, so its pointer is withdrawn before the object goes
    // out of scope.
    setFileNameAsker(nullptr);
    EXPECT_EQ(read, c.read) << c.confirm;
    EXPECT_EQ(chooser.asked.filter, "WASH123D Super File (*.wss)|*.wss|All Files (*.*)|*.*|");
    EXPECT_EQ(chooser.asked.filterIndex, 0);
    EXPECT_EQ(chooser.asked.defaultExtension, "*.wss");
    EXPECT_EQ(chooser.asked.path + chooser.asked.initialName, base + ".wss");
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, c.confirm) << "only a chosen file marks the project";
    EXPECT_EQ(folders(kModule3D), c.read ? 1 : 0) << c.confirm;
  }
}
