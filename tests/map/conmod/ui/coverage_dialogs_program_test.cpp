// The conceptual-model and coverage dialogs in the running program, opened from the explorer's
// menus: Map Root > New Conceptual Model... and New Coverage..., Coverage > Coverage Setup... and
// Attribute Table... and Properties... of coverages and models; OK stores what the dialog shows,
// Cancel changes nothing.
#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "app/frame/RunningProgramFixture.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "edit/properties/ui/CDlgSelectionInfo.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/ui/CDlgConModProp.h"
#include "map/conmod/ui/CDlgCovSetup.h"
#include "map/conmod/ui/CDlgFProp.h"
#include "map/features/CoverageBuilder.h"
#include "models/mt3d/ui/CDlgMtDefineSpecies.h"
#include "models/modflow/featuretable/ui/CDlgFPropMF.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/EditZELT.h"

namespace {

// Opens the conceptual-model and coverage dialogs by context menu or double click, edits them
// through their own widgets and checks what reaches the model or coverage. Tests register a
// whenModal handler first, then open the dialog; the handler fills it in and queues its closing.
// The test body then waits until the stored value appears or, where nothing is expected to change,
// until the dialog has been seen and is gone. Results needed later are copied into locals that the
// handlers capture by reference, so the tests wait before reading them.
enum { kNewConceptModel = 38508, kNewCoverage = 38394, kCoverageSetup = 38400, kAttributeTable = 38405 };

class CoverageDialogsProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    CoverageBuilder::FreeCoverageList();
    RunningProgramFixture::TearDown();
  }
  // Right click on the node with it selected, then the command of its menu.
  void runFromMenu(ETreeItem* node, int id, const char* text) {
    CDlgTreeKVX* explorer = app->frame()->explorerTree();
    // The entry is looked up from the node, so callers make nested nodes visible with
    // ptEnsureItemVisible before coming here.
    explorer->Tree()->SelectByClick(explorer->EntryOf(node), Qt::NoModifier);
    const ContextMenu menu = ptPrepareContextMenu(node, 0, 0);
    // A failed ASSERT leaves only this helper; the calling test carries on to its own wait.
    ASSERT_EQ(menu.kind, ContextMenu::Resource);
    ASSERT_TRUE(std::any_of(menu.entries.begin(), menu.entries.end(), [&](const MenuEntry& e) {
      return e.id == id && e.text == text;
    })) << text;
    // The command is held back until the frame accepts commands.
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
    ptRunContextCommand(menu, id);
  }
  static std::vector<ETreeItemConMod*> models() {
    std::vector<ETreeItem*> items;
    ptFindItemsOfKind(ptGetMapRoot(), TI_CONMOD, items);
    std::vector<ETreeItemConMod*> found;
    for (ETreeItem* item : items) found.push_back(static_cast<ETreeItemConMod*>(item));
    return found;
  }
  static void close(QWidget* dialog, bool ok) {
    // Queued, so the dialog closes from the event loop after the handler has returned; statements
    // that follow this call in a handler still find it open.
    QMetaObject::invokeMethod(dialog, ok ? "accept" : "reject", Qt::QueuedConnection);
  }
};

TEST_F(CoverageDialogsProgramTest, NewConceptualModelOpensItsPropertiesAndOkStoresTheType) {
  start({"zelt"});
  QString title;
  whenModal([&title](QWidget* modal) {
    title = modal->windowTitle();
    auto* dialog = dynamic_cast<CDlgConModProp*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->TypeCombo()->setCurrentText("WASH123D");
    // setCurrentText changes the index without emitting activated, which Qt keeps for a choice by
    // the user, so the signal is sent by hand.
    emit dialog->TypeCombo()->activated(dialog->TypeCombo()->currentIndex());
    dialog->NameEdit()->setText("Site");
    close(dialog, true);
  });
  runFromMenu(ptGetMapRoot(), kNewConceptModel, "New Conceptual Model...");
  // The size test comes first, so front() is not reached while the tree has no model yet.
  ASSERT_TRUE(processUntil([] { return models().size() == 1 && models().front()->GetName() == "Site"; }));
  EXPECT_EQ(title, "Conceptual Model Properties");
  EXPECT_EQ(models().front()->GetModel()->GetModel(), "WASH123D");
  EXPECT_EQ(app->frame()->explorerTree()->EntryOf(models().front())->text(0), "Site");
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  EXPECT_EQ(selected, std::vector<ETreeItem*>{models().front()}) << "the new model is the selected node";
}

TEST_F(CoverageDialogsProgramTest, NewCoverageOpensTheSetUpAndCoverageSetupCancelKeepsTheName) {
  start({"zelt"});
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  ptEnsureItemVisible(model);
  whenModal([](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgCovSetup*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Coverage Setup");
    dialog->NameEdit()->setText("Wells");
    close(dialog, true);
  });
  runFromMenu(ptGetMapRoot(), kNewCoverage, "New Coverage...");
  // The coverage may be in the list before OK has stored its name, so the wait asks for both.
  ASSERT_TRUE(processUntil([] { return feCoverageList.count == 1 && feCoverageList.head->GetName() == "Wells"; }));

  coveragerec* coverage = feCoverageList.head;
  // Cancel leaves no new value to wait for. Having no modal widget is also true before the dialog
  // opens, so the flag is needed to tell "closed again" from "not opened yet".
  bool opened = false;
  whenModal([&opened](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgCovSetup*>(modal);
    ASSERT_NE(dialog, nullptr);
    opened = true;
    dialog->NameEdit()->setText("Rivers");
    close(dialog, false);
  });
  runFromMenu(coverage->treeItem, kCoverageSetup, "Coverage Setup...");
  ASSERT_TRUE(processUntil([&opened] { return opened && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(coverage->GetName(), "Wells");
}

TEST_F(CoverageDialogsProgramTest, AttributeTableShowsThePointColumnsOkStoresAndCancelChangesNothing) {
  start({"zelt"});
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, fcNewConceptModel(ptGetMapRoot()));
  ptEnsureItemVisible(coverage->treeItem);
  fcGetCoverageAtts(coverage)->SetBcTypes({"Wells"});
  // The tables are rebuilt after the types are set and before the point is made; the "Flow rate"
  // column checked in the dialog belongs to the Wells type.
  fcGetCoverageAtts(coverage)->RebuildTables();
  fpointrec* point = nullptr;
  const Point3d at{1.0, 2.0, 0.0};
  feNewFeaturePoint(coverage, &point, 'p', &at);

  // Cancel goes first on purpose: the stored name must still be the default, for example "point_1"
  // for id 1. After an OK it would already be "kept", and that default could no longer be checked.
  for (const bool ok : {false, true}) {
    bool shown = false;
    whenModal([&shown, ok](QWidget* modal) {
      auto* dialog = dynamic_cast<CDlgFProp*>(modal);
      ASSERT_NE(dialog, nullptr);
      // The first cast gives the interface used below; this one checks that the more specific
      // MODFLOW dialog was chosen.
      EXPECT_NE(dynamic_cast<CDlgFPropMF*>(modal), nullptr) << "the table of a MODFLOW coverage";
      EXPECT_EQ(dialog->TypeFilterCombo()->itemText(0), "ANY/NONE") << "the \"BC type:\" choices";
      const EAttTable& points = *dialog->GetWorkingTable();
      EXPECT_GE(points.GetColumnIndex("Flow rate"), 0) << "the Wells columns";
      const int name = points.GetColumnIndex("Name");
      // Grid row 2 is the row of the only point, below the heading rows, while the column index is
      // the same in the grid and in the table.
      dialog->Grid()->SetItemText(2, name, ok ? "kept" : "dropped");
      // The text is set from code, so the end of the edit is reported by hand, as it would be
      // after typing.
      dialog->OnGridNotify(dialog->Grid(), GRID_END_EDIT, 2, name);
      shown = true;
      close(dialog, ok);
    });
    runFromMenu(coverage->treeItem, kAttributeTable, "Attribute Table...");
    ASSERT_TRUE(processUntil([&shown] { return shown && !QApplication::activeModalWidget(); }));
    std::string stored;
    // Read from the coverage's attributes rather than the dialog's working table, which holds the
    // edit whether or not it is accepted.
    fcGetCoverageAtts(coverage)->GetStringValue(FK_POINT, point->info->id, "Name", stored);
    EXPECT_EQ(stored, ok ? "kept" : "point_" + std::to_string(point->info->id));
  }
}

}  // namespace

namespace {

// Both commands carry the text "Properties...", so the id is what tells the coverage's entry from
// the model's.
enum { kCoverageProperties = 37349, kModelProperties = 38309 };

TEST_F(CoverageDialogsProgramTest, PropertiesOfACoverageAndOfAModelOpenFromTheirMenus) {
  start({"zelt"});
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
  coverage->SetName("Wells");
  ptEnsureItemVisible(coverage->treeItem);
  fpointrec* point = nullptr;
  const Point3d at{1.0, 2.0, 3.0};
  feNewFeaturePoint(coverage, &point, 'p', &at);

  std::vector<std::string> labels;
  whenModal([&labels](QWidget* modal) {
    auto* sheet = dynamic_cast<CDlgSelectionInfo*>(modal);
    ASSERT_NE(sheet, nullptr);
    // Copied out here because the sheet is no longer open when the labels are compared.
    for (const PropertyItem& item : sheet->Items()) labels.push_back(item.label);
    // Row 1, column 1 holds the coverage's name: after OK this text is expected back from
    // GetName().
    sheet->Sheet()->SetItemText(1, 1, "Pumps");
    sheet->OnGridNotify(sheet->Sheet(), GRID_END_EDIT, 1, 1);
    close(sheet, true);
  });
  runFromMenu(coverage->treeItem, kCoverageProperties, "Properties...");
  ASSERT_TRUE(processUntil([coverage] { return coverage->GetName() == "Pumps"; }));
  // Fatal, because the lines below index up to 12, the last of 13 labels.
  ASSERT_EQ(labels.size(), 13u) << "seven counts and six extents";
  EXPECT_EQ(labels[1], "Number points:");
  EXPECT_EQ(labels[12], "Max z:");

  bool opened = false;
  whenModal([&opened](QWidget* modal) {
    // The type is recorded instead of asserted so that an unexpected dialog is closed as well; the
    // wait below then fails on the flag.
    opened = dynamic_cast<CDlgConModProp*>(modal) != nullptr;
    close(modal, false);
  });
  runFromMenu(model, kModelProperties, "Properties...");
  ASSERT_TRUE(processUntil([&opened] { return opened && !QApplication::activeModalWidget(); }));
}

// Transport with RT3D: the reaction list is the transport set-up's, a predefined reaction brings its
// own species, and with the user-defined one "Define species..." opens the transport species editor.
TEST_F(CoverageDialogsProgramTest, TheModelsTransportRowsUseTheTransportReactionsAndEditors) {
  start({"zelt"});
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  ptEnsureItemVisible(model);
  // Filled while the dialog is open and compared after it has closed.
  std::vector<std::string> reactions, monodSpecies;
  bool speciesLockedByReaction = false, editorOpened = false;
  whenModal([&](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgConModProp*>(modal);
    ASSERT_NE(dialog, nullptr);
    CSpreadSheetZELT* grid = dialog->Grid();
    // The rows build on one another: the check box in row 2 comes first, then the model in row 3,
    // the reaction in row 4 and the species button in row 5. Each value set from code is followed
    // by its notification, so the dialog can react before the next row is used.
    dynamic_cast<CGridCellCheckbox*>(grid->GetCell(2, 1))->SetData(1);
    dialog->OnGridNotify(grid, GRID_CELL_CHANGED, 2, 1);
    grid->SetItemText(3, 1, "RT3D");
    dialog->OnGridNotify(grid, GRID_END_EDIT, 3, 1);
    // Read after RT3D is entered, since the choices in this row are expected to be those of that
    // transport model.
    reactions = dynamic_cast<CGridCellCombo*>(grid->GetCell(4, 1))->GetOptions();
    grid->SetItemText(4, 1, "Double Monod Model");
    dialog->OnGridNotify(grid, GRID_END_EDIT, 4, 1);
    // The working copy is asked because the model itself is not to change before OK.
    dialog->WorkingCopy().GetSpeciesNames(monodSpecies);
    // Sampled while the predefined reaction is still chosen; the next edit switches to the
    // user-defined one, whose species can be edited.
    speciesLockedByReaction = grid->GetItemState(5, 1) & CELL_DISABLED;
    grid->SetItemText(4, 1, "User-defined Reaction");
    dialog->OnGridNotify(grid, GRID_END_EDIT, 4, 1);
    // Registered inside the outer handler and before the click, because the editor opens on top of
    // the dialog that is still open.
    whenModal([&](QWidget* editor) {
      auto* species = dynamic_cast<CDlgMtDefineSpecies*>(editor);
      ASSERT_NE(species, nullptr);
      editorOpened = true;
      species->OnNew();
      close(species, true);
    });
    // The button, clicked as the user does.
    grid->scrollTo(grid->model()->index(5, 1));
    // visualRect gives viewport coordinates, which is why the click goes to the viewport and not
    // to the grid; the scroll before it brings the cell into view.
    const QRect cell = grid->visualRect(grid->model()->index(5, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    // The editor closes through a queued call. Waiting until the outer dialog is the active modal
    // again keeps it from being accepted while the editor is still above it.
    ASSERT_TRUE(processUntil([&] { return editorOpened && QApplication::activeModalWidget() == dialog; }));
    close(dialog, true);
  });
  runFromMenu(model, kModelProperties, "Properties...");
  ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget(); }));
  // Eleven choices with the user-defined reaction at the end.
  EXPECT_EQ(reactions.size(), 11u);
  EXPECT_EQ(reactions.back(), "User-defined Reaction");
  EXPECT_EQ(monodSpecies,
            (std::vector<std::string>{"Electron Donor", "Electron Acceptor", "Aqueous-phase bacteria",
                                      "Soil-phase bacteria"}));
  EXPECT_TRUE(speciesLockedByReaction);
  EXPECT_TRUE(editorOpened);
  EXPECT_EQ(model->GetModel()->GetReaction(), "User-defined Reaction");
  // OnNew adds one species to an empty list, giving 1. Had the four species of the Monod reaction
  // been kept, there would be 5.
  EXPECT_EQ(model->GetModel()->GetSpecies().size(), 1u) << "the user-defined reaction starts without species";
}

}  // namespace

namespace {

TEST_F(CoverageDialogsProgramTest, DoubleClicksOpenTheSetUpOfACoverageAndThePropertiesOfAModel) {
  start({"zelt"});
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
  // Both nodes need a visible entry, since the double click goes to a position on the screen and
  // not to a node.
  ptEnsureItemVisible(coverage->treeItem);
  CDlgTreeKVX* explorer = app->frame()->explorerTree();
  struct Case {
    ETreeItem* node;
    const char* title;
  } cases[] = {{coverage->treeItem, "Coverage Setup"}, {model, "Conceptual Model Properties"}};
  for (const Case& c : cases) {
    // Fresh for each case and also used as the signal that the dialog opened: it stays empty until
    // the handler runs.
    QString title;
    whenModal([&title](QWidget* modal) {
      title = modal->windowTitle();
      close(modal, false);
    });
    QTreeWidgetItem* entry = explorer->EntryOf(c.node);
    ASSERT_NE(entry, nullptr);
    explorer->Tree()->SelectByClick(entry, Qt::NoModifier);
    // The model is expanded to show its coverage: an open entry with children opens too.
    QTest::mouseDClick(explorer->Tree()->viewport(), Qt::LeftButton, {},
                       explorer->Tree()->visualItemRect(entry).center());
    // The second condition lets the first dialog disappear before the next entry is clicked.
    ASSERT_TRUE(processUntil([&title] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(title, c.title);
  }
}

}  // namespace
