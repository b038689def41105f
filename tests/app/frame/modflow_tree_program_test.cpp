// The MODFLOW items of the project explorer in the running program: New Simulation shows them,
// selecting an array or the zone-budget ids makes its dataset the grid's active one, and the MODFLOW
// check box marks the project modified.
#include <gtest/gtest.h>

#include <QDialog>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "ModflowProgramFixture.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/simulation/CellArrayValues.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/tree/KeyValueMap.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/tree/ModflowTreeItems.h"
#include "platform/process/FakeProgram.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// Works the project explorer as a user would, by clicks, context menus and dialogs, and checks the
// effect on the grid's active dataset, the stored cell values and the display options. Commands
// run while the program processes events, so nearly every step is followed by processUntil, which
// waits for the expected state and for commands to be accepted again. The fixture finds tree nodes
// by kind and name and takes the program from an empty grid to a new simulation. Grid, simulation,
// display options and editors are global, so TearDown resets them.
constexpr int kNewSimulation = 37485, kTreeProjectSaveAs = 37451;

// The names of the 3D grid's datasets, in list order.
std::vector<std::string> gridDataSetNames() {
  std::vector<std::string> names;
  // The order matters as well as the names: the list taken before saving is compared as a whole
  // with the one after reopening.
  for (functionrec* d = ge3DGrid().scalarData.head(); d; d = d->next.get()) names.push_back(d->GetName());
  return names;
}

// True when the grid's active dataset and every node it draws hold the value.
bool gridShows(float value) {
  functionrec* active = ge3DGrid().scalarData.GetActive(false);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  // std::all_of is true for an empty range, so empty values must be refused here, as empty drawn
  // scalars are below.
  if (!active || !active->GetScalarValues(0, values, flags) || values.empty()) return false;
  const auto is = [value](float v) { return v == value; };
  // The drawn node scalars are a separate copy of the data, so a dataset that is rebuilt but not
  // yet redrawn does not count as shown.
  const auto& drawn = ge3DGrid().nodes.scalars;
  return std::all_of(values.begin(), values.end(), is) && !drawn.empty() && std::all_of(drawn.begin(), drawn.end(), is);
}

// Holds the lookups, menu helpers and set-up steps shared by the tests. TearDown first waits until
// no command is running, then undoes the global changes, and only then lets the base class close
// the program.
class ModflowTreeProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
    // The editors installed by a test may capture its locals by reference. Those locals are gone
    // by now, so the editors are replaced before anything can call them again.
    mfSetModflowItemEditors({});
    mfSetArrayEditors({});
    gdModflowDisp.modflowVisible = true;
    gdModflowDisp.displayKeyValues = 0;
    // The simulation goes before the grid whose cells it describes.
    mfDeleteSimulation(false);
    daDelete3DGridData(0);
    RunningProgramFixture::TearDown();
  }
  static bool commandsAccepted() { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }
  CDlgTreeKVX* explorer() { return app->frame()->explorerTree(); }
  QString entryText(const ETreeItem* node) {
    // A node can exist before its explorer entry does. Returning an empty text in both cases lets
    // callers poll until the entry has appeared.
    QTreeWidgetItem* entry = node ? explorer()->EntryOf(node) : nullptr;
    return entry ? entry->text(0) : QString();
  }
  QStringList childTexts(const ETreeItem* node) {
    QStringList texts;
    QTreeWidgetItem* entry = node ? explorer()->EntryOf(node) : nullptr;
    for (int c = 0; entry && c < entry->childCount(); ++c) texts << entry->child(c)->text(0);
    return texts;
  }
  void buildGrid() {
    ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 3, 2, 40.0, 30.0, 20.0}));
  }
  // Looked up afresh on each call, since the node does not exist before a simulation does and is a
  // different one after a restart.
  ETreeItem* modflowNode() { return ptFindDescendantOfKind(ptGetModuleRoot(MK_GRID3D), TI_MODFLOW, false); }
  // The simulation's array node of the given name, or the first that an HK parameter can stand in.
  ETreeItemArray* arrayNode(const std::string& name) {
    std::vector<ETreeItem*> arrays;
    ptFindItemsOfKind(modflowNode(), TI_ARRAY, arrays);
    for (ETreeItem* item : arrays) {
      auto* node = dynamic_cast<ETreeItemArray*>(item);
      // An empty name selects by parameter type instead, giving the first array that an HK
      // parameter can stand in. Null is returned when nothing matches.
      if (node && (name.empty() ? mfArrayParameterType(node->GetArrayId()) == kParamHK : node->GetName() == name))
        return node;
    }
    return nullptr;
  }
  ETreeItem* zoneBudgetNode() {
    ETreeItem* modflow = modflowNode();
    // The null check allows polling before the MODFLOW node exists.
    return modflow ? ptFindDescendantOfKind(modflow, TI_FUNCMF, true) : nullptr;
  }
  void click(ETreeItem* node) {
    explorer()->Tree()->SelectByClick(explorer()->EntryOf(node), Qt::NoModifier);
  }
  // Chooses the command from the node's explorer menu once the node alone is selected.
  void chooseFromMenu(ETreeItem* node, int id) {
    explorer()->Tree()->SelectByClick(explorer()->EntryOf(node), Qt::NoModifier);
    // Selecting a node can start work of its own, such as activating its dataset, so the menu is
    // prepared only after commands are accepted again.
    ASSERT_TRUE(processUntil([] { return commandsAccepted(); }));
    const ContextMenu menu = ptPrepareContextMenu(node, 0, 0);
    bool offered = false;
    for (const MenuEntry& e : menu.entries) offered = offered || e.id == id;
    // This ends only the helper, not the calling test; the command is then not run, and the
    // caller's next wait fails.
    ASSERT_TRUE(offered) << id;
    ptRunContextCommand(menu, id);
  }
  // The command's entry in the node's menu, with the node alone selected.
  MenuEntry menuEntry(ETreeItem* node, int id) {
    explorer()->Tree()->SelectByClick(explorer()->EntryOf(node), Qt::NoModifier);
    for (const MenuEntry& e : ptPrepareContextMenu(node, 0, 0).entries)
      if (e.id == id) return e;
    // A command missing from the menu gives a default entry rather than a failure, so callers see
    // only the fields of that entry.
    return {};
  }
  void newSimulationFromTheMenu() {
    // The MODFLOW menu is looked for with the 3D grid module current.
    tnSetCurrentModule(MODULE_3DGRID);
    QAction* item = nullptr;
    ASSERT_TRUE(processUntil([&] {
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "MODFLOW") {
          // The menu is refreshed on each round of polling, because the item and its enabled state
          // are only current after updateMenu.
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), kNewSimulation);
        }
      return item && item->isEnabled() && commandsAccepted();
    }));
    // Registered before the trigger, so that the options dialog is confirmed as soon as it opens;
    // item 1 is its OK button.
    whenModal([](QWidget* dialog) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 1))->click(); });  // the new simulation's options
    item->trigger();
    ASSERT_TRUE(processUntil([] { return mfSimulation() != nullptr && commandsAccepted(); }));
  }
};

TEST_F(ModflowTreeProgramTest, NewSimulationShowsTheModflowItemsWhoseArraysAndCheckBoxServeTheGrid) {
  start({"zelt"});
  buildGrid();
  newSimulationFromTheMenu();

  ETreeItem* modflow = nullptr;
  // Waits for the explorer entry as well as the tree node, and leaves the node in `modflow` for
  // the steps below.
  ASSERT_TRUE(processUntil([&] {
    modflow = modflowNode();
    return modflow && !entryText(modflow).isEmpty();
  }));
  EXPECT_EQ(entryText(modflow), "MODFLOW");
  ETreeItem* global = ptFindDescendantOfKindNamed(modflow, TI_PACK, "Global", true);
  ASSERT_TRUE(global);
  EXPECT_EQ(childTexts(global), (QStringList{"Top", "Bottom", "Starting Heads", "Ibound"}));

  auto* ibound = dynamic_cast<ETreeItemArray*>(ptFindDescendantOfKindNamed(global, TI_ARRAY, "Ibound", true));
  ASSERT_TRUE(ibound);
  explorer()->Tree()->SelectByClick(explorer()->EntryOf(ibound), Qt::NoModifier);
  ASSERT_TRUE(processUntil([&] {
    // The array's dataset need not exist before the node is selected, so a null dataset must not
    // pass as equal to a missing active one.
    return ibound->GetDataSet() && ge3DGrid().scalarData.GetActive(false) == ibound->GetDataSet() && commandsAccepted();
  }));

  // The trailing " *" in the window title marks a modified project. It has to be gone first,
  // otherwise the mark could be left over from creating the simulation.
  setProjectModifiedFlags(PM_ALL, 0);
  ASSERT_TRUE(processUntil([this] { return !app->frame()->windowTitle().endsWith(" *"); }));
  // A real mouse event on the check box, unlike SelectByClick, which only selects the entry.
  QTest::mouseClick(explorer()->Tree()->viewport(), Qt::LeftButton, {}, checkBoxCentre(explorer()->EntryOf(modflow)));
  ASSERT_TRUE(processUntil([this] { return app->frame()->windowTitle().endsWith(" *"); }));
  EXPECT_FALSE(gdModflowDisp.modflowVisible);
}

TEST_F(ModflowTreeProgramTest, TheArrayAndPackageMenusReachTheirHandlers) {
  start({"zelt"});
  buildGrid();
  newSimulationFromTheMenu();
  ASSERT_TRUE(processUntil([this] { return modflowNode() && !entryText(modflowNode()).isEmpty(); }));
  ETreeItem* global = ptFindDescendantOfKindNamed(modflowNode(), TI_PACK, "Global", true);
  auto* ibound = dynamic_cast<ETreeItemArray*>(ptFindDescendantOfKindNamed(global, TI_ARRAY, "Ibound", true));
  ASSERT_TRUE(ibound);

  chooseFromMenu(ibound, 38391);  // Display Key Values
  ASSERT_TRUE(processUntil([&] { return gdModflowDisp.displayKeyValues == 1 && commandsAccepted(); }));
  EXPECT_TRUE(ibound->GetDataSet());
  EXPECT_FALSE(ibound->IsOutOfDate());
  chooseFromMenu(ibound, 38390);  // Display Final Array Values
  ASSERT_TRUE(processUntil([&] { return gdModflowDisp.displayKeyValues == 0 && commandsAccepted(); }));

  // Starts at 0 so that the 1 awaited below can only come from the editor being called with the
  // first layer.
  int layer = 0;
  ModflowItemEditors editors;
  editors.globalOptions = [&layer](int l) { layer = l; };
  // From here on the package's Properties command calls this function instead of opening a dialog,
  // and the test only records the layer it is given.
  mfSetModflowItemEditors(editors);
  chooseFromMenu(global, 37349);  // Properties... of the package
  ASSERT_TRUE(processUntil([&] { return layer == 1 && commandsAccepted(); }));

  std::string title;
  mfSetArrayEditors({[&title](ArrayEditRequest& r) {
                       title = r.title;
                       // Returning false leaves the values alone; this test only needs to know
                       // that the request for the right array arrived.
                       return false;
                     },
                     {}});
  chooseFromMenu(ibound, 38309);  // Properties... of the array
  ASSERT_TRUE(processUntil([&] { return title == "Ibound Array" && commandsAccepted(); }));
}

// Properties... of an array opens the real sheet (dialogs refuse to run off the window thread); only
// OK stores what it holds, and it reads back the shown layer, the first.
TEST_F(ModflowTreeProgramTest, PropertiesOfAnArrayOpenItsSheetAndOnlyOkStoresTheValues) {
  start({"zelt"});
  buildGrid();
  newSimulationFromTheMenu();
  ASSERT_TRUE(processUntil([this] { return modflowNode() && !entryText(modflowNode()).isEmpty(); }));
  ETreeItem* global = ptFindDescendantOfKindNamed(modflowNode(), TI_PACK, "Global", true);
  ETreeItem* heads = ptFindDescendantOfKindNamed(global, TI_ARRAY, "Starting Heads", true);
  ASSERT_TRUE(heads);
  const auto topHeadsAre = [](double value) {
    // Cells outside layer 1 pass unchecked, because the sheet holds only the layer that is shown.
    return std::all_of(ge3DGrid().cells.begin(), ge3DGrid().cells.end(), [value](const gridcellrec* c) {
      return c->k() != 1 || mfCellRecord(c)->startingHead == value;
    });
  };
  // Were the heads 7.5 already, the Cancel pass would fail and the OK pass would prove nothing.
  ASSERT_FALSE(topHeadsAre(7.5));
  // Cancel has to come first: once OK has stored 7.5, a Cancel that wrongly stored it too would go
  // unnoticed.
  for (const int button : {2, 1}) {  // Cancel, then OK
    QString title;
    whenModal([&title, button](QWidget* sheet) {
      title = sheet->windowTitle();
      auto* grid = dynamic_cast<CSpreadSheetZELT*>(kitDialogItem(sheet, 1783));
      // Row 0 and column 0 are skipped, so only the value cells are filled. If the sheet is not
      // found the loop does nothing, and the dialog is still closed.
      for (int r = 1; grid && r < grid->GetRowCount(); ++r)
        for (int c = 1; c < grid->GetColumnCount(); ++c) grid->SetItemText(r, c, "7.5");
      qobject_cast<QAbstractButton*>(kitDialogItem(sheet, button))->click();
    });
    chooseFromMenu(heads, 38309);  // Properties... of the array
    ASSERT_TRUE(processUntil([&] { return title == "Starting Heads" && commandsAccepted(); })) << button;
    // Both sides must agree: with button 2 the heads are still not 7.5, with button 1 they are.
    EXPECT_EQ(button == 1, topHeadsAre(7.5)) << button;
  }
}

// Display Final Array Values and Display Key Values serve an array that parameters of the simulation
// can stand in; their check marks show which of the two is in force.
TEST_F(ModflowTreeProgramTest, KeyValueItemsServeArraysWithParametersAndMarkTheChoice) {
  start({"zelt"});
  buildGrid();
  newSimulationFromTheMenu();
  ASSERT_TRUE(processUntil([this] { return modflowNode() && !entryText(modflowNode()).isEmpty(); }));
  ETreeItem* ibound = arrayNode("Ibound");
  ETreeItemArray* conductivity = arrayNode("");
  ASSERT_TRUE(ibound && conductivity);

  // One row of the table below: which array's menu is looked at, whether a parameter exists by
  // then, and whether both key-value items should be enabled.
  struct Case {
    const char* what;
    bool withParameter;
    ETreeItem* node;
    bool enabled;
  };
  // The order matters, because a parameter once added stays in the simulation; the case without
  // parameters must come first.
  const Case cases[] = {
      {"no parameters, conductivity", false, conductivity, false},
      {"an HK parameter, conductivity", true, conductivity, true},
      {"an HK parameter, ibound", true, ibound, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The parameter is added in the second case and found again in the third, so there is never
    // more than one.
    if (c.withParameter && mfSimulation()->parameters.empty())
      mfSimulation()->parameters.push_back(EMf2kParam("HK_1", kParamHK, -1, 1.0));
    for (int id : {38390, 38391}) EXPECT_EQ(menuEntry(c.node, id).enabled, c.enabled) << id;
  }

  // Final values are in force at the start, so key values are chosen first; each pass then makes a
  // real change.
  for (int keys : {1, 0}) {
    chooseFromMenu(conductivity, keys ? 38391 : 38390);
    ASSERT_TRUE(processUntil([&] { return gdModflowDisp.displayKeyValues == keys && commandsAccepted(); }));
    // Compared with a filled optional, so an entry that has no check mark at all fails too, not
    // just one with the wrong mark.
    EXPECT_EQ(menuEntry(conductivity, 38390).checked, std::optional<bool>(keys == 0));
    EXPECT_EQ(menuEntry(conductivity, 38391).checked, std::optional<bool>(keys == 1));
  }
}

// The key-value choice of Display Options reaches the array shown on the grid at once, as the
// explorer's commands do: the shown conductivity turns from the parameter's value to its key and back.
TEST_F(ModflowTreeProgramTest, DisplayOptionsKeyValueChoiceRebuildsTheShownArray) {
  start({"zelt"});
  buildGrid();
  newSimulationFromTheMenu();
  ASSERT_TRUE(processUntil([this] { return modflowNode() && !entryText(modflowNode()).isEmpty(); }));
  ETreeItemArray* conductivity = arrayNode("");
  ASSERT_TRUE(conductivity);
  // Each cell holds -1, the key of the parameter added next, whose value is 5.0. The same cells
  // therefore show 5.0 as final values and -1 as key values, which tells the two displays apart.
  for (const gridcellrec* cell : ge3DGrid().cells) mfSetCellArrayValue(*mfCellRecord(cell), kArrayHorizontalK, -1.0);
  mfSimulation()->parameters.push_back(EMf2kParam("HK_1", kParamHK, -1, 5.0));
  click(conductivity);
  // The array must be the one on the grid before the dialog is used, since the test is about
  // rebuilding what is already shown.
  ASSERT_TRUE(processUntil([] { return gridShows(5.0f) && commandsAccepted(); }));

  QAction* item = nullptr;
  tnSetCurrentModule(MODULE_3DGRID);
  ASSERT_TRUE(processUntil([&] {
    for (QAction* menu : app->frame()->menuBar()->actions())
      if (menu->menu() && menu->text().remove('&') == "MODFLOW") {
        app->frame()->actions().updateMenu(menu->menu());
        item = findMenuItem(menu->menu(), 37478);  // Display Options...
      }
    return item && item->isEnabled() && commandsAccepted();
  }));
  const struct {
    int radio;  // Display key values, Display final array values
    float shown;
  } cases[] = {{2948, -1.0f}, {2947, 5.0f}};
  for (const auto& c : cases) {
    bool picked = false;
    whenModal([&picked, &c](QWidget* dialog) {
      auto* radio = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, c.radio));
      // A missing radio button is remembered instead of asserted, so that OK is still clicked and
      // the dialog closes; the wait below then fails on `picked`.
      picked = radio != nullptr;
      if (radio) radio->click();
      qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 1))->click();
    });
    item->trigger();
    ASSERT_TRUE(processUntil([&] { return picked && commandsAccepted(); })) << c.radio;
    EXPECT_EQ(gdModflowDisp.displayKeyValues, c.radio == 2948 ? 1 : 0);
    // The option is already set at this point, but the redraw may follow later, so the grid is
    // polled separately.
    EXPECT_TRUE(processUntil([&] { return gridShows(c.shown); })) << c.radio;
  }
}

// The ids are shown on the grid as its active dataset, edited ids at once, another dataset in their
// place when it is clicked; a project saved meanwhile comes back with the same datasets and ids.
TEST_F(ModflowTreeProgramTest, ZoneBudgetIdsAreShownOnTheGridAndComeBackFromASavedProject) {
  FakeProgramFolder dir;
  start({"zelt"});
  buildGrid();
  newSimulationFromTheMenu();
  ASSERT_TRUE(processUntil([this] { return zoneBudgetNode() && !entryText(zoneBudgetNode()).isEmpty(); }));
  EXPECT_EQ(entryText(zoneBudgetNode()), "Zone Budget IDs");
  // Taken before the ids are shown for the first time, so the comparison after reopening reveals
  // whether showing them added a dataset.
  const std::vector<std::string> names = gridDataSetNames();
  auto* other = dynamic_cast<ETreeItemFunc*>(ptFindDescendantOfKind(ptGetModuleRoot(MK_GRID3D), TI_FUNC, true));
  ASSERT_TRUE(other && other->GetDataSet());

  click(zoneBudgetNode());
  // A new simulation puts every cell in zone 1, so the grid first shows 1 throughout.
  ASSERT_TRUE(processUntil([&] { return gridShows(1.0f) && ptIsActiveItem(zoneBudgetNode()) && commandsAccepted(); }));
  mfSetArrayEditors({[](ArrayEditRequest& r) {
                       // Fills every layer, row and column with 6 and returns true, so that the
                       // values are stored.
                       for (auto& layer : r.integers)
                         for (auto& row : layer) std::fill(row.begin(), row.end(), 6);
                       return true;
                     },
                     {}});
  chooseFromMenu(zoneBudgetNode(), 38309);  // Properties...
  ASSERT_TRUE(processUntil([&] { return gridShows(6.0f) && commandsAccepted(); }));

  click(other);
  ASSERT_TRUE(processUntil([&] { return ge3DGrid().scalarData.GetActive(false) == other->GetDataSet() && commandsAccepted(); }));
  // Going to another dataset and back shows that the edited ids were kept and not reset to 1.
  click(zoneBudgetNode());
  ASSERT_TRUE(processUntil([&] { return gridShows(6.0f) && commandsAccepted(); }));

  daSetProjectName(dir.folder(), "zones");
  // Marks the project modified, so that the wait for cleared flags below can end only after the
  // save.
  setProjectModifiedFlags(PM_DATA, 1);
  // Accepts the dialog that Save As opens, with the folder and name set above.
  whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
  triggerWhenAccepted(kTreeProjectSaveAs);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  // The program is closed and started again on the saved file. Node pointers from the first run,
  // such as `other`, must not be used after this.
  stop();
  start({"zelt", "-f", dir.folder() + "zones.kvj"});
  ASSERT_TRUE(processUntil([this] { return zoneBudgetNode() && !entryText(zoneBudgetNode()).isEmpty(); }));
  EXPECT_EQ(gridDataSetNames(), names) << "the shown ids are not a dataset of the grid's own";
  std::vector<int> ids;
  ASSERT_TRUE(mfGetZoneBudgetIds(ids));
  // The 4 x 3 x 2 grid has 24 cells, each with the edited id 6.
  EXPECT_EQ(ids, std::vector<int>(24, 6));
  // Loading must not add a second zone-budget item beside the one that belongs to the simulation.
  EXPECT_EQ(ptCountChildrenOfKind(modflowNode(), TI_FUNCMF), 1);
  click(zoneBudgetNode());
  EXPECT_TRUE(processUntil([&] { return gridShows(6.0f) && commandsAccepted(); }));
}

}  // namespace
