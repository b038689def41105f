// Commands of the bars, menus and explorer that open what they name in the running program: the Macros
// bar's Properties and Use light source, Edit > Select From List, MODFLOW > Material Properties..., the
// Map module's Contour Options..., and Duplicate... of a scatter set from the explorer and from the
// graphics window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QListWidget>
#include <string>
#include <vector>

#include "ModflowProgramFixture.h"
#include "core/commands/UpdateRules.h"
#include "core/project/DeleteAllData.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/ScatterSetSelection.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/tin/VertexList.h"
#include "map/bhxsect/BhXSect.h"
#include "support/SmallTins.h"
#include "wingui/draw/Lighting.h"

namespace {

constexpr int kPropertiesButton = 32824, kUseLightSource = 32827, kSelectFromList = 37359;
constexpr int kDuplicate2DScatterSet = 38688;
constexpr int kModflowMaterials = 37484, kMapContourOptions = 38266, kSelectAll = 37358, kSelectWithPoly = 37360;

class ReachedCommandsProgramTest : public ModflowProgramFixture {
 protected:
  void TearDown() override {
    processUntil([] { return commandsAccepted(); });
    seClearSelectedSolids(false);
    soDeleteAllSolids();
    scDeleteAllScatterSets(scGet2DScatterList());
    ModflowProgramFixture::TearDown();
  }
  // Runs the command in the module and answers the window it opens by closing it; its title.
  std::string titleOfWindow(int module, int id) {
    std::string title;
    whenModal([&title](QWidget* window) {
      title = window->windowTitle().toStdString();
      window->close();
    });
    runInModule(module, id);
    processUntil([&title] { return !title.empty() && commandsAccepted(); });
    return title;
  }
};

TEST_F(ReachedCommandsProgramTest, EachCommandOpensTheWindowItNames) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({2, 2, 1, 20.0, 20.0, 5.0}));
  tinrec* tin = makeSmallTin("hill", {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, {{1, 2, 3}});
  struct Case {
    int module, id;
    const char* title;
  };
  for (const Case& c : {Case{MODULE_3DGRID, kModflowMaterials, "Material Properties"},
                        Case{MODULE_MAP, kMapContourOptions, "Contour Options"}}) {
    EXPECT_EQ(titleOfWindow(c.module, c.id), c.title) << c.id;
  }
  tnSetCurrentModule(MODULE_TIN);
  tnSetCurrentTool(kToolSelectTinsId);
  seInsertTinIntoSelectedTins(tin, false, false);
  EXPECT_FALSE(titleOfWindow(MODULE_TIN, kPropertiesButton).empty()) << "the selected TIN's properties";
}

TEST_F(ReachedCommandsProgramTest, UseLightSourceSwitchesTheLightAndItsMark) {
  startAndShowGraphics();
  const int before = drGetLightingState().lightSource;
  for (int turn = 0; turn < 2; ++turn) {
    const int expected = turn == 0 ? !before : before;
    ASSERT_NO_FATAL_FAILURE(runInModule(MODULE_TIN, kUseLightSource));
    ASSERT_TRUE(processUntil([expected] { return drGetLightingState().lightSource == expected; })) << turn;
    EXPECT_EQ(cmUpdateCommand(kUseLightSource).checked, expected != 0) << turn;
  }
}

// Three solids, the second selected: the list ticks the second; ticking the third instead leaves only
// the third selected.
TEST_F(ReachedCommandsProgramTest, SelectFromListTicksTheSelectedAndSelectsWhatIsTicked) {
  start({"zelt"});
  std::vector<solidrec*> solids;
  for (const char* name : {"one", "two", "three"}) {
    solids.push_back(soNewSolid(true, "", "", nullptr));
    solids.back()->name = name;
  }
  // The module and tool switches unselect everything: the solid is selected after them.
  tnSetCurrentModule(MODULE_SOLID);
  tnSetCurrentTool(kToolSelectSolids);
  seInsertSolidIntoSelectedSolids(solids[1], false);
  std::vector<std::string> rows;
  std::vector<bool> ticks;
  whenModal([&](QWidget* dialog) {
    auto* list = dialog->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i) {
      rows.push_back(list->item(i)->text().toStdString());
      ticks.push_back(list->item(i)->checkState() == Qt::Checked);
    }
    list->item(1)->setCheckState(Qt::Unchecked);
    list->item(2)->setCheckState(Qt::Checked);
    static_cast<QDialog*>(dialog)->accept();
  });
  ASSERT_NO_FATAL_FAILURE(runInModule(MODULE_SOLID, kSelectFromList));
  ASSERT_TRUE(processUntil([&] { return !rows.empty() && commandsAccepted(); }));
  EXPECT_EQ(rows, (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(ticks, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(seSelectedSolids(), (std::vector<solidrec*>{solids[2]}));

  tnSetCurrentTool(kToolSelectSolidXSections);
  EXPECT_FALSE(cmUpdateCommand(kSelectFromList).enabled.value_or(true)) << "a tool without a list";
  tnSetCurrentTool(kToolSelectTinsId);
  EXPECT_FALSE(cmUpdateCommand(kSelectFromList).enabled.value_or(true)) << "no TIN to list";
}

// Duplicate... of a scatter set in a folder puts the copy beside it.
TEST_F(ReachedCommandsProgramTest, DuplicateOfAScatterSetPutsTheCopyUnderItsParent) {
  start({"zelt"});
  scatterrec* set = scCreateScatterSet(scGet2DScatterList(), true);
  ASSERT_NE(set, nullptr);
  ETreeItem* parent = ptGetParentItem(set->treeItem);
  chooseFromMenu(set->treeItem, "Duplicate...");
  ASSERT_TRUE(processUntil([] { return scGet2DScatterList().count == 2 && FrameAcceptsCommands(); }));
  EXPECT_EQ(ptCountChildrenOfKind(parent, TI_SCAT2D), 2);
}

// From the graphics window's menu, Duplicate... copies the set selected there, not the explorer's.
TEST_F(ReachedCommandsProgramTest, DuplicateFromTheGraphicsMenuCopiesTheSelectedSet) {
  start({"zelt"});
  scatterrec* chosen = scCreateScatterSet(scGet2DScatterList(), true);
  scatterrec* other = scCreateScatterSet(scGet2DScatterList(), true);
  ASSERT_TRUE(chosen && other);
  vertexrec* point = nullptr;
  vrAddVertex(chosen->points, point, true);  // the copy of the chosen set is the one with a point
  tnSetCurrentModule(MODULE_2DSCAT);
  tnSetCurrentTool(kToolSelectScatterSet2D);
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  ptTree().Select(other->treeItem);
  seToggleScatterSet(chosen, false);
  triggerWhenAccepted(kDuplicate2DScatterSet);
  ASSERT_TRUE(processUntil([] { return scGet2DScatterList().count == 3 && FrameAcceptsCommands(); }));
  int withPoint = 0;
  for (const scatterrec* set : scGetScatterSets(scGet2DScatterList()))
    if (set->points.count == 1) ++withPoint;
  EXPECT_EQ(withPoint, 2);
}

// Select All and Select With Poly are greyed while the project holds no data of any kind.
TEST_F(ReachedCommandsProgramTest, SelectAllAndSelectWithPolyNeedData) {
  start({"zelt"});
  const auto offered = [] {
    return std::vector<bool>{cmUpdateCommand(kSelectAll).enabled.value_or(false),
                             cmUpdateCommand(kSelectWithPoly).enabled.value_or(false)};
  };
  EXPECT_EQ(offered(), (std::vector<bool>{false, false})) << "an empty project";
  ASSERT_NE(scCreateScatterSet(scGet2DScatterList(), true), nullptr);
  // With data: both greyed under the 2D grid's node tool and under the borehole section tool while
  // no section exists; Select With Poly under the GIS tools.
  struct Case {
    const char* name;
    int tool;
    bool section;
    std::vector<bool> expected;
  } cases[] = {
      {"a scatter set", kToolSelectScatterPoints2D, false, {true, true}},
      {"the 2D grid's node tool", kToolSelect2DGridNode, false, {false, false}},
      {"the 3D grid's node tool", kToolSelect3DGridNode, false, {true, true}},
      {"the section tool without sections", kToolSelectBoreholeXSects, false, {false, false}},
      {"the section tool with a section", kToolSelectBoreholeXSects, true, {true, true}},
      {"the GIS feature tool", kToolGisSelectFeatures, false, {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.section) bxGetXSectList().emplace_back();
    tnSetCurrentTool(c.tool);
    EXPECT_EQ(offered(), c.expected);
    bxGetXSectList().clear();
  }
  daDeleteAllData(0);
  EXPECT_EQ(offered(), (std::vector<bool>{false, false})) << "after File > New";
}

}  // namespace
