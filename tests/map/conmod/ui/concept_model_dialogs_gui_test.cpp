// The conceptual-model properties dialog and the coverage set-up on models and coverages of the
// project tree: what they show at start-up, what the user's edits change and what OK refuses.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <functional>
#include <set>

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/ui/CDlgConModProp.h"
#include "map/conmod/ui/CDlgCovSetup.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageBuilder.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/EditZELT.h"

namespace {

// Column 1 holds the values of the properties grid; a value can be edited while its disabled bit
// is clear.
bool editable(CSpreadSheetZELT* grid, int row) { return !(grid->GetItemState(row, 1) & CELL_DISABLED); }

// The caller has to name a row with a check box in column 0, since the result of the cast is used
// directly.
int checkAt(CSpreadSheetZELT* grid, int row) {
  return dynamic_cast<CGridCellCheckbox*>(grid->GetCell(row, 0))->GetData();
}

// Row of a catalogue entry in a set-up grid; -1 when it is not offered.
int rowOf(CSpreadSheetZELT* grid, const std::string& name) {
  // The catalogue entries begin at row 2. Row 1 holds the "All" box, which a test below clicks by
  // its number.
  for (int r = 2; r < grid->GetRowCount(); ++r)
    if (grid->GetItemText(r, 1) == name) return r;
  return -1;
}

void click(CDlgCovSetup& dialog, int grid, int row, int on) {
  CSpreadSheetZELT* sheet = dialog.SetGrid(grid);
  // SetData changes the cell without telling the dialog, so the notification is sent by hand,
  // after the cell has its new value, as for an edit already made.
  dynamic_cast<CGridCellCheckbox*>(sheet->GetCell(row, 0))->SetData(on);
  dialog.OnGridNotify(sheet, GRID_CELL_CHANGED, row, 0);
}

class ConceptModelDialogsGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt widgets need an application object, so it comes first. The tree and the attribute sets
    // outlive a test and are emptied here; the attribute layer is installed before a test makes
    // its coverages.
    ensureApplication();
    ptResetTree();
    fcDeleteAllCoverageAtts();
    fcInstallAttributeLayer();
  }
  void TearDown() override {
    CoverageBuilder::FreeCoverageList();
    ptResetTree();
    fcDeleteAllCoverageAtts();
    // The hooks go last, so that they are still in place while the coverages, the tree and the
    // attribute sets are released.
    feSetAttributeHooks(nullptr);
  }
  coveragerec* coverageIn(ETreeItemConMod* model) {
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    return coverage;
  }
  template <class Dialog>
  void open(Dialog& dialog) {
    dialog.show();
    // A failing ASSERT in this helper leaves the helper, not the test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }
  RecordingUserInterface ui;
};

TEST_F(ConceptModelDialogsGuiTest, ANewModelShowsModflowWithLpfAndTransportOff) {
  ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
  CDlgConModProp dialog(*item->GetModel());
  open(dialog);
  EXPECT_EQ(dialog.TypeCombo()->currentText(), "MODFLOW");
  CSpreadSheetZELT* grid = dialog.Grid();
  ASSERT_EQ(grid->GetRowCount(), 7);
  EXPECT_EQ(grid->GetItemText(1, 1), "LPF");
  EXPECT_EQ(dynamic_cast<CGridCellCheckbox*>(grid->GetCell(2, 1))->GetData(), 0);
  EXPECT_TRUE(editable(grid, 1));
  EXPECT_TRUE(editable(grid, 2));
  // Row 2 is the transport switch, off in a new model; the rows after it depend on it and stay
  // locked until it is on.
  for (int row = 3; row <= 6; ++row) EXPECT_FALSE(editable(grid, row)) << row;

  // Transport on with MT3DMS: the model can be chosen, the RT3D reaction cannot.
  dynamic_cast<CGridCellCheckbox*>(grid->GetCell(2, 1))->SetData(1);
  dialog.OnGridNotify(grid, GRID_CELL_CHANGED, 2, 1);
  EXPECT_TRUE(editable(grid, 3));
  EXPECT_FALSE(editable(grid, 4));
  // The edit has reached the dialog's working copy with no OK pressed.
  EXPECT_EQ(dialog.WorkingCopy().m_transport3d, 1);
  dialog.hide();
}

TEST_F(ConceptModelDialogsGuiTest, OkPrunesWhatTheChosenSimulatorDoesNotUse) {
  ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
  EConModKVX& model = *item->GetModel();
  model.m_transport3d = 1;
  model.m_transportModel = "SEAM3D";
  // One record each is enough, since the test compares counts and not contents.
  model.SetSpecies({mtspeciesrec{}});
  model.SetParameters({EMtReactionParameter{}});
  struct Case {
    const char* type;
    std::size_t species, parameters;
  } cases[] = {{"MODFLOW", 1, 0}, {"WASH123D", 0, 0}};
  // MODFLOW with SEAM3D keeps the species but drops the reaction parameters; WASH123D keeps
  // neither, although transport was on.
  for (const Case& c : cases) {
    CDlgConModProp dialog(model);
    open(dialog);
    dialog.TypeCombo()->setCurrentText(c.type);
    // Qt sends activated for a user's choice and not for setCurrentText, so the test emits it to
    // make the dialog react to the new type.
    emit dialog.TypeCombo()->activated(dialog.TypeCombo()->currentIndex());
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), 1) << c.type;
    EXPECT_EQ(dialog.WorkingCopy().GetModel(), c.type);
    EXPECT_EQ(dialog.WorkingCopy().GetSpecies().size(), c.species) << c.type;
    EXPECT_EQ(dialog.WorkingCopy().GetParameters().size(), c.parameters) << c.type;
  }
}

// OK in the properties command: the model's coverages keep only the types the model now offers.
TEST_F(ConceptModelDialogsGuiTest, PropertiesOkCutsTheCoveragesSetsToWhatTheModelNowOffers) {
  const struct {
    const char* name;
    std::set<std::string> before;
    std::function<void(CDlgConModProp&)> edit;
    std::set<std::string> after;
  } cases[] = {
      {"transport off",
       {"Specified Conc.", "Specified Head"},
       [](CDlgConModProp& dialog) {
         // Row 2 of the grid is the transport switch. Without transport the model stops offering
         // "Specified Conc.", while "Specified Head" does not depend on it.
         dynamic_cast<CGridCellCheckbox*>(dialog.Grid()->GetCell(2, 1))->SetData(0);
         dialog.OnGridNotify(dialog.Grid(), GRID_CELL_CHANGED, 2, 1);
       },
       {"Specified Head"}},
      {"another simulator",
       {"Specified Head", "Wells"},
       [](CDlgConModProp& dialog) {
         // "Wells" is offered by both simulators and stays in the set; "Specified Head" is not
         // offered by FEMWATER and is cut.
         dialog.TypeCombo()->setCurrentText("FEMWATER");
         emit dialog.TypeCombo()->activated(dialog.TypeCombo()->currentIndex());
       },
       {"Wells"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
    // Transport is on from the start, so "Specified Conc." is a valid choice before the dialog
    // switches it off.
    item->GetModel()->m_transport3d = 1;
    coveragerec* coverage = coverageIn(item);
    fcGetCoverageAtts(coverage)->SetBcTypes(c.before);
    // The properties command does not return until its dialog closes, so the edits are registered
    // beforehand and run while it is open. Capturing c by reference works because the command runs
    // within the same pass of the loop.
    whenModal([&c](QWidget* modal) {
      auto* dialog = dynamic_cast<CDlgConModProp*>(modal);
      ASSERT_NE(dialog, nullptr);
      c.edit(*dialog);
      dialog->OnOK();
    });
    ASSERT_TRUE(fcConceptModelProperties(item));
    EXPECT_EQ(fcGetCoverageAtts(coverage)->GetBcTypes(), c.after);
  }
}

TEST_F(ConceptModelDialogsGuiTest, EmptyAndTakenNamesAreRefused) {
  ETreeItemConMod* first = fcNewConceptModel(ptGetMapRoot());
  ETreeItemConMod* second = fcNewConceptModel(ptGetMapRoot());
  CDlgConModProp dialog(*second->GetModel());
  open(dialog);
  struct Case {
    std::string name, message;
  } refused[] = {
      {"", "You must give the Conceptual Model a name"},
      {first->GetModel()->GetName(), "A conceptual model with the name \"" + first->GetModel()->GetName() +
                                         "\" already exists. You must rename your conceptual model."},
  };
  for (const Case& c : refused) {
    // Cleared for each name, so that the count of 1 and messages[0] belong to this attempt.
    ui.messages.clear();
    dialog.NameEdit()->setText(QString::fromStdString(c.name));
    dialog.OnOK();
    // A refusal leaves the dialog open, which lets the loop try the next name on the same window.
    EXPECT_TRUE(dialog.isVisible()) << c.name;
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages[0].text, c.message);
  }
  // Its own name passes without the check.
  dialog.NameEdit()->setText(QString::fromStdString(second->GetModel()->GetName()));
  dialog.OnOK();
  EXPECT_EQ(dialog.result(), 1);
}

TEST_F(ConceptModelDialogsGuiTest, ASlashTypedIntoTheNameIsRemovedWithAWarning) {
  ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
  CDlgConModProp dialog(*item->GetModel());
  open(dialog);
  dialog.NameEdit()->setFocus();
  // The typed text has to replace the default name; without the selection it would be added to it
  // and the result would not be "ab".
  dialog.NameEdit()->selectAll();
  QTest::keyClicks(dialog.NameEdit(), "a/b");
  EXPECT_EQ(dialog.NameEdit()->text(), "ab");
  // Three keys but one warning: the letters pass silently.
  EXPECT_EQ(ui.messages.size(), 1u);
  dialog.hide();
}

TEST_F(ConceptModelDialogsGuiTest, AModflowSourceSinkSetOpensOnItsPresetAndAClickMakesItCustom) {
  coveragerec* coverage = coverageIn(fcNewConceptModel(ptGetMapRoot()));
  ECovAtts& atts = *fcGetCoverageAtts(coverage);
  std::vector<std::string> sources;
  atts.GetSourceSinkChoices(sources);
  // Built from what the model offers rather than from a fixed list. All sources but the two erased
  // below make up the set that the dialog recognises as its source/sink preset.
  std::set<std::string> chosen(sources.begin(), sources.end());
  chosen.erase("Stream");
  chosen.erase("Trans. Observed Flow");
  atts.SetBcTypes(chosen);

  CDlgCovSetup dialog(coverage);
  open(dialog);
  EXPECT_EQ(dialog.PresetCombo()->currentText(), "Source/sink coverage");
  // The click is in the observation grid and leaves the sources as they were, so the preset covers
  // more than the source set.
  click(dialog, GRID_OBS, rowOf(dialog.SetGrid(GRID_OBS), "Head"), 1);
  EXPECT_EQ(dialog.PresetCombo()->currentText(), "Custom");
  dialog.hide();
}

TEST_F(ConceptModelDialogsGuiTest, AllChecksHeadButNeverTransHeadAndPartnersExcludeEachOther) {
  coveragerec* coverage = coverageIn(fcNewConceptModel(ptGetMapRoot()));
  CDlgCovSetup dialog(coverage);
  open(dialog);
  CSpreadSheetZELT* obs = dialog.SetGrid(GRID_OBS);
  const int head = rowOf(obs, "Head"), transHead = rowOf(obs, "Trans. Head");
  // rowOf gives -1 for an entry that is not offered, and that must not reach click() as a row.
  ASSERT_GT(head, 0);
  ASSERT_GT(transHead, 0);
  // "All" cannot check both heads, since they exclude each other; it takes "Head" and leaves
  // "Trans. Head" off. Checking "Trans. Head" by hand afterwards turns "Head" off.
  click(dialog, GRID_OBS, 1, 1);
  EXPECT_EQ(checkAt(obs, head), 1);
  EXPECT_EQ(checkAt(obs, transHead), 0);
  click(dialog, GRID_OBS, transHead, 1);
  EXPECT_EQ(checkAt(obs, head), 0);
  EXPECT_EQ(checkAt(obs, transHead), 1);
  // Values other than heads (the observed flows "All" checked) leave "Use well screen" out.
  EXPECT_EQ(dialog.ObsOptionCombo()->count(), 2);
  dialog.hide();
}

TEST_F(ConceptModelDialogsGuiTest, CheckingASourceSetsTheBoundaryAndOkStoresTheSetsAndName) {
  coveragerec* coverage = coverageIn(fcNewConceptModel(ptGetMapRoot()));
  CDlgCovSetup dialog(coverage);
  open(dialog);
  // The boundary box has to be off at first, or the check after the click would prove nothing.
  ASSERT_FALSE(dialog.BoundaryCheck()->isChecked());
  click(dialog, GRID_BCS, rowOf(dialog.SetGrid(GRID_BCS), "Wells"), 1);
  EXPECT_TRUE(dialog.BoundaryCheck()->isChecked());

  // The empty name makes OK stop before it writes: the clicked type is held by the dialog but has
  // not reached the coverage.
  dialog.NameEdit()->setText("");
  dialog.OnOK();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You must give the Coverage a name");
  EXPECT_TRUE(fcGetCoverageAtts(coverage)->GetBcTypes().empty()) << "nothing written before OK";

  dialog.NameEdit()->setText("Wells");
  // The second OK on the same dialog stores the click made before the refusal, together with the
  // name and the boundary flag, and rebuilds the tables.
  dialog.OnOK();
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(coverage->GetName(), "Wells");
  EXPECT_EQ(fcGetCoverageAtts(coverage)->GetBcTypes(), std::set<std::string>{"Wells"});
  EXPECT_TRUE(fcGetCoverageAtts(coverage)->m_defineBoundary);
  EXPECT_TRUE(fcGetCoverageAtts(coverage)->HasColumn(FK_POINT, "Flow rate")) << "tables rebuilt";
}

TEST_F(ConceptModelDialogsGuiTest, MembersTheCatalogueDoesNotOfferSurviveOk) {
  coveragerec* coverage = coverageIn(fcNewConceptModel(ptGetMapRoot()));
  // "Chemical pump" has no row in the grid, so OK cannot take the new set from the checked rows
  // alone; it has to carry over the members it does not show.
  fcGetCoverageAtts(coverage)->SetBcTypes({"Wells", "Chemical pump"});
  CDlgCovSetup dialog(coverage);
  open(dialog);
  EXPECT_EQ(rowOf(dialog.SetGrid(GRID_BCS), "Chemical pump"), -1) << "not shown";
  dialog.OnOK();
  EXPECT_EQ(fcGetCoverageAtts(coverage)->GetBcTypes(), (std::set<std::string>{"Chemical pump", "Wells"}));
}

TEST_F(ConceptModelDialogsGuiTest, ACoverageWithoutAModelCanOnlyBeRenamed) {
  // With no parent item the coverage belongs to no model, so there is no catalogue to choose from
  // and everything but the name is locked.
  coveragerec* coverage = coverageIn(nullptr);
  CDlgCovSetup dialog(coverage);
  open(dialog);
  EXPECT_FALSE(dialog.SetGrid(GRID_BCS)->isEnabled());
  EXPECT_FALSE(dialog.PresetCombo()->isEnabled());
  EXPECT_FALSE(dialog.BoundaryCheck()->isEnabled());
  EXPECT_TRUE(dialog.NameEdit()->isEnabled());
  dialog.hide();
}

}  // namespace

namespace {

TEST_F(ConceptModelDialogsGuiTest, AnotherWashTypeReloadsTheSourceAndObservationChecksButKeepsTheAreal) {
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  model->GetModel()->m_model = "WASH123D";
  // Two flow domains are on, so the type box has a real choice to offer and is enabled.
  model->GetModel()->m_flow2d = 1;
  model->GetModel()->m_flow1d = 1;
  coveragerec* coverage = coverageIn(model);
  fcGetCoverageAtts(coverage)->m_coverageType = "2D";
  CDlgCovSetup dialog(coverage);
  open(dialog);
  ASSERT_TRUE(dialog.TypeCombo()->isEnabled());
  EXPECT_EQ(dialog.TypeCombo()->currentText(), "2D");
  for (int grid : {GRID_BCS, GRID_AREAL}) {
    // More than two rows means that at least one entry follows the "All" row, so row 2 can be
    // clicked.
    ASSERT_GT(dialog.SetGrid(grid)->GetRowCount(), 2) << grid;
    click(dialog, grid, 2, 1);
  }
  dialog.TypeCombo()->setCurrentText("1D");
  emit dialog.TypeCombo()->activated(dialog.TypeCombo()->currentIndex());
  CSpreadSheetZELT* bcs = dialog.SetGrid(GRID_BCS);
  // The clicks above were not stored with OK, so the coverage's own set is still empty, and a
  // source grid loaded from it again shows no checks.
  for (int r = 2; r < bcs->GetRowCount(); ++r) EXPECT_EQ(checkAt(bcs, r), 0) << bcs->GetItemText(r, 1);
  // This check was not stored either; that it is still there shows that the areal grid was not
  // reloaded.
  EXPECT_EQ(checkAt(dialog.SetGrid(GRID_AREAL), 2), 1);
  EXPECT_EQ(dialog.WorkingCopy().m_coverageType, "1D");
  dialog.hide();
}

}  // namespace
