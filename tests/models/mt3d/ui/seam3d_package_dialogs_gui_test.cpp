// The SEAM3D package dialogs on screen: the cometabolism table and its substrate group, the NAPL
// counts held to their limits, the biodegradation sheet's screen-cell check and tables, and the
// dechlorination pages' rows, with the commands' warnings.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QTabWidget>

#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/mt3d/TransportFixture.h"
#include "models/mt3d/simulation/BiodegradationPackage.h"
#include "models/mt3d/simulation/CometNaplPackages.h"
#include "models/mt3d/simulation/ReductPackage.h"
#include "models/mt3d/ui/CDlgCometabolismPackage.h"
#include "models/mt3d/ui/CDlgSeam3DNAPL.h"
#include "models/mt3d/ui/CDlgSeam3dBiodegPackage.h"
#include "models/mt3d/ui/CDlgSeam3dDechlorPackage.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

using Strings = std::vector<std::string>;

// The tests build a SEAM3D simulation from a species definition, open a package dialog on a
// record, and compare the rows and the stored results with what that definition allows.
class Seam3dPackageDialogsTest : public TransportFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // An ASSERT here ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // the test as well. The package records are left for the tests to initialise.
  void seam3d(int ni, int nj, int nk, const EMtSeam3DDefineSpecies& d) {
    newSimulation(ni, nj, nk);
    mtNewSimulation();
    ASSERT_TRUE(mtSimulation().basic);
    mtSimulation().flavour = kSeam3d;
    mtSeam3DDefineSpecies() = d;
    // The species list is derived from the same definition that was just stored, so the two agree.
    mtSetSeam3DDefaultSpecies(d, mtSpecies());
  }
  static CSpreadSheetZELT* sheet(QWidget* dialog, int id) { return dynamic_cast<CSpreadSheetZELT*>(kitDialogItem(dialog, id)); }
  // Starts at row 1 because row 0 holds the headings.
  static Strings column(CSpreadSheetZELT* grid, int c) {
    Strings texts;
    for (int r = 1; r < grid->GetRowCount(); ++r) texts.push_back(grid->GetItemText(r, c));
    return texts;
  }
};

TEST_F(Seam3dPackageDialogsTest, CometabolismRowsAndSubstrateGroup) {
  EMtSeam3DDefineSpecies d;
  d.numRecalcitrant = 1;
  // DCE stays off, so the table must go from TCE straight to VC without an empty row.
  d.cometabolizeTCE = d.cometabolizeVC = 1;
  std::vector<EMtSpecies> species;
  mtSetSeam3DDefaultSpecies(d, species);
  cometrec record{};
  // Each slot holds its own index, so a number in the grid tells which slot it came from. Row 3
  // reads 2, 5, 8, 11: the record keeps three compounds for one column, then three for the next.
  for (std::size_t v = 0; v < record.size(); ++v) record[v] = static_cast<double>(v);
  CDlgCometabolismPackage dialog(d, species, record);
  dialog.show();
  CSpreadSheetZELT* grid = sheet(&dialog, 2460);
  EXPECT_EQ(column(grid, 0), (Strings{"Recalcitrant1", "TCE", "VC"}));
  EXPECT_EQ((Strings{grid->GetItemText(3, 1), grid->GetItemText(3, 2), grid->GetItemText(3, 3), grid->GetItemText(3, 4)}),
            (Strings{"2.0", "5.0", "8.0", "11.0"}));
  EXPECT_EQ(qobject_cast<QGroupBox*>(kitDialogItem(&dialog, 20))->title(), "Substrate: Substrate_1");

  // With methanotrophs on, methane takes the substrate's place in the group's title.
  d.methanotrophs = 1;
  CDlgCometabolismPackage methane(d, species, record);
  methane.show();
  EXPECT_EQ(qobject_cast<QGroupBox*>(kitDialogItem(&methane, 20))->title(), "Methane");
}

TEST_F(Seam3dPackageDialogsTest, CommandsWarnWithoutSpeciesOrRecord) {
  // There is no simulation yet, so each command gives its own warning and opens nothing. The texts
  // are compared exactly, including the double space in the first.
  mtSeam3DNAPLDialog();
  mtSeam3DCometabolismDialog();
  mtSeam3DBiodegradationDialog();
  EXPECT_EQ(texts(), (Strings{"You must define species before entering data  in this package.",
                              "You must have species defined in order to access this dialog",
                              "You must define species before entering data in this package."}));
  // Reading the texts does not remove them, so they are cleared before the next warning is
  // checked.
  ui.messages.clear();
  // Now there are species but no cometabolism record, which gives a different message from the
  // same command.
  ASSERT_NO_FATAL_FAILURE(seam3d(1, 1, 1, EMtSeam3DDefineSpecies{}));
  mtSeam3DCometabolismDialog();
  EXPECT_EQ(texts(), (Strings{"You must turn on the Cometabolism package to access this"}));
}

// A stored count above the limit the definition allows opens at the limit, with its first values.
TEST_F(Seam3dPackageDialogsTest, NaplCountsKeepToTheirLimits) {
  EMtSeam3DDefineSpecies d;
  d.numTracers = 2;
  ASSERT_NO_FATAL_FAILURE(seam3d(1, 1, 1, d));
  mtSimulation().packages[mtpkg::bio] = true;
  naplrec record;
  // Five tracers and one hydrocarbon account for the six entries of each list below, tracers
  // first, while the definition has room for only two tracers.
  record.numTracersInNapl = 5;
  record.numHydrocarbonsInNapl = 1;
  record.initialMassFraction = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
  record.solubility = record.molecularWeight = std::vector<double>(6, 1.0);
  CDlgSeam3DNAPL dialog(d, mtSpecies(), record);
  dialog.show();
  EXPECT_EQ(dialog.Limits().limit[naplgroup::tracers], 2);
  EXPECT_EQ(dialog.Limits().limit[naplgroup::hydrocarbons], 1);
  EXPECT_EQ(dialog.counts[naplgroup::tracers], 2);
  CSpreadSheetZELT* grid = dialog.Grid();
  EXPECT_EQ(column(grid, 0), (Strings{"Tracer_1", "Tracer_2", "Substrate_1"}));
  // Tracers fill slots 0 to 4 and the hydrocarbon slot 5. Cutting the tracers to two must drop 0.3
  // to 0.5 and still find 0.6 by the stored count, not by the new one.
  EXPECT_EQ(column(grid, 1), (Strings{"0.1", "0.2", "0.6"})) << "the hydrocarbon follows the five stored tracers";
  // OnOK writes to the simulation's own record, not to the local one the dialog was opened on, so
  // that record has to exist first.
  ASSERT_TRUE(mtInitializeSeam3DNAPLDissolutionPackage());
  dialog.OnOK();
  EXPECT_EQ(mtSimulation().napl->numTracersInNapl, 2);
  // The lists are packed again for the new counts, so the hydrocarbon moves from slot 5 to slot 2.
  EXPECT_EQ(mtSimulation().napl->initialMassFraction, (std::vector<double>{0.1, 0.2, 0.6}));
}

TEST_F(Seam3dPackageDialogsTest, BiodegradationMovesAnInvalidScreenCellAndLabelsItsTables) {
  EMtSeam3DDefineSpecies d;
  d.numSubstrates = 2;
  d.mnIVReduction = d.methanogenesis = 1;
  ASSERT_NO_FATAL_FAILURE(seam3d(2, 2, 1, d));
  ASSERT_TRUE(mtInitializeSeam3DBiodegradationPackage());
  biodegradationrec& bio = *mtSimulation().biodegradation;
  // The grid has 2 x 2 x 1 = 4 cells, so cell 9 does not exist.
  bio.iscr = 9;
  CDlgSeam3dBiodegPackage dialog(bio, d, mtSpecies());
  dialog.show();
  EXPECT_EQ(texts(), (Strings{"The cell specified for the screen output is invalid.  The screen output cell has been "
                              "moved to (1,1,1)."}));
  // The record is corrected as the dialog opens, without waiting for OK.
  EXPECT_EQ(bio.iscr, 1);
  auto* tabs = dialog.findChild<QTabWidget*>();
  ASSERT_TRUE(tabs);
  // The page is made current first, because the sheets are then looked up inside currentWidget.
  tabs->setCurrentIndex(2);
  // Each process is paired with the ones before it in the order O2, Mn, methane, which gives 0 + 1
  // + 2 = 3 rows.
  EXPECT_EQ(column(sheet(tabs->currentWidget(), 2975), 0), (Strings{"Mn-O2", "Methane-O2", "Methane-Mn"}));
  // Six rows match two substrates times three processes: aerobic, which is on by default,
  // manganese and methanogenesis.
  EXPECT_EQ(column(sheet(tabs->currentWidget(), 2974), 0).size(), 6u);
  // Called through QDialog, where reject is public; being virtual, it still runs the dialog's own
  // version.
  static_cast<QDialog&>(dialog).reject();
}

TEST_F(Seam3dPackageDialogsTest, DechlorinationWithoutPceShowsSevenFactors) {
  EMtSeam3DDefineSpecies d;
  ASSERT_NO_FATAL_FAILURE(seam3d(1, 1, 3, d));
  ASSERT_TRUE(mtInitializeSeam3DReductPackage());
  reductrec& rd = *mtSimulation().reductiveDechlorination;
  CDlgSeam3dDechlorPackage dialog(rd, d);
  dialog.show();
  auto* tabs = dialog.findChild<QTabWidget*>();
  ASSERT_TRUE(tabs);
  tabs->setCurrentIndex(4);
  CSpreadSheetZELT* stoich = sheet(tabs->currentWidget(), 2997);
  // The definition leaves PCE out, so the table begins with TCE and has fewer rows than the record
  // has slots.
  EXPECT_EQ(column(stoich, 0).size(), 7u);
  EXPECT_EQ(stoich->GetItemText(1, 0), "TCE->DCE");
  // Row numbers and slots do not run in step, so OK has to map each row back to its slot.
  stoich->SetItemText(7, 1, "0.5");  // VC->Chloride, slot 8
  static_cast<QDialog&>(dialog).accept();
  EXPECT_EQ(rd.stoichFactor[8], 0.5);
  // A slot nobody typed into keeps its initial value, so writing one factor does not shift the
  // others.
  EXPECT_EQ(rd.stoichFactor[0], 0.7923);
}

// The starting-concentration rows follow the minerals and populations; a row's "Edit..." edits that
// array of every layer. "Vary spatially" trades the rate values for their arrays' buttons.
TEST_F(Seam3dPackageDialogsTest, BiodegradationArraysOfStartAndRatePages) {
  EMtSeam3DDefineSpecies d;
  d.feIIIReduction = d.mnIVReduction = 1;
  ASSERT_NO_FATAL_FAILURE(seam3d(2, 2, 2, d));
  ASSERT_TRUE(mtInitializeSeam3DBiodegradationPackage());
  // No array column has this number, so it would show that the editor was never called.
  int edited = -1;
  std::string title;
  // Stands in for the array editor: it notes what was asked for and returns true, so no editor
  // window opens. It holds references to the locals above, which is why the editors are reset at
  // the end of the test.
  mfSetArrayEditors({[&](ArrayEditRequest& r) {
                       edited = r.column;
                       title = r.title;
                       return true;
                     },
                     {}});
  CDlgSeam3dBiodegPackage dialog(*mtSimulation().biodegradation, d, mtSpecies());
  dialog.show();
  auto* tabs = dialog.findChild<QTabWidget*>();
  ASSERT_TRUE(tabs);
  tabs->setCurrentIndex(1);
  auto* start = dynamic_cast<Seam3dTablePage*>(tabs->currentWidget());
  ASSERT_TRUE(start);
  EXPECT_EQ(column(sheet(start, 2973), 0),
            (Strings{"Fe(III)", "Mn(IV)", "Aerobes", "Mn(IV) Reducers", "Fe(III) Reducers"}));
  // The notification stands for a press on "Edit..." in row 3, the aerobes. Rows count from 1 and
  // array columns from 0, so column 2 is asked for.
  start->OnGridNotify(sheet(start, 2973), GRID_CELL_CHANGED, 3, 1);
  EXPECT_EQ(edited, 2);
  EXPECT_EQ(title, "Starting Concentration Array");

  tabs->setCurrentIndex(6);
  QWidget* rates = tabs->currentWidget();
  CSpreadSheetZELT* grid = sheet(rates, 2983);
  // Here a hidden column is one of width 0: the values show first and the buttons of column 2 take
  // their place after the click.
  EXPECT_GT(grid->columnWidth(1), 0);
  EXPECT_EQ(grid->columnWidth(2), 0);
  qobject_cast<QAbstractButton*>(kitDialogItem(rates, 7))->click();
  EXPECT_EQ(grid->columnWidth(1), 0);
  EXPECT_GT(grid->columnWidth(2), 0);
  static_cast<QDialog&>(dialog).accept();
  // OK stores the choice to vary spatially in the record.
  EXPECT_TRUE(mtSimulation().biodegradation->stochopt);
  mfSetArrayEditors({});
}

// Death rates are typed only under "Constant"; OK stores the option for both reducer populations.
TEST_F(Seam3dPackageDialogsTest, DechlorinationDeathRatesFollowTheOption) {
  ASSERT_NO_FATAL_FAILURE(seam3d(1, 1, 1, EMtSeam3DDefineSpecies{}));
  ASSERT_TRUE(mtInitializeSeam3DReductPackage());
  reductrec& rd = *mtSimulation().reductiveDechlorination;
  CDlgSeam3dDechlorPackage dialog(rd, EMtSeam3DDefineSpecies{});
  dialog.show();
  auto* tabs = dialog.findChild<QTabWidget*>();
  ASSERT_TRUE(tabs);
  tabs->setCurrentIndex(2);
  QWidget* rates = tabs->currentWidget();
  CSpreadSheetZELT* death = sheet(rates, 2982);
  // Tests the read-only bit alone, in the column where the rate is typed.
  const auto readOnly = [death](int row) { return (death->GetItemState(row, 1) & CELL_READONLY) != 0; };
  EXPECT_TRUE(readOnly(1) && readOnly(2));
  // Id 13 is "Constant", stored as option 2. Until it is chosen both rows are read-only.
  qobject_cast<QAbstractButton*>(kitDialogItem(rates, 13))->click();
  EXPECT_FALSE(readOnly(1) || readOnly(2));
  death->SetItemText(2, 1, "0.25");
  static_cast<QDialog&>(dialog).accept();
  EXPECT_EQ(rd.deathRateOption[0], 2);
  EXPECT_EQ(rd.deathRateOption[1], 2);
  // Row 2 is the second population, index 1 in the record.
  EXPECT_EQ(rd.deathRate[1], 0.25);
}

}  // namespace
