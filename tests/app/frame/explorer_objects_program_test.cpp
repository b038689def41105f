// The explorer's nodes of each kind of object in the running program: a right click gives the kind's
// menu (the kinds whose menus the explorer's own table lacks take them from the program's pop-up
// menus), and the check boxes of the grid roots show and hide their grids.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "RunningProgramFixture.h"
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
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/records/Solid.h"
#include "geom/xsect/records/XSection.h"
#include "support/Flat2DGrid.h"

namespace {

struct MenuCase {
  const char* name;
  std::function<ETreeItem*()> object;  // makes the object; its explorer node
  std::vector<std::string> offered;    // among the menu's texts
};

EDataSetNodePool& nodes() {
  static EDataSetNodePool pool;
  return pool;
}

ETreeItem* gridDataSet() {
  if (!buildFlat2DGrid(2, 2, 20.0, 20.0)) return nullptr;
  EDataSetList::ScalarSteps steps;
  steps.name = "default";
  steps.values = {{1, 2, 3, 4}};
  EDataSetNode* node = nodes().Make(false);
  ge2DGrid().scalarData.NewScalarDataSet(MK_GRID2D, steps, ge2DGrid().treeItem, node);
  return dynamic_cast<ETreeItem*>(node);
}

const MenuCase kCases[] = {
    {"ScatterSet", [] { return scCreateScatterSet(scGet2DScatterList(), true)->treeItem; },
     {"Duplicate...", "Interpolate To", "Convert To", "Properties..."}},
    {"GridDataSet", gridDataSet, {"Duplicate", "Rename", "View Values...", "Export..."}},
    {"Borehole", [] { return bhGetBoreholeList()->treeItem; }, {"Delete", "Duplicate", "Rename", "Transform..."}},
    {"Solid", [] { return soNewSolid(true, "", "", nullptr)->treeItem; }, {"Delete", "Rename", "Transform..."}},
    {"CrossSection", [] { return xsNewXSection(1, XSECT_MESH)->treeItem; }, {"Rename", "Delete"}},
};

class ExplorerObjectMenusTest : public RunningProgramFixture, public ::testing::WithParamInterface<MenuCase> {
 protected:
  void TearDown() override {
    xsDeleteAllXSections();
    soDeleteAllSolids();
    scDeleteAllScatterSets(scGet2DScatterList());
    daDelete3DGridData(0);
    daDelete2DGridData();
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
  }
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-explorer-menus-" + std::to_string(QCoreApplication::applicationPid()) + ".bor");
};

TEST_P(ExplorerObjectMenusTest, ARightClickGivesTheKindsMenu) {
  std::ofstream(file) << "BHOLE\nBEGH\nBNAM \"a\"\nCONT 2\n  0\t0\t10\t1\t1\t0\n  0\t0\t0\t2\t2\t0\nENDH\n";
  start({"zelt", "-f", file.string()});
  ASSERT_TRUE(processUntil([] { return bhGetBoreholeList() != nullptr; }));
  ETreeItem* node = GetParam().object();
  ASSERT_NE(node, nullptr);
  const ContextMenu menu = ptPrepareContextMenu(node, 0, 0);
  EXPECT_EQ(menu.kind, ContextMenu::Resource);
  std::vector<std::string> texts;
  for (const MenuEntry& entry : menu.entries) texts.push_back(entry.text);
  for (const std::string& text : GetParam().offered)
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text << " in " << ::testing::PrintToString(texts);
}

// Both grid roots come in ticked, as their grids are shown; clearing the box hides the grid.
TEST_F(ExplorerObjectMenusTest, TheGridRootsCheckBoxesShowAndHideTheirGrids) {
  start({"zelt"});
  ASSERT_TRUE(buildFlat2DGrid(2, 2, 20.0, 20.0));
  gridcreaterec box;
  box.numCellsX = box.numCellsY = box.numCellsZ = 2;
  box.lengthX = box.lengthY = box.lengthZ = 20.0;
  ASSERT_TRUE(fdiBuild3DGrid(box, 1, nullptr, nullptr, nullptr, false));
  for (bool is2D : {true, false}) {
    ETreeItem* root = ptGetRootItem(is2D ? 5 : 8);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ptTree().GetCheck(root), 1) << is2D;
    ptTree().SetCheck(root, 0);
    EXPECT_EQ(geGrid(is2D).visible, 0) << is2D;
    ptTree().SetCheck(root, 1);
    EXPECT_EQ(geGrid(is2D).visible, 1) << is2D;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExplorerObjectMenusTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
