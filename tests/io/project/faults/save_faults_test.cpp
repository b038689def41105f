// A save that meets a fault of the disk never touches the previous project: a project with an object
// of every kind the project file holds is saved while the file layer fails at every Nth operation
// (once, from then on, or as a full disk), or while the saving process is killed. After each the
// previous project is byte for byte as it was and opens with the same content, every failed save
// said so, and no file of the save is left behind once the folder's project is opened again.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "app/borehole/BoreholeProjectData.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/Palettes.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/items/ScatterTreeItem.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/items/TinTreeItem.h"
#include "io/project/grids/GridGroups.h"
#include "io/project/groups/MeshGroups.h"
#include "io/project/groups/OneDMeshGroup.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "io/project/groups/ScatterGroups.h"
#include "support/Flat2DGrid.h"
#include "support/InjectedFaults.h"
#include "support/ProjectRoundTrip.h"
#include "support/SmallTins.h"
#include "support/SquareMesh.h"

namespace {

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void listItems(const ETreeItem* item, std::vector<std::string>& names) {
  for (ETreeItem* c = ptGetFirstChildItem(item); c; c = ptGetNextSiblingItem(c)) {
    names.push_back(std::to_string(c->GetKind()) + " " + c->GetName());
    listItems(c, names);
  }
}

class SaveFaultsTest : public ProjectRoundTripTest {
 protected:
  SaveFaultsTest() : ProjectRoundTripTest("save-faults") {}
  void dropObjects() override {
    tnResetTinModule();
    daDelete2DMeshData();
    daDelete3DMeshData();
    daDelete2DGridData();
    daDelete3DGridData(0);
    scResetScatterModule();
    meSet1DMesh(nullptr);
    bhDeleteAllBoreholes();
    paDeleteAllPalettes();
  }
  void installObjects() override {
    tnInstallTinTreeItems();
    scInstallScatterTreeItems();
    bhInstallBoreholeTreeItems();
    daInstallProjectGroups();
    daInstallMeshProjectGroups();
    daInstallGridProjectGroups();
    daInstallScatterProjectGroups();
    daInstall1DMeshProjectGroup();
    bhInstallBoreholeProjectData();
  }

  // TINs with datasets, the 2D mesh, both grids, 2D and 3D scatter sets, the 1D mesh, boreholes, a
  // palette, the materials, the explorer and the settings.
  static void buildEveryKind() {
    for (const char* name : {"ground", "clay"}) {
      tinrec* tin = makeSmallTin(name, {{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}}, {{1, 2, 3}, {1, 3, 4}});
      vrBuildVertexElevationFunction(tin->vertices, tin->treeItem);
    }
    makeSquare2DMesh(0, 10);
    me2DMesh().GetTreeItem();
    ASSERT_TRUE(buildFlat2DGrid(20, 10, 200, 50));
    gridcreaterec cube;
    cube.numCellsX = 3, cube.numCellsY = 4, cube.numCellsZ = 2, cube.lengthX = 30, cube.lengthY = 8,
    cube.lengthZ = 6;
    ASSERT_TRUE(fdiBuild3DGrid(cube, 1, nullptr, nullptr, nullptr, false));
    scatterrec* wells = scCreateScatterSet(scGet2DScatterList(), true);
    scSetScatterSetName(wells, "wells");
    for (int i = 0; i < 50; ++i) {
      vertexrec* v = nullptr;
      vrAddVertex(wells->points, v, true);
      v->x = i, v->y = 2.0 * i, v->z = 0.5 * i;
    }
    scSetScatterSetName(scCreate3DScatterSet(scGet3DScatterList(), true), "deep");
    auto river = std::make_unique<E1DMeshWASH>();
    for (int i = 0; i < 4; ++i) river->AddPoint(10.0 * i, 1, 2 + i);
    for (int i = 0; i < 3; ++i) river->AddSegment(i, i + 1);
    river->elementMaterials = {3, 3, 5};
    meSet1DMesh(std::move(river));
    for (int k = 0; k < 3; ++k) {
      boreholerec* hole = nullptr;
      bhNewBorehole(bhGetBoreholeList(), hole, true, nullptr, nullptr, false);
      hole->SetName("hole " + std::to_string(k), false);
      for (int id = 1; id <= 3; ++id) bhAddContact(hole, 5.0 * k, 0, 10.0 - 3 * id, id, id, 0);
      bhSetEndPoints(hole);
    }
    auto sunset = std::make_unique<paletterec>();
    sunset->name = "Sunset";
    sunset->colors = {drColor{}, drColor{}};
    sunset->values = {0.0, 1.0};
    paAddPalette(std::move(sunset));
  }
  // What the reader brings back: every explorer node and the sizes of the objects.
  static std::vector<std::string> content() {
    std::vector<std::string> names;
    for (int slot = 0; slot < TREE_ROOT_SLOTS; ++slot)
      if (const ETreeItem* root = ptGetRootItem(slot)) listItems(root, names);
    names.push_back("tins " + std::to_string(tnGetTinCount()));
    names.push_back("2D mesh nodes " + std::to_string(me2DMesh().nodes.numNodes));
    names.push_back("2D scatter sets " + std::to_string(scGet2DScatterList().count));
    names.push_back("boreholes " + std::to_string(bhCountBoreholes(bhGetBoreholeList())));
    names.push_back("grid cells " + std::to_string(ge2DGrid().NumCells()) + " " + std::to_string(ge3DGrid().NumCells()));
    names.push_back("palettes " + std::to_string(paGetPaletteCount()));
    names.push_back("1D mesh points " + std::to_string(ptGet1DMesh() ? ptGet1DMesh()->points.size() : 0));
    return names;
  }
  std::vector<std::string> filesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Saves the project as the previous one, reads it back and builds the new state to save over it.
  void SetUp() override {
    ProjectRoundTripTest::SetUp();
    buildEveryKind();
    ASSERT_TRUE(save(project));
    previous = contents(project);
    ASSERT_TRUE(read(project));
    before = content();
    ASSERT_EQ(before.size(), 16u);
    ASSERT_TRUE(ui.messages.empty());
    addObject();
  }
  // The change the save is to store.
  static void addObject() { makeSmallTin("added", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}}); }
  // The operations of one clean save of the project.
  long operationsOfASave() {
    InjectedFaults counting;
    const std::string other = path("count.h5");
    EXPECT_TRUE(save(other));
    std::filesystem::remove(other);
    return InjectedFaults::operations();
  }
  void expectPreviousProjectKept(const std::string& context) {
    EXPECT_EQ(contents(project), previous) << context;
    EXPECT_TRUE(read(project)) << context;
    EXPECT_EQ(content(), before) << context;
    addObject();
  }

  const std::string project = path("model.h5");
  std::string previous;
  std::vector<std::string> before;
};

TEST_F(SaveFaultsTest, EveryFaultFailsTheSaveAndKeepsThePreviousProject) {
  const long total = operationsOfASave();
  ASSERT_GT(total, 10);
  const long stride = std::max(1L, total / 25);
  const struct {
    const char* what;
    bool fromThenOn;
    int error;
    const char* reason;
  } modes[] = {
      {"one write error", false, EIO, "a write to the disk failed (Input/output error)"},
      {"every operation failing", true, EIO, "a write to the disk failed (Input/output error)"},
      {"disk full", true, ENOSPC, "the disk is full"},
  };
  for (const auto& mode : modes) {
    for (long n = 0; n < total; n += stride) {
      const std::string context = std::string(mode.what) + " at operation " + std::to_string(n);
      ui.messages.clear();
      bool saved;
      {
        InjectedFaults fault({n, mode.fromThenOn, mode.error, false});
        saved = save(project);
      }
      EXPECT_FALSE(saved) << context;
      EXPECT_EQ(filesInFolder(), std::vector<std::string>{"model.h5"}) << context;
      ASSERT_FALSE(ui.messages.empty()) << context;
      EXPECT_EQ(ui.messages.back().text, "The project was not saved to " + project + ": " + mode.reason + ".")
          << context;
      expectPreviousProjectKept(context);
    }
  }
  // The library is still sound: a save without faults writes the new project whole.
  ASSERT_TRUE(save(project));
  ASSERT_TRUE(read(project));
  EXPECT_EQ(tnGetTinCount(), 3);
}

TEST_F(SaveFaultsTest, ASaveKilledMidwayLeavesThePreviousProjectAndOpeningTheFolderRemovesItsFile) {
  const long total = operationsOfASave();
  for (long n : {0L, total / 4, total / 2, total - 2, total - 1}) {
    const std::string context = "killed at operation " + std::to_string(n) + " of " + std::to_string(total);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      InjectedFaults kill({n, false, 0, true});
      save(project);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << context;
    EXPECT_EQ(contents(project), previous) << context;
    EXPECT_EQ(filesInFolder().size(), 2u) << context;  // the project and the killed save's file

    clearProject();
    ASSERT_TRUE(daOpenFile(project, true)) << context;
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"model.h5"}) << context;
    EXPECT_EQ(content(), before) << context;
    addObject();
  }
}

}  // namespace
