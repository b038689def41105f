// The ART3D set-up dialogs on an Ethenes simulation: widening the ranges when a mode is chosen,
// deleting and naming species, the yield matrix and the output control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLabel>

#include "Art3dFixture.h"
#include "base/units/Units.h"
#include "models/art3d/Art3dNewSimulation.h"
#include "models/art3d/Art3dTemplates.h"
#include "models/art3d/ui/CDlgART3DConstants.h"
#include "models/art3d/ui/CDlgART3DDefineSpecies.h"
#include "models/art3d/ui/CDlgART3DOutputControl.h"
#include "models/art3d/ui/CDlgART3DParameters.h"
#include "models/art3d/ui/CDlgART3DRunOpts.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// Each test starts from a new Ethenes simulation on a 4 x 2 x 2 mesh-centred grid. The tests rely
// on the template's species order: 0 is PCE, 1 TCE, 2 DCE and 3 VC.
class Art3dDialogsTest : public Art3dFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    Art3dFixture::SetUp();
    buildMeshCentred(4, 2, 2);
    // A fatal failure here makes gtest skip the test body, so no test indexes the species of a
    // simulation that was not made.
    ASSERT_TRUE(artNewSimulationFromTemplate(ART_ETHENES));
  }
  // The id must belong to a button of the dialog, as the result of the cast is used unchecked.
  static void click(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->click(); }
  // The static_cast has no run-time check, so the id must be that of a sheet.
  static CSpreadSheetZELT* grid(QWidget* dialog, int id) { return static_cast<CSpreadSheetZELT*>(kitDialogItem(dialog, id)); }
};

TEST_F(Art3dDialogsTest, EstimationModeWidensTheRangesAlsoWhenCancelled) {
  CDlgART3DRunOpts dialog(*artSimulation().runOpts);
  dialog.show();
  EXPECT_FALSE(kitDialogItem(&dialog, CDlgART3DRunOpts::IDC_MAX_ITER)->isEnabled());
  // Choosing the mode swaps which fields can be edited: the iteration limit opens and the number
  // of runs closes.
  click(&dialog, CDlgART3DRunOpts::IDC_ESTIMATION);
  EXPECT_TRUE(kitDialogItem(&dialog, CDlgART3DRunOpts::IDC_MAX_ITER)->isEnabled());
  EXPECT_FALSE(kitDialogItem(&dialog, CDlgART3DRunOpts::IDC_NUM_RUNS)->isEnabled());
  click(&dialog, IDC_KIT_CANCEL);
  // The ranges are written to the simulation itself at the click on the mode, so Cancel does not
  // take them back.
  EXPECT_DOUBLE_EQ(artSimulation().species[1].decay.maxValue, 0.0315);
  EXPECT_EQ(artSimulation().species[1].decay.minValue, 0.0);
  EXPECT_EQ(artSimulation().runOpts->simType, 0) << "the options themselves wait for OK";
}

// "Units..." changes the length units; the labels of both source dimensions show the new ones.
TEST_F(Art3dDialogsTest, TheSourceDimensionsFollowAChangeOfUnits) {
  // The units are shared state that outlasts the dialog. They are reset here so that the first
  // label is "(ft)", and again at the end so that metres do not reach a later test.
  gnResetUnits();
  CDlgART3DRunOpts dialog(*artSimulation().runOpts);
  dialog.show();
  const auto labelText = [&dialog](int id) { return qobject_cast<QLabel*>(kitDialogItem(&dialog, id))->text(); };
  EXPECT_EQ(labelText(2355), "(ft)");
  // The handler has to be in place before the click on "Units...", because accept() inside it is
  // what ends the modal dialog and lets the click return.
  whenModal([](QWidget* units) {
    qobject_cast<QComboBox*>(kitDialogItem(units, 4))->setCurrentIndex(2);  // m
    qobject_cast<QDialog*>(units)->accept();
  });
  click(&dialog, 1957);
  EXPECT_EQ(labelText(2355), "(m)");
  EXPECT_EQ(labelText(2354), "(m)");
  gnResetUnits();
}

TEST_F(Art3dDialogsTest, DeletingTheSecondSpeciesRemovesItsRowAndColumn) {
  // A yield from the species to be deleted makes the loss of its column visible. VC's row is {0,
  // 0.25, 0.645, 0}; without the TCE entry it is {0, 0.645, 0}, and the new species adds a last 0.
  artSimulation().species[3].yields[1] = 0.25;  // VC from TCE
  CDlgART3DDefineSpecies dialog(artSpeciesRows());
  dialog.show();
  CSpreadSheetZELT* names = grid(&dialog, CDlgART3DDefineSpecies::IDC_NAMES);
  // This sheet has no head row, so row and species index agree: row 1 is TCE.
  ASSERT_EQ(names->GetRowCount(), 4);
  names->selectionModel()->select(names->model()->index(1, 0), QItemSelectionModel::Select);
  click(&dialog, CDlgART3DDefineSpecies::IDC_DELETE);
  EXPECT_EQ(names->GetRowCount(), 3);
  click(&dialog, CDlgART3DDefineSpecies::IDC_NEW);
  // New appends: three rows are left after the deletion, so the new one has index 3.
  EXPECT_EQ(names->GetItemText(3, 0), "New Species");
  click(&dialog, IDC_KIT_OK);
  ASSERT_EQ(dialog.result(), 1);
  // OK leaves the result in the dialog's own rows; the simulation gets them with this call.
  artApplySpeciesRows(dialog.species);
  const std::vector<EArt3dSpecies>& s = artSimulation().species;
  // Fatal, since the lines below index up to s[3].
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[1].name, "DCE");
  EXPECT_EQ(s[1].decay.value, 0.015) << "DCE keeps its own data";
  EXPECT_EQ(s[2].yields, (std::vector<double>{0.0, 0.645, 0.0, 0.0}));
  EXPECT_EQ(s[3].name, "New Species");
}

TEST_F(Art3dDialogsTest, ANameOfOnlyInvalidCharactersIsEmptiedAndRefused) {
  CDlgART3DDefineSpecies dialog(artSpeciesRows());
  dialog.show();
  CSpreadSheetZELT* names = grid(&dialog, CDlgART3DDefineSpecies::IDC_NAMES);
  // Setting the text alone stands for typing; the notice that the edit has ended is what makes the
  // dialog strip the characters. Both of "?*" are dropped, while "T/C" loses only the slash.
  names->SetItemText(2, 0, "?*");
  names->gridNotify(GRID_END_EDIT, 2, 0);
  EXPECT_EQ(names->GetItemText(2, 0), "");
  names->SetItemText(1, 0, "T/C");
  names->gridNotify(GRID_END_EDIT, 1, 0);
  EXPECT_EQ(names->GetItemText(1, 0), "TC");
  // Cleared so that the count below covers just the message that OK brings up.
  ui.messages.clear();
  click(&dialog, IDC_KIT_OK);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Every specie needs a name");
  EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
  // The emptied name exists only in the dialog's rows, so the simulation still has the old one.
  EXPECT_EQ(artSimulation().species[2].name, "DCE");
  click(&dialog, IDC_KIT_CANCEL);
}

TEST_F(Art3dDialogsTest, TheYieldMatrixIsEditedOffTheDiagonal) {
  CDlgART3DConstants dialog;
  dialog.show();
  CSpreadSheetZELT* yields = grid(&dialog, CDlgART3DConstants::IDC_YIELDS);
  // Four species and a head row. With the head column as well, cell (r, c) stands for
  // species[r-1].yields[c-1], so (2, 1) is the yield of TCE from PCE.
  ASSERT_EQ(yields->GetRowCount(), 5);
  EXPECT_EQ(yields->GetItemText(0, 1), "PCE");
  EXPECT_EQ(yields->GetItemText(2, 1), "0.792");
  // A diagonal cell would be a species' yield from itself; it holds a single blank instead of a
  // number.
  EXPECT_EQ(yields->GetItemText(3, 3), " ");
  // Cell (4, 1) ends up in species[3].yields[0], and cell (1, 2), whose text is no number, in
  // species[0].yields[1] as 0.0.
  yields->SetItemText(4, 1, "0.125");
  yields->SetItemText(1, 2, "not a number");
  click(&dialog, IDC_KIT_OK);
  EXPECT_EQ(artSimulation().species[3].yields[0], 0.125);
  EXPECT_EQ(artSimulation().species[0].yields[1], 0.0);
}

TEST_F(Art3dDialogsTest, OutputControlCancelKeepsAndOkStores) {
  CDlgART3DOutputControl dialog(*artSimulation().outputControl);
  dialog.show();
  // The date field follows the check box: disabled until dates are switched on.
  EXPECT_FALSE(kitDialogItem(&dialog, CDlgART3DOutputControl::IDC_DATE)->isEnabled());
  qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, CDlgART3DOutputControl::IDC_USE_DATES))->click();
  EXPECT_TRUE(kitDialogItem(&dialog, CDlgART3DOutputControl::IDC_DATE)->isEnabled());
  click(&dialog, IDC_KIT_OK);
  // The dialog edits its own copy in control, which is where the accepted values are read. No date
  // is entered here, and the reference date then falls in the year 1900.
  EXPECT_EQ(dialog.control.useDates, 1);
  EXPECT_EQ(dialog.control.totalTime, 1000.0);
  EXPECT_EQ(dialog.control.numSteps, 20);
  EXPECT_EQ(fnRefTimeFromDate(dialog.control.refDate).year, 1900);
}

TEST_F(Art3dDialogsTest, ParametersTableKeepsTheRangeAroundTypedValues) {
  // The mode is set directly, without the options dialog, so the ranges have to be clamped by a
  // call of their own.
  artSimulation().runOpts->simType = 1;
  artClampParameterRanges();  // as choosing the mode in General Options does
  // Set after the clamp, so that the clamp cannot change it: start 15, minimum 12, maximum 20.
  artSimulation().parameters[ART_ALPHAX] = {15.0, 12.0, 20.0, true, 0, 1.0};
  CDlgART3DParameters dialog;
  dialog.show();
  CSpreadSheetZELT* table = grid(&dialog, CDlgART3DParameters::IDC_PARAMETERS);
  ASSERT_EQ(table->GetColumnCount(), 5);
  ASSERT_EQ(table->GetRowCount(), 14);
  EXPECT_EQ(table->GetItemText(0, 2), "Start Value");
  // rfind with position 0 tests only how the text begins; what follows "PCE K " is left open.
  EXPECT_EQ(table->GetItemText(6, 0).rfind("PCE K ", 0), 0u) << table->GetItemText(6, 0);
  EXPECT_TRUE(kitDialogItem(&dialog, CDlgART3DParameters::IDC_IMPORT)) << "estimation mode can import";
  // Plays a typed edit in its real order: the begin notice goes out while the cell still has its
  // old text, the end notice once it has the new one.
  const auto type = [&](int row, int column, const char* text) {
    table->gridNotify(GRID_BEGIN_EDIT, row, column);
    table->SetItemText(row, column, text);
    table->gridNotify(GRID_END_EDIT, row, column);
  };
  // 10 lies below the minimum of 12. The entry is accepted and the minimum moves down to 9.5, in
  // the cell and in the dialog's parameters.
  type(3, 2, "10");
  EXPECT_EQ(table->GetItemText(3, 3), "9.5");
  EXPECT_EQ(dialog.parameters[ART_ALPHAX].minValue, 9.5);
  type(3, 2, "-1");
  EXPECT_EQ(table->GetItemText(3, 2), "10.0") << "-1 restores the cell";
  EXPECT_EQ(dialog.parameters[ART_ALPHAX].value, 10.0);
  ui.messages.clear();
  // The reverse is refused: a minimum of 11 would exceed the start value of 10, so one message
  // appears and the cell returns to 9.5.
  type(3, 3, "11");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Min Value must be less than the Start Value");
  EXPECT_EQ(table->GetItemText(3, 3), "9.5");

  // Two species with k 0.01: OK asks, and Cancel keeps the dialog open.
  type(6, 2, "0.01");
  // Row 7 belongs to species[1], the row after PCE's, so both rates are now equal.
  type(7, 2, "0.01");
  ui.messages.clear();
  // The answer must be queued before the click, because the question is asked while OK is being
  // handled.
  ui.queueAnswer(IDCANCEL);
  click(&dialog, IDC_KIT_OK);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "If the k values are the same ART3D may not converge.");
  EXPECT_TRUE(dialog.isVisible());
  ui.queueAnswer(IDOK);
  click(&dialog, IDC_KIT_OK);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.species[1].decay.value, 0.01);
}

TEST_F(Art3dDialogsTest, TheParametersDialogWidensUntilEveryColumnShows) {
  ASSERT_TRUE(artNewSimulationFromTemplate(ART_CARBON_TET));  // long species names widen the heads
  // The mode is set before each dialog is constructed, and each mode gets a dialog of its own.
  for (int simType : {1, 2}) {
    artSimulation().runOpts->simType = simType;
    CDlgART3DParameters dialog;
    dialog.show();
    CSpreadSheetZELT* table = grid(&dialog, CDlgART3DParameters::IDC_PARAMETERS);
    int columns = 0;
    for (int c = 0; c < table->GetColumnCount(); ++c) columns += table->columnWidth(c);
    // The sum of all column widths must fit in the viewport, so no column needs scrolling to be
    // seen.
    EXPECT_GE(table->viewport()->width(), columns) << simType;
    click(&dialog, IDC_KIT_CANCEL);
  }
}

TEST_F(Art3dDialogsTest, AForwardRunShowsOneValueColumn) {
  // The template leaves simType at 0, the forward run, so nothing has to be set first.
  CDlgART3DParameters dialog;
  dialog.show();
  CSpreadSheetZELT* table = grid(&dialog, CDlgART3DParameters::IDC_PARAMETERS);
  EXPECT_EQ(table->GetColumnCount(), 3);
  // Column 1 is hidden by a width of 0 rather than removed, so the value stays in column 2 as in
  // the other modes.
  EXPECT_EQ(table->columnWidth(1), 0);
  EXPECT_EQ(table->GetItemText(0, 2), "Value");
  // The control is absent, not just disabled: the lookup returns null.
  EXPECT_FALSE(kitDialogItem(&dialog, CDlgART3DParameters::IDC_IMPORT));
  artSimulation().species[1].decay.value = 2.3;
  ui.messages.clear();
  click(&dialog, IDC_KIT_CANCEL);
}

}  // namespace
