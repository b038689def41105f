// The ADH dialogs on screen: the boundary-condition dialog's refusals, types, names, roughness and
// Cancel; the analysis options; the node properties table; the View Sets pages and Create Set.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/MeshNodeSelections.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "models/adh/AdhSets.h"
#include "models/adh/AdhSimulation.h"
#include "models/adh/ui/AdhDialogCommands.h"
#include "models/adh/ui/CDlgADHAnalysisOpts.h"
#include "models/adh/ui/CDlgADHBoundaryConditions.h"
#include "models/adh/ui/CDlgADHCreateSet.h"
#include "models/adh/ui/CDlgADHNodeAtts.h"
#include "models/adh/ui/CDlgADHViewSets.h"
#include "platform/RecordingUserInterface.h"
#include "support/DialogControls.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

using namespace dialogcontrols;

// The adjoining literals form one string. It is compared whole, both for the warning on opening
// and for the one from New.
const char* const kNavierStokesNoSets =
    "You must create a node or face set before creating a boundary condition with the Navier Stokes physics "
    "component selected.";

// Drives the ADH dialogs through their controls and checks the text shown, the messages and the
// global simulation record. SetUp builds the two-cube mesh with its boundary lists and then a new
// simulation over it. Some tests show a dialog directly and work on it; others start the command
// and act through whenModal, because a modal dialog does not return until it is closed. The mesh
// selection and the current tool are shared state that decides what several dialogs show.
class AdhDialogsTest : public ::testing::Test {
 protected:
  // Qt needs its application object before a widget is made, and one serves the whole suite.
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    adSimulation() = adhsimrec{};
    adKnownEdges().clear();
    // The current edge set is not part of what the record's reset covers here, so it is set to
    // none by its own call.
    adSetCurrentEdgeSet(-1);
    mesh.stackedCubes();
    mesh->UpdateIds();
    bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    adNewSimulation();
  }
  void TearDown() override {
    tnSetCurrentTool(0);
    // The boundary lists are freed while the mesh still exists; the mesh member is destroyed after
    // TearDown.
    bdFreeBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    adSimulation() = adhsimrec{};
  }
  // Tries label, line edit and combo box in turn. Another kind of control, or an id the dialog
  // does not have, gives an empty string, because qobject_cast returns null for both.
  static QString text(QWidget* dialog, int id) {
    QWidget* w = kitDialogItem(dialog, id);
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    return {};
  }
  // Returns null if the control is missing or is not a list, so callers must pass the id of a
  // list.
  static QListWidget* list(QWidget* dialog, int id) { return qobject_cast<QListWidget*>(kitDialogItem(dialog, id)); }
  static void addNodeSet(int id, const char* name, std::vector<int> nodes) {
    adSimulation().nodeSets.push_back({std::move(nodes), id, name});
  }

  RecordingUserInterface ui;
  GlobalMesh mesh{me3DMesh()};
};

TEST_F(AdhDialogsTest, WithoutFittingSetsTheConditionDialogWarnsAndNewAddsNothing) {
  {
    CDlgADHBoundaryConditions dialog(adSimulation());
    dialog.show();
    EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{kNavierStokesNoSets});
    dialog.OnNew();
    // The first check took the opening warning away, so this one is the answer to New.
    EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{kNavierStokesNoSets});
    EXPECT_TRUE(dialog.bcs.empty());
  }
  // Only edge sets under Navier Stokes: shown under "Set:", and still no condition.
  adSimulation().edgeSets.push_back({{{1, 2}}, 1, "rim"});
  CDlgADHBoundaryConditions dialog(adSimulation());
  dialog.show();
  // An edge set is enough to open without the warning, although New still needs a node or face set
  // under this component.
  EXPECT_TRUE(ui.takeMessageTexts().empty());
  EXPECT_EQ(text(&dialog, IDC_ADH_BC_SET_LABEL), "Set:");
  EXPECT_EQ(text(&dialog, IDC_ADH_BC_SET), "rim");
  dialog.OnNew();
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{kNavierStokesNoSets});
  EXPECT_TRUE(dialog.bcs.empty());
}

TEST_F(AdhDialogsTest, NewConditionsTypesNamesAndRoughness) {
  // The node set has id 4 and the face set id 6, so the number in a condition tells which kind it
  // refers to.
  addNodeSet(4, "in", {1, 2});
  adSimulation().faceSets.push_back({{1}, {2}, 6, "top"});
  {
    CDlgADHBoundaryConditions dialog(adSimulation());
    dialog.show();
    // The list is still empty, so the choice changes the fields shown and not a condition.
    choose(&dialog, IDC_ADH_BC_TYPE, 7);  // "Natural velocity", no condition yet
    // With no condition the default appears as "0.002"; once a condition is shown, its stored
    // value appears with six decimals.
    EXPECT_EQ(text(&dialog, IDC_ADH_BC_ROUGHNESS), "0.002");
    EXPECT_TRUE(on(&dialog, IDC_ADH_BC_ROUGHNESS));
    EXPECT_EQ(text(&dialog, IDC_ADH_BC_SET_LABEL), "Face Set:");
    // Two conditions in a row both get the name "newbc", so names are not made unique.
    click(&dialog, IDC_ADH_BC_NEW);
    click(&dialog, IDC_ADH_BC_NEW);
    ASSERT_EQ(dialog.bcs.size(), 2u);
    for (const adhbcrec& bc : dialog.bcs) {
      EXPECT_EQ(bc.name, "newbc");
      // A new condition starts with type 0 and the node set, although type 7 was chosen in the
      // list before.
      EXPECT_EQ(bc.type, 0);
      EXPECT_EQ(bc.nodeSetId, 4);
    }
    // The condition made last is the current one, so the choice changes the second entry and
    // leaves the first alone.
    choose(&dialog, IDC_ADH_BC_TYPE, 7);
    EXPECT_EQ(dialog.bcs[1].type, 7);
    EXPECT_EQ(dialog.bcs[1].faceSetId, 6);
    // Moving to a face type clears the node set id, so a condition refers to one set kind at a
    // time.
    EXPECT_EQ(dialog.bcs[1].nodeSetId, 0);
    EXPECT_EQ(text(&dialog, IDC_ADH_BC_ROUGHNESS), "0.002000");
    qobject_cast<QLineEdit*>(kitDialogItem(&dialog, IDC_ADH_BC_ROUGHNESS))->setText("x");
    // The handler is called directly after the text is set. Text that is not a number is stored as
    // 0.
    dialog.OnChangeRoughness();
    EXPECT_EQ(dialog.bcs[1].roughness, 0.0);
    auto* name = qobject_cast<QLineEdit*>(kitDialogItem(&dialog, IDC_ADH_BC_NAME));
    name->setText("outlet ");
    dialog.OnKillfocusName();
    // The blank at the end is kept, both in the condition and in the list entry.
    EXPECT_EQ(dialog.bcs[1].name, "outlet ");
    EXPECT_EQ(list(&dialog, IDC_ADH_BC_LIST)->item(1)->text(), "outlet ");
  }
  // Under groundwater "Dirichlet head" stores type 12 and is chosen again when its condition is.
  adSimulation().groundwater = true;
  CDlgADHBoundaryConditions dialog(adSimulation());
  dialog.show();
  click(&dialog, IDC_ADH_BC_NEW);
  // Under groundwater the position in the type list is not the stored type: position 3 stores 14
  // and position 0 stores 12.
  choose(&dialog, IDC_ADH_BC_TYPE, 3);  // "Natural flux"
  EXPECT_EQ(dialog.bcs[0].type, 14);
  choose(&dialog, IDC_ADH_BC_TYPE, 0);
  EXPECT_EQ(dialog.bcs[0].type, 12);
  EXPECT_EQ(dialog.bcs[0].nodeSetId, 4);
  // Going from type 14 back to a node type clears the face set id again.
  EXPECT_EQ(dialog.bcs[0].faceSetId, 0);
  click(&dialog, IDC_ADH_BC_NEW);
  // The second condition gets another type, so returning to the first one has to change the type
  // shown.
  choose(&dialog, IDC_ADH_BC_TYPE, 3);
  list(&dialog, IDC_ADH_BC_LIST)->setCurrentRow(0);
  EXPECT_EQ(text(&dialog, IDC_ADH_BC_TYPE), "Dirichlet head");
  // A type whose set kind has no set is refused and the list returns to the condition's type.
  choose(&dialog, IDC_ADH_BC_TYPE, 5);  // "Natural Tail water elevation": no edge set
  EXPECT_EQ(ui.takeMessageTexts(),
            std::vector<std::string>{"You must create a edge set before creating this type ofboundary condition."});
  // The refusal leaves both the stored type and the choice as they were, so the two cannot drift
  // apart.
  EXPECT_EQ(dialog.bcs[0].type, 12);
  EXPECT_EQ(text(&dialog, IDC_ADH_BC_TYPE), "Dirichlet head");
}

TEST_F(AdhDialogsTest, CancelAfterNewAndDeleteKeepsTheConditions) {
  addNodeSet(1, "in", {1, 2});
  adhbcrec kept;
  kept.type = 1;
  kept.nodeSetId = 1;
  kept.name = "kept";
  adSimulation().bcs = {kept};
  // Cancel runs first: it must leave "kept" in place, which the round with OK then starts from.
  for (const bool accept : {false, true}) {
    adSetDisplayDirty(false);
    setProjectModifiedFlags(PM_ALL, 0);
    // The actions are registered before the command runs, since the command blocks while its
    // dialog is open.
    whenModal([accept](QWidget* w) {
      // New adds "newbc" behind "kept", then the first row is chosen and deleted. One condition
      // remains either way, so the name and not the count tells the outcome.
      click(w, IDC_ADH_BC_NEW);
      list(w, IDC_ADH_BC_LIST)->setCurrentRow(0);
      click(w, IDC_ADH_BC_DELETE);
      click(w, accept ? IDC_KIT_OK : IDC_KIT_CANCEL);
    });
    adBoundaryConditionsCommand();
    ASSERT_EQ(adSimulation().bcs.size(), 1u);
    EXPECT_EQ(adSimulation().bcs[0].name, accept ? "newbc" : "kept");
    // Cancel must leave the symbols and the project flag untouched as well, though the list was
    // edited in between.
    EXPECT_EQ(adSimulation().dispOpts.nodeSets.IsDirty() != 0, accept);
    EXPECT_EQ(testProjectModifiedFlags(PM_ADH) != 0, accept) << "leaving the project offers to save them";
  }
}

TEST_F(AdhDialogsTest, AnalysisOptionsShowAndStoreTheComponent) {
  adSimulation().groundwater = true;
  CDlgADHAnalysisOpts dialog;
  dialog.show();
  auto* groundwater = qobject_cast<QRadioButton*>(kitDialogItem(&dialog, IDC_ADH_GROUNDWATER));
  auto* navierStokes = qobject_cast<QRadioButton*>(kitDialogItem(&dialog, IDC_ADH_NAVIER_STOKES));
  EXPECT_TRUE(groundwater->isChecked());
  // The click changes the button; the record is compared after OK.
  navierStokes->click();
  click(&dialog, IDC_KIT_OK);
  EXPECT_FALSE(adSimulation().groundwater);
  // Through the command: a switch with a condition the new component cannot use, answered OK.
  adSimulation().bcs = {adhbcrec{0}, adhbcrec{2}};
  // The answer must be waiting before the command starts, because the question comes up during the
  // call.
  ui.queueAnswer(IDOK);
  whenModal([](QWidget* w) {
    qobject_cast<QRadioButton*>(kitDialogItem(w, IDC_ADH_GROUNDWATER))->click();
    click(w, IDC_KIT_OK);
  });
  adAnalysisOptionsCommand();
  EXPECT_TRUE(adSimulation().groundwater);
  ASSERT_EQ(adSimulation().bcs.size(), 1u);
  EXPECT_EQ(adSimulation().bcs[0].type, 2);
}

TEST_F(AdhDialogsTest, NodePropertiesShowAndStoreTheSelectedNodesMarks) {
  for (int id : {3, 5, 7}) seSelectMeshNodeById(*mesh, id);
  adSetNodeFlags(5, ADH_BORDER_NODE);
  adSetNodeFlags(7, ADH_GHOST_NODE);
  using D = CDlgADHNodeAtts;
  CDlgADHNodeAtts dialog;
  dialog.show();
  // Row 0 holds the headings, and the three selected nodes follow in rows 1 to 3.
  ASSERT_EQ(dialog.Sheet()->GetRowCount(), 4);
  EXPECT_EQ(dialog.Sheet()->GetItemText(0, D::COL_ID), "Node IDs");
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(dialog.Sheet()->GetItemText(row, D::COL_ROW), std::to_string(row));
    // Row r shows node 2r + 1: rows 1, 2 and 3 give nodes 3, 5 and 7. The border mark is therefore
    // expected in row 2 and the ghost mark in row 3.
    EXPECT_EQ(dialog.Sheet()->GetItemText(row, D::COL_ID), std::to_string(2 * row + 1));
    EXPECT_EQ(dialog.IsChecked(row, D::COL_BORDER), row == 2) << row;
    EXPECT_EQ(dialog.IsChecked(row, D::COL_GHOST), row == 3) << row;
  }
  // Row 2 is node 5, the one with the border mark.
  dialog.SetChecked(2, D::COL_BORDER, false);
  // Cleaned after the marks were set and before OK, so what is dirty below comes from accepting
  // the dialog.
  adSetDisplayDirty(false);
  setProjectModifiedFlags(PM_ALL, 0);
  click(&dialog, IDC_KIT_OK);
  EXPECT_TRUE(adSimulation().dispOpts.borderNodes.IsDirty()) << "the border symbols follow the marks";
  EXPECT_NE(testProjectModifiedFlags(PM_ADH), 0) << "the marks are saved with the simulation";
  EXPECT_EQ(adGetNodeFlags(5), 0);
  // The ghost mark of node 7 was not touched and must survive the writing back of the whole table.
  EXPECT_EQ(adGetNodeFlags(7), ADH_GHOST_NODE);
  EXPECT_EQ(adGetNodeFlags(3), 0);
}

TEST_F(AdhDialogsTest, TheNodePageShowsTheLastSetOfTheSelectionsSize) {
  addNodeSet(1, "a", {1, 2});
  addNodeSet(2, "b", {3, 4, 5});
  addNodeSet(3, "c", {6, 7});
  // Two nodes are selected, and neither belongs to a set. Sets "a" and "c" both have two members,
  // so size alone decides, and the later one is shown.
  seSelectMeshNodeById(*mesh, 9);
  seSelectMeshNodeById(*mesh, 10);
  tnSetCurrentTool(kToolSelect3DMeshNodes);
  CDlgADHViewSets dialog;
  dialog.show();
  CTabDialogZELT* tabs = dialog.Tabs();
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0), "Node Sets");
  EXPECT_EQ(tabs->tabText(1), "Edge Sets");
  EXPECT_EQ(tabs->tabText(2), "Face Sets");
  QWidget* page = tabs->widget(0);
  QListWidget* sets = list(page, IDC_ADH_NODE_SET_LIST);
  EXPECT_EQ(sets->currentRow(), 2);
  EXPECT_EQ(text(page, IDC_ADH_SET_NAME), "c");
  EXPECT_EQ(text(page, IDC_ADH_SET_COUNT), "2");
  // Choosing a set makes its nodes the selection.
  sets->setCurrentRow(1);
  std::vector<int> selected;
  for (const noderec* n : seSelectedMeshNodes(*mesh)) selected.push_back(n->id);
  EXPECT_EQ(selected, (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(text(page, IDC_ADH_SET_COUNT), "3");
  // Deleting down to none empties the fields and disables Delete.
  for (int i = 0; i < 3; ++i) click(page, IDC_ADH_DELETE_SET);
  EXPECT_TRUE(adSimulation().nodeSets.empty());
  EXPECT_EQ(text(page, IDC_ADH_SET_NAME), "");
  EXPECT_EQ(text(page, IDC_ADH_SET_COUNT), "");
  EXPECT_FALSE(on(page, IDC_ADH_DELETE_SET));
}

TEST_F(AdhDialogsTest, TheEdgePageDrawsTheLastSetWhenNoneIsCurrent) {
  adSimulation().edgeSets.push_back({{{1, 2}}, 1, "e1"});
  adSimulation().edgeSets.push_back({{{2, 3}, {3, 4}}, 2, "e2"});
  // Position 7 lies beyond the two sets and counts as none, so the page falls back on the last
  // set.
  adSetCurrentEdgeSet(7);  // left from a simulation that had more sets: none
  tnSetCurrentTool(kToolSelect3DMeshNodeStrings);
  CDlgADHViewSets dialog;
  dialog.show();
  // The node string tool opens the page for edges instead of the first one.
  EXPECT_EQ(dialog.Tabs()->currentIndex(), 1);
  QWidget* page = dialog.Tabs()->widget(1);
  EXPECT_EQ(list(page, IDC_ADH_SET_LIST)->currentRow(), 1);
  EXPECT_EQ(text(page, IDC_ADH_SET_COUNT), "2");
  // Showing the fallback also makes it the current set, and choosing another row moves the current
  // set along.
  EXPECT_EQ(adCurrentEdgeSet(), 1);
  list(page, IDC_ADH_SET_LIST)->setCurrentRow(0);
  EXPECT_EQ(adCurrentEdgeSet(), 0);
}

TEST_F(AdhDialogsTest, ViewSetsFromCreateSetMakesTheSetOnce) {
  for (int id : {1, 2, 3, 4, 5}) seSelectMeshNodeById(*mesh, id);
  tnSetCurrentTool(kToolSelect3DMeshNodes);
  whenModal([](QWidget* create) {
    EXPECT_EQ(create->windowTitle(), "Create Node/Face/Edge Set");
    EXPECT_EQ(text(create, IDC_ADH_CREATE_NAME), "newset");
    EXPECT_EQ(text(create, IDC_ADH_CREATE_COUNT), "5");
    // The name must be entered before View Sets is clicked, because that click already makes the
    // set.
    qobject_cast<QLineEdit*>(kitDialogItem(create, IDC_ADH_CREATE_NAME))->setText("inlet");
    for (int twice = 0; twice < 2; ++twice) {
      // View Sets opens a second modal dialog inside the first, so its closing action is
      // registered before each click.
      whenModal([](QWidget* view) {
        EXPECT_EQ(view->windowTitle(), "View Sets");
        click(view, IDC_KIT_CANCEL);
      });
      click(create, IDC_ADH_CREATE_VIEW_SETS);
    }
    // Cancel does not take back the set that View Sets made, and the second click did not make
    // another.
    click(create, IDC_KIT_CANCEL);
  });
  adCreateSetCommand();
  ASSERT_EQ(adSimulation().nodeSets.size(), 1u);
  EXPECT_EQ(adSimulation().nodeSets[0].name, "inlet");
  EXPECT_EQ(adSimulation().nodeSets[0].nodes, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(AdhDialogsTest, CreateSetNamesTheKindOfTheCurrentTool) {
  // Nodes, a face and a node string are all selected at once, so the tool alone decides what the
  // dialog offers.
  seSelectMeshNodeById(*mesh, 1);
  seSelectMeshNodeById(*mesh, 2);
  mesh->boundaryFaces->flags |= BD_SELECTED;
  // Three nodes in a row make two edges, which is the number the edge case expects.
  meGet3DNodeStrings().push_back({noFindNodeById(&mesh->nodes, 1), noFindNodeById(&mesh->nodes, 2),
                                  noFindNodeById(&mesh->nodes, 3)});
  struct Case {
    int tool;
    const char* name;
    const char* count;
    const char* number;
  };
  const Case cases[] = {
      {kToolSelect3DMeshBoundaryNodes, "Node set name:", "Number of selected nodes:", "2"},
      {kToolSelect3DMeshBoundaryFaces, "Face set name:", "Number of selected faces:", "1"},
      {kToolSelect3DMeshNodeStrings, "Edge set name:", "Number of selected edges:", "2"},
      {kToolSelect3DMeshElements, "Node set name:", "Number of selected nodes:", "123"},
  };
  for (const Case& c : cases) {
    tnSetCurrentTool(c.tool);
    CDlgADHCreateSet dialog;
    dialog.show();
    EXPECT_EQ(text(&dialog, IDC_ADH_CREATE_NAME_LABEL), c.name) << c.tool;
    EXPECT_EQ(text(&dialog, IDC_ADH_CREATE_COUNT_LABEL), c.count) << c.tool;
    EXPECT_EQ(text(&dialog, IDC_ADH_CREATE_COUNT), c.number) << c.tool;
    // Accepting makes a set of the kind shown for the first three tools. With the element tool the
    // labels are those for nodes, but OK adds nothing.
    click(&dialog, IDC_KIT_OK);
  }
  const adhsimrec& sim = adSimulation();
  // Four dialogs were accepted, and one set of each kind is the result.
  EXPECT_EQ(sim.nodeSets.size(), 1u);
  EXPECT_EQ(sim.faceSets.size(), 1u);
  ASSERT_EQ(sim.edgeSets.size(), 1u);
  EXPECT_EQ(sim.edgeSets[0].edges, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
  // The node strings are global, point into this mesh and are not cleared by this fixture, so the
  // test removes them itself.
  meGet3DNodeStrings().clear();
}

TEST_F(AdhDialogsTest, AConditionShowsItsOwnSetWhateverTheNames) {
  // The names repeat, or begin alike apart from case, so finding a set by its name could land on
  // the wrong entry.
  addNodeSet(1, "Inlet", {1});
  addNodeSet(2, "inlet north", {2});
  addNodeSet(3, "Inlet", {3});
  addNodeSet(4, "spare", {4});
  struct Case {
    int setId;
    int shown;  // entry of the set list
  };
  // Set 3 shares its name with set 1 but must show entry 2. Id 9 belongs to no set, and entry 0 is
  // shown for it.
  for (const Case& c : {Case{2, 1}, Case{3, 2}, Case{1, 0}, Case{9, 0}}) {
    adhbcrec bc;
    bc.type = 1;
    bc.nodeSetId = c.setId;
    adSimulation().bcs = {bc};
    CDlgADHBoundaryConditions dialog(adSimulation());
    dialog.show();
    EXPECT_EQ(qobject_cast<QComboBox*>(kitDialogItem(&dialog, IDC_ADH_BC_SET))->currentIndex(), c.shown) << c.setId;
    // For id 9 the dialog shows the first set, yet the condition keeps 9, so opening the dialog
    // does not alter data.
    EXPECT_EQ(dialog.bcs[0].nodeSetId, c.setId) << "showing changes no set id";
    std::vector<int> selected;
    for (const noderec* n : seSelectedMeshNodes(*mesh)) selected.push_back(n->id);
    // Set k holds just node k, so entry 2 must select node 3.
    EXPECT_EQ(selected, std::vector<int>{c.shown + 1}) << "the set shown is the one highlighted";
  }
}

}  // namespace
