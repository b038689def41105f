// The FEMWATER, ART3D and WASH123D files a project save writes for its simulators, in a folder and
// under names with blanks: no file names the save's staging folder or the project folder's full
// path, every name with a blank stands quoted, each super file names the files of its simulation
// type alone, and the reopened project has the three simulations as they were saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "data/NodeList.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/MeshFixture.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/edit/NodeDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/project/grids/GridGroups.h"
#include "io/project/groups/MeshGroups.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "models/art3d/Art3dNewSimulation.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/Art3dTemplates.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/wash123d/WashSimulation.h"
#include "plots/series/XYSeries.h"
#include "support/FolderSnapshots.h"
#include "support/ProjectRoundTrip.h"

namespace {

namespace fs = std::filesystem;

// One hexahedron, a unit cube, in the 3D mesh: FEMWATER's and WASH123D's mesh.
void modelFileTextsCube() {
  meshrec& mesh = me3DMesh();
  elementrec* e = nullptr;
  elNewElement(&mesh.elements, &e, 1, 8, -1);
  int k = 0;
  for (const Point3d& p : unitCubeCorners(0)) {
    noderec* n = noNewNode(&mesh.nodes, true, false);
    n->x = p.x, n->y = p.y, n->z = p.z;
    e->nodes[k++] = n;
  }
  noAddElementToNodes(e);
  elComputeCentroid(e);
  mesh.UpdateIds();
}

// The lines of the text files (HDF5 files hold NUL bytes and are left out) that hold the name
// outside a quoted field.
std::vector<std::string> unquotedUses(const Snapshot& files, const std::string& name) {
  static const std::regex quotedField("\"[^\"]*\"");
  std::vector<std::string> uses;
  for (const auto& [file, bytes] : files) {
    if (bytes.find('\0') != std::string::npos) continue;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);)
      if (std::regex_replace(line, quotedField, "").find(name) != std::string::npos) uses.push_back(file + ": " + line);
  }
  return uses;
}

// The text of the one file of the snapshot with the extension.
std::string fileWithExtension(const Snapshot& files, const std::string& extension) {
  for (const auto& [file, bytes] : files)
    if (fs::path(file).extension() == extension) return bytes;
  ADD_FAILURE() << "no " << extension << " file";
  return {};
}

// The cards (first tokens of lines) of the file that the list holds.
std::vector<std::string> cardsAmong(const std::string& text, const std::vector<const char*>& cards) {
  std::vector<std::string> found;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::string first = line.substr(0, line.find_first_of(" \t"));
    for (const char* card : cards)
      if (first == card) found.push_back(card);
  }
  return found;
}

class ModelFileTextsTest : public ProjectRoundTripTest {
 protected:
  ModelFileTextsTest() : ProjectRoundTripTest("model-file-texts") {}
  void dropObjects() override {
    setProjectModifiedFlags(PM_ALL, 0);
    fwDeleteSimulation();
    fwRecord() = femwaterrec{};
    artResetSimulation();
    wsSimulation.reset();
    xyDeleteAllSeries();
    daDelete3DMeshData();
    daDelete3DGridData(0);
  }
  void installObjects() override {
    daInstallProjectGroups();
    daInstallMeshProjectGroups();
    daInstallGridProjectGroups();
    fwInstallFemwater();
    artInstallSimulation();
  }
  void TearDown() override {
    ProjectRoundTripTest::TearDown();
    daResetModelFileWriters();
    daSet3DMeshDeletionFollower({});
    // The grid's type outlives its deletion; the next test starts with the usual one.
    ge3DGrid().gridType = kCellCentred;
  }

  // The three simulations, FEMWATER and WASH123D on the mesh and ART3D on the grid, with names
  // holding blanks: an initial head file, a species, a well and a scatter data set.
  void build(int femwaterType, int art3dType, bool washFlow, bool washTransport) {
    modelFileTextsCube();
    ASSERT_TRUE(fwNewSimulation());
    femwaterrec& fw = fwRecord();
    fw.simulationType = femwaterType;
    fw.icHeadSource = 1;
    fw.icPressureHeadFile = (folder / "in put" / "initial head.phd").string();
    fw.flowPressureHeadFile = "flow head.phd";

    ge3DGrid().gridType = kMeshCentred;
    gridcreaterec grid;
    grid.numCellsX = 2, grid.numCellsY = 2, grid.numCellsZ = 1, grid.lengthX = 20, grid.lengthY = 20, grid.lengthZ = 5;
    ASSERT_TRUE(fdiBuild3DGrid(grid, 1, nullptr, nullptr, nullptr, false));
    ASSERT_TRUE(artNewSimulationFromTemplate(ART_ETHENES));
    artSimulation().runOpts->simType = art3dType;
    artSimulation().species.front().name = "New Species";

    ASSERT_TRUE(wsNewSimulation(""));
    wsSimulation->model3DFlow = washFlow;
    wsSimulation->model3DTransport = washTransport;
    wsSimulation->ic1DFlow.generateFromScatter = true;
    wsSimulation->ic1DFlow.scatterDatasetName = "initial depth";
    wsSimulation->bc3DFlow.Reset(kWs3DFlowKinds);
    EWs3DFlowBcEntry well;
    well.idList = {1, 2}, well.name = "south well", well.value = 1.0;
    wsSimulation->bc3DFlow.Append(WS3D_WELLS, well);
  }

  const fs::path projectFolder = folder / "my site";
  const fs::path project = projectFolder / "my model.kvj";
};

TEST_F(ModelFileTextsTest, TheFilesOfEachSimulationTypeReadBackWithQuotedNamesAndNoStagingFolder) {
  const std::vector<const char*> femwaterCards{"PSOL", "MSOL", "VSOL", "CSOL", "ICHD", "ICCN", "FLPH"};
  const std::vector<const char*> art3dCards{"STOCH", "MAXITER"};
  const std::vector<const char*> washCards{"BC3F", "BC3T", "SHD3", "SCN3"};
  const struct {
    const char* type;
    int femwaterType, art3dType;
    bool washFlow, washTransport;
    std::vector<std::string> femwater, art3d, wash;
  } cases[] = {
      {"flow", 0, 0, true, false, {"ICHD", "PSOL", "VSOL"}, {}, {"BC3F", "SHD3"}},
      {"transport", 1, 1, false, true, {"ICCN", "FLPH", "CSOL"}, {"MAXITER"}, {"BC3F", "BC3T", "SHD3", "SCN3"}},
      {"flow and transport", 2, 2, true, true, {"ICHD", "ICCN", "PSOL", "VSOL", "CSOL"}, {"STOCH"},
       {"BC3F", "BC3T", "SHD3", "SCN3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    clearProject();
    daResetProjectState();
    fs::remove_all(folder);
    fs::create_directories(projectFolder);
    fs::create_directories(folder / "in put");
    std::ofstream(folder / "in put" / "initial head.phd") << "DATASET\n";
    std::ofstream(folder / "in put" / "initial head.con") << "DATASET\n";
    daSetProjectPath(project.string());
    ASSERT_NO_FATAL_FAILURE(build(c.femwaterType, c.art3dType, c.washFlow, c.washTransport));
    fwRecord().icConcSource = 1;
    fwRecord().icConcentrationFile = (folder / "in put" / "initial head.con").string();
    ASSERT_TRUE(save(project.string())) << (ui.messages.empty() ? "" : ui.messages.back().text);

    const Snapshot files = snapshot(projectFolder);
    EXPECT_EQ(filesNamingAStagingFolder(files), std::vector<std::string>{});
    EXPECT_EQ(filesHolding(files, projectFolder.string()), std::vector<std::string>{}) << "named by its full path";
    for (const char* name : {"my model", "initial head", "flow head", "New Species", "south well", "initial depth"})
      EXPECT_EQ(unquotedUses(files, name), std::vector<std::string>{}) << name;
    EXPECT_EQ(cardsAmong(fileWithExtension(files, ".fws"), femwaterCards), c.femwater);
    EXPECT_EQ(cardsAmong(fileWithExtension(files, ".art"), art3dCards), c.art3d);
    EXPECT_EQ(cardsAmong(fileWithExtension(files, ".wss"), washCards), c.wash);

    clearProject();
    daResetProjectState();
    ASSERT_TRUE(daOpenFile(project.string(), true));
    ASSERT_TRUE(fwSimulationExists());
    EXPECT_EQ(fwRecord().simulationType, c.femwaterType);
    if (c.femwaterType != 1) {
      EXPECT_EQ(ouGetFileName(fwRecord().icPressureHeadFile), "initial head.phd");
    }
    ASSERT_TRUE(artSimulationExists());
    EXPECT_EQ(artSimulation().runOpts->simType, c.art3dType);
    EXPECT_EQ(artSimulation().species.front().name, "New Species");
    ASSERT_TRUE(wsSimulationExists());
    // The global file has one 3D mode for transport, with or without flow; it reads back with flow.
    EXPECT_EQ(wsSimulation->model3DFlow, c.washFlow || c.washTransport);
    EXPECT_EQ(wsSimulation->model3DTransport, c.washTransport);
    EXPECT_EQ(wsSimulation->ic1DFlow.scatterDatasetName, "initial depth");
  }
}

}  // namespace
