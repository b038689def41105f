// The explorer's nodes of each kind of object in the running program: a right click gives the kind's
// menu (the roots of the meshes and grids from the explorer's own table, the kinds it lacks from the
// program's pop-up menus), and the check boxes of the grid roots show and hide their grids.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "RunningProgramFixture.h"
#include "core/project/ProjectFileEntries.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/records/Solid.h"
#include "geom/xsect/records/XSection.h"
#include "support/Flat2DGrid.h"

namespace {

// `object` is called inside the test body, after the program has started, so the static table can
// be set up before there is a program. A null return stops the test at its ASSERT_NE.
struct MenuCase {
  const char* name;
  std::function<ETreeItem*()> object;  // makes the object; its explorer node
  std::vector<std::string> offered;    // among the menu's texts
};

EDataSetNodePool& nodes() {
  static EDataSetNodePool pool;
  return pool;
}

// The single inner list holds four values for the 2 x 2 grid. The node is made first and handed
// over together with the grid's tree item, then returned through dynamic_cast, which gives null if
// it is not an ETreeItem.
ETreeItem* gridDataSet() {
  if (!buildFlat2DGrid(2, 2, 20.0, 20.0)) return nullptr;
  EDataSetList::ScalarSteps steps;
  steps.name = "default";
  steps.values = {{1, 2, 3, 4}};
  EDataSetNode* node = nodes().Make(false);
  ge2DGrid().scalarData.NewScalarDataSet(MK_GRID2D, steps, ge2DGrid().treeItem, node);
  return dynamic_cast<ETreeItem*>(node);
}

// A mesh opened from a small file, as a user drops it on the window; its root node.
ETreeItem* openedMesh(const char* extension, const char* text, int moduleKind) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("zelt-explorer-mesh-" + std::to_string(QCoreApplication::applicationPid()) + extension);
  // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
  // file closed before daOpenFiles reads it. A named stream would need an explicit close here.
  std::ofstream(file) << text;
  std::vector<std::string> files{file.string()};
  daOpenFiles(files);
  // The file can go as soon as daOpenFiles returns: the mesh is expected to be in memory by then,
  // as the root is fetched next without a wait.
  std::filesystem::remove(file);
  return ptGetModuleRoot(moduleKind);
}

// Gives the root of the module whose grid was built, or null if the build fails. `box` serves the
// 3D case; the 2D call passes the same sizes as plain arguments.
ETreeItem* gridRoot(bool is2D) {
  gridcreaterec box;
  box.numCellsX = box.numCellsY = box.numCellsZ = 2;
  box.lengthX = box.lengthY = box.lengthZ = 20.0;
  const bool built = is2D ? buildFlat2DGrid(2, 2, 20.0, 20.0) : fdiBuild3DGrid(box, 1, nullptr, nullptr, nullptr, false);
  return built ? ptGetModuleRoot(is2D ? MK_GRID2D : MK_GRID3D) : nullptr;
}

const MenuCase kExplorerObjectsProgramCases[] = {
    {"2DGrid", [] { return gridRoot(true); }, {"Convert To", "Import Data Set...", "Transform..."}},
    {"3DGrid", [] { return gridRoot(false); }, {"Convert To", "New MODFLOW", "New Material Set", "Import Data Set..."}},
    {"2DMesh", [] { return openedMesh(".2dm", "MESH2D\nE3T 1 1 2 3 1\nND 1 0 0 0\nND 2 10 0 0\nND 3 0 10 0\n", MK_MESH2D); },
     {"Convert To", "Modify", "Import Data Set..."}},
    {"3DMesh",
     [] {
       return openedMesh(".3dm", "MESH3D\nE4T 1 1 2 3 4 1\nND 1 0 0 0\nND 2 30 0 0\nND 3 0 30 0\nND 4 20 20 10\n",
                         MK_MESH3D);
     },
     {"Convert To", "Modify", "Import Data Set..."}},
    {"ScatterSet", [] { return scCreateScatterSet(scGet2DScatterList(), true)->treeItem; },
     {"Duplicate...", "Interpolate To", "Convert To", "Properties..."}},
    {"GridDataSet", gridDataSet, {"Duplicate", "Rename", "View Values...", "Export..."}},
    {"Borehole", [] { return bhGetBoreholeList()->treeItem; }, {"Delete", "Duplicate", "Rename", "Transform..."}},
    {"Solid", [] { return soNewSolid(true, "", "", nullptr)->treeItem; }, {"Delete", "Rename", "Transform..."}},
    {"CrossSection", [] { return xsNewXSection(1, XSECT_MESH)->treeItem; }, {"Rename", "Delete"}},
};

// Serves both TEST_P and TEST_F. GetParam() has a value in the parameterized test alone, so the
// plain tests and TearDown must not call it.
class ExplorerObjectMenusTest : public RunningProgramFixture, public ::testing::WithParamInterface<MenuCase> {
 protected:
  // The deletions run whichever case was tested, before the base class takes the program down.
  // They undo what the table's functions make, so a new kind of object in the table needs its
  // deletion here.
  void TearDown() override {
    xsDeleteAllXSections();
    soDeleteAllSolids();
    scDeleteAllScatterSets(scGet2DScatterList());
    daDelete3DGridData(0);
    daDelete2DGridData();
    daDelete2DMeshData();
    daDelete3DMeshData();
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
  }
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-explorer-menus-" + std::to_string(QCoreApplication::applicationPid()) + ".bor");
};

TEST_P(ExplorerObjectMenusTest, ARightClickGivesTheKindsMenu) {
  // The borehole file is opened in every case, not just for "Borehole", whose function merely
  // returns the item of the list. The wait for that list shows that the start-up file has been
  // read before the case makes its object.
  std::ofstream(file) << "BHOLE\nBEGH\nBNAM \"a\"\nCONT 2\n  0\t0\t10\t1\t1\t0\n  0\t0\t0\t2\t2\t0\nENDH\n";
  start({"zelt", "-f", file.string()});
  ASSERT_TRUE(processUntil([] { return bhGetBoreholeList() != nullptr; }));
  ETreeItem* node = GetParam().object();
  ASSERT_NE(node, nullptr);
  const ContextMenu menu = ptPrepareContextMenu(node, 0, 0);
  EXPECT_EQ(menu.kind, ContextMenu::Resource);
  std::vector<std::string> texts;
  // The texts are searched one by one, so order and additional entries do not matter: "Solid"
  // passes if Delete, Rename and Transform... are somewhere in its menu.
  for (const MenuEntry& entry : menu.entries) texts.push_back(entry.text);
  for (const std::string& text : GetParam().offered)
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text << " in " << ::testing::PrintToString(texts);
}

// Both grid roots come in ticked, as their grids are shown; clearing the box hides the grid.
TEST_F(ExplorerObjectMenusTest, TheGridRootsCheckBoxesShowAndHideTheirGrids) {
  start({"zelt"});
  for (bool is2D : {true, false}) {
    ETreeItem* root = gridRoot(is2D);
    ASSERT_NE(root, nullptr);
    // Read before any SetCheck, so the 1 comes from building the grid.
    EXPECT_EQ(ptTree().GetCheck(root), 1) << is2D;
    ptTree().SetCheck(root, 0);
    EXPECT_EQ(geGrid(is2D).visible, 0) << is2D;
    ptTree().SetCheck(root, 1);
    EXPECT_EQ(geGrid(is2D).visible, 1) << is2D;
  }
}

// Properties... of a node's menu shows that node's properties, whatever the current tool selects.
TEST_F(ExplorerObjectMenusTest, PropertiesInANodesMenuShowsThatNodesProperties) {
  start({"zelt"});
  scatterrec* set = scCreateScatterSet(scGet2DScatterList(), true);
  ASSERT_NE(set, nullptr);
  tnSetCurrentTool(kToolSelectVertices);
  std::string title;
  // The title is copied before the window closes, and its being non-empty is what the wait below
  // looks for.
  whenModal([&title](QWidget* window) {
    title = window->windowTitle().toStdString();
    window->close();
  });
  chooseFromMenu(set->treeItem, "Properties...");
  EXPECT_TRUE(processUntil([&title] { return !title.empty(); }));
  EXPECT_EQ(title, "Properties");
}

// googletest wants parameter names that are unique and made of letters, digits or underscores, so
// `name` holds no spaces, as in "2DGrid".
INSTANTIATE_TEST_SUITE_P(Kinds, ExplorerObjectMenusTest, ::testing::ValuesIn(kExplorerObjectsProgramCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
