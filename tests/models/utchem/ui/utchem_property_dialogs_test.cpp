// The UTCHEM reservoir, cell-property and rock-fluid dialogs: the unit texts they show, what they
// enable, and which cell-array edits survive the spreadsheet's and the dialog's Cancel.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "UtchemDialogFixture.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/ui/CDlgReservoir.h"
#include "models/utchem/ui/CDlgUTChemAdsorption.h"
#include "models/utchem/ui/CDlgUTChemCompDensity.h"
#include "models/utchem/ui/CDlgUTChemDiffDisp.h"
#include "models/utchem/ui/CDlgUTChemFluidCompress.h"
#include "models/utchem/ui/CDlgUTChemInterTension.h"
#include "models/utchem/ui/CDlgUTChemOrganicMassTrans.h"
#include "models/utchem/ui/CDlgUTChemRelativePerm.h"
#include "models/utchem/ui/CDlgUTChemViscosity.h"
#include "models/utchem/ui/CDlgUtCellAtts.h"
#include "models/utchem/ui/CDlgUtPhaseBehavior.h"
#include "models/utchem/ui/UtchemCellArrayEditor.h"
#include "support/DialogControls.h"
#include "support/SheetTyping.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

using dialogcontrols::on;
constexpr int kUtchemPropertyDialogsArraySheet = 1783;

// Short accessors for the controls and arrays that the tests share. The dialogs work on records of
// their own, so most tests compare the dialog's record, or the simulation, after DoModal has
// returned.
class UtchemPropertyDialogsTest : public UtchemDialogFixture {
 protected:
  // Reads a label or a line edit by id. The control must be one of these two, because the second
  // cast is used without a check.
  static QString text(QWidget* dialog, int id) {
    QWidget* w = item(dialog, id);
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    return qobject_cast<QLineEdit*>(w)->text();
  }
  static CSpreadSheetZELT* sheet(QWidget* dialog, int id) { return static_cast<CSpreadSheetZELT*>(item(dialog, id)); }
  // The value of an array at a grid cell (layer, column, row as the cell gives them).
  static double& at(chcellarray& array, const gridcellrec* cell) {
    // The cell counts from 1 and the array from 0: the cell with k = 1, j = 2, i = 1 is
    // array[0][1][0]. The result is a reference, so tests use it for setting values too.
    return array[cell->k() - 1][cell->j() - 1][cell->i() - 1];
  }
  // The layer is fixed at 1, the single layer of the grid these tests run on.
  static gridcellrec* cell(int i, int j) { return geGet3DCell(i, j, 1); }
  static void select(std::initializer_list<gridcellrec*> cells) {
    for (gridcellrec* c : cells) seSelectGridCell(static_cast<int>(c->id()), false, false);
  }
};

// Runs the dialog once in each unit system, with surfactant unused in the first round and used in
// the second, and checks the labels together with the two salt fields.
TEST_F(UtchemPropertyDialogsTest, ReservoirUnitsFollowIunitAndSurfactantGatesTheSalts) {
  struct Case {
    int IUNIT;
    unsigned char surfactant;
    const char *compressibility, *pressure;
  };
  for (const Case& c : {Case{0, 0, "1/psi", "psi"}, Case{1, 1, "1/kPa", "kPa"}}) {
    sim().title.IUNIT = c.IUNIT;
    sim().standard[CH_SURFACTANT].ICF = c.surfactant;
    // A value other than the default, so that a disabled edit that came back empty or as 0 would
    // show in the record.
    sim().reservoir.initialChloride = 0.5;
    CDlgReservoir dialog(sim().reservoir, sim());
    QString compressibility, pressure;
    // Both start as true, so in the round without surfactant the expected false has to come from
    // the dialog.
    bool chloride = true, calcium = true;
    whenModal([&](QWidget* d) {
      compressibility = text(d, 5), pressure = text(d, 8);
      chloride = on(d, 18), calcium = on(d, 22);
      click(d, IDC_KIT_OK);
    });
    ASSERT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(compressibility, c.compressibility);
    EXPECT_EQ(pressure, c.pressure);
    EXPECT_EQ(chloride, c.surfactant != 0);
    EXPECT_EQ(calcium, c.surfactant != 0);
    EXPECT_DOUBLE_EQ(dialog.record.initialChloride, 0.5) << "a disabled edit keeps its value";
  }
}

// Two levels of Cancel are told apart: the sheet's Cancel drops one edit, while the dialog's
// Cancel leaves the simulation alone although the dialog's own record has changed.
TEST_F(UtchemPropertyDialogsTest, ArrayEditsReachOnlyTheDialogsCopyAndOnlyOnTheSheetsOk) {
  // A single value of 0.5 does not match the 2 x 2 cells of the grid's layer. The array is
  // therefore made anew with zeros when the sheet opens, and the 0.5 must not show up in it.
  sim().reservoir.POR = chcellarray(1, std::vector<std::vector<double>>(1, std::vector<double>(1, 0.5)));
  const chcellarray before = sim().reservoir.POR;
  CDlgReservoir dialog(sim().reservoir, sim());
  std::string rebuilt;
  whenModal([&](QWidget* d) {
    whenModal([&](QWidget* spreadsheet) {
      rebuilt = sheet(spreadsheet, kUtchemPropertyDialogsArraySheet)->GetItemText(1, 1);
      typeIntoSheet(sheet(spreadsheet, kUtchemPropertyDialogsArraySheet), 1, 1, "0.7");
      click(spreadsheet, IDC_KIT_CANCEL);
    });
    click(d, 9);
    // The second handler is set after the first sheet has closed, so each click on button 9 meets
    // its own handler.
    whenModal([&](QWidget* spreadsheet) {
      typeIntoSheet(sheet(spreadsheet, kUtchemPropertyDialogsArraySheet), 2, 1, "0.35");
      click(spreadsheet, IDC_KIT_OK);
    });
    click(d, 9);
    click(d, IDC_KIT_CANCEL);
  });
  // DoModal returns 2 after Cancel and 1 after OK.
  EXPECT_EQ(dialog.DoModal(), 2);
  EXPECT_EQ(rebuilt, "0.0") << "the porosity of a grid refined since opens rebuilt with 0";
  // Row 2, column 1 of the sheet is [0][0][1] in the array: the column picks the middle index and
  // the row the last one, each less 1 because of the heading row and column. The 0.7 typed at row
  // 1, column 1 is absent, since that sheet was cancelled.
  const chcellarray edited{{{0.0, 0.35}, {0.0, 0.0}}};
  EXPECT_EQ(dialog.record.POR, edited) << "the first sheet was cancelled, the second kept";
  EXPECT_EQ(sim().reservoir.POR, before) << "the dialog's Cancel drops every array edit";
}

// The sheet is opened on an empty array and accepted without typing. The array must be empty again
// afterwards, not filled with a value for every cell.
TEST_F(UtchemPropertyDialogsTest, AWaterCompositionOfOneEverywhereIsEmptied) {
  CDlgReservoir dialog(sim().reservoir, sim());
  ASSERT_EQ(dialog.species.front().kind, CH_WATER);
  dialog.species.front().aqueous.clear();
  whenModal([&](QWidget* d) {
    whenModal([](QWidget* spreadsheet) { click(spreadsheet, IDC_KIT_OK); });
    click(d, 35);
    click(d, IDC_KIT_OK);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_TRUE(dialog.species.front().aqueous.empty());
}

// Editing several cells at once must not flatten values that differ. A field left blank changes
// nothing, and a typed value goes to the selected cells alone.
TEST_F(UtchemPropertyDialogsTest, MixedCellValuesShowBlankAndOnlyTypedValuesAreWritten) {
  chFitSimulationArrays(sim());
  gridcellrec *a = cell(1, 1), *b = cell(1, 2), *other = cell(2, 2);
  // The two selected cells disagree, 0.2 against 0.3, so the field has no common value to show.
  // The third cell is not selected and has to keep its 0.9.
  at(sim().reservoir.POR, a) = 0.2, at(sim().reservoir.POR, b) = 0.3, at(sim().reservoir.POR, other) = 0.9;
  chrelpermrec& k = sim().physical.relPerm;
  // Three arrays that share the sheet get the same starting value in both cells, so a typed value
  // landing in the wrong one can be seen.
  for (chcellarray* array : {&k.S2RW, &k.P2RW, &k.E2W})
    for (gridcellrec* c : {a, b}) at(*array, c) = 0.1;
  select({a, b});
  struct Case {
    QString porosity;
    double expectA, expectB;
  };
  for (const Case& c : {Case{"", 0.2, 0.3}, Case{"0.25", 0.25, 0.25}}) {
    chFitSpeciesArrays(sim());
    // The indices are given as layer, column and row, the nesting of the arrays, and still count
    // from 1.
    std::vector<chcellindex> cells{{a->k(), a->j(), a->i()}, {b->k(), b->j(), b->i()}};
    CDlgUtCellAtts dialog(sim().physical, sim().reservoir, sim().napl, cells, 0);
    QString shown;
    int naplRows = -1;
    whenModal([&](QWidget* d) {
      shown = text(d, 4);
      naplRows = sheet(d, 1785)->GetRowCount();
      if (!c.porosity.isEmpty()) type(d, 4, c.porosity);
      // This cell of the sheet belongs to P2RW. The checks after the dialog expect 0.6 there and
      // an untouched 0.1 in S2RW and E2W.
      typeIntoSheet(sheet(d, 3022), 2, 2, "0.6");
      click(d, IDC_KIT_OK);
    });
    ASSERT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(shown, "") << "0.2 and 0.3 disagree";
    EXPECT_EQ(naplRows, 1) << "no NAPL: the header row only";
    EXPECT_DOUBLE_EQ(at(dialog.reservoir.POR, a), c.expectA);
    EXPECT_DOUBLE_EQ(at(dialog.reservoir.POR, b), c.expectB);
    EXPECT_DOUBLE_EQ(at(dialog.reservoir.POR, other), 0.9) << "an unselected cell";
    const chrelpermrec& edited = dialog.physical.relPerm;
    // The cast is needed only because at() takes a non-const array; nothing is written through it.
    EXPECT_DOUBLE_EQ(at(const_cast<chcellarray&>(edited.P2RW), b), 0.6);
    EXPECT_DOUBLE_EQ(at(const_cast<chcellarray&>(edited.S2RW), b), 0.1);
    EXPECT_DOUBLE_EQ(at(const_cast<chcellarray&>(edited.E2W), a), 0.1);
  }
}

TEST_F(UtchemPropertyDialogsTest, ACellOutsideTheArraysIsSkipped) {
  chFitSimulationArrays(sim());
  // The first index is the array's first cell. The second asks for column 5 and row 7 of a 2 x 2
  // layer, so it must be passed over without being written or making the array larger, which the
  // size checks confirm.
  std::vector<chcellindex> cells{{1, 1, 1}, {1, 5, 7}};
  CDlgUtCellAtts dialog(sim().physical, sim().reservoir, sim().napl, cells, 0);
  whenModal([&](QWidget* d) {
    type(d, 4, "0.4");
    click(d, IDC_KIT_OK);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_DOUBLE_EQ(dialog.reservoir.POR[0][0][0], 0.4);
  EXPECT_EQ(dialog.reservoir.POR.size(), 1u);
  EXPECT_EQ(dialog.reservoir.POR[0].size(), 2u);
}

// The NAPL is added without any arrays. Its COI staying empty proves that the selection is checked
// before the species arrays are fitted to the grid.
TEST_F(UtchemPropertyDialogsTest, CellPropertiesWithoutASelectionWarnsAndFitsNothing) {
  sim().napl.clear();
  chspeciesrec napl;
  napl.kind = CH_NAPL;
  sim().napl.push_back(napl);
  EXPECT_FALSE(chCellPropertiesCommand());
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Must first select cells to edit attributes "});
  EXPECT_TRUE(sim().napl.front().COI.empty());
}

// Fitting happens before the dialog opens and straight in the simulation, so it remains after
// Cancel: arrays of one value become 1 x 2 x 2 zeros, while S1RC, a plain field of the same
// record, keeps its 0.3.
TEST_F(UtchemPropertyDialogsTest, RelativePermeabilityGatesItsFieldsAndItsFittingOutlivesCancel) {
  for (chcellarray* array : sim().physical.relPerm.Arrays()) array->assign(1, {{0.5}});
  sim().physical.massTransfer.ITRAP = 0;
  sim().physical.relPerm.S1RC = 0.3;
  sim().standard[CH_SURFACTANT].ICF = 0;
  sim().standard[CH_ALCOHOL2].ICF = 0;
  // All three start as true, so a false can only come from the controls. The first joins two ids
  // with "or" and is false only when both are disabled.
  bool high = true, micro = true, gas = true;
  whenModal([&](QWidget* d) {
    high = on(d, 26) || on(d, 34), micro = on(d, 16), gas = on(d, 20);
    click(d, IDC_KIT_CANCEL);
  });
  EXPECT_FALSE(chRelativePermeabilityCommand());
  EXPECT_FALSE(high);
  EXPECT_FALSE(micro);
  EXPECT_FALSE(gas);
  const chcellarray zeros(1, std::vector<std::vector<double>>(2, std::vector<double>(2, 0.0)));
  for (chcellarray* array : sim().physical.relPerm.Arrays()) EXPECT_EQ(*array, zeros);
  EXPECT_DOUBLE_EQ(sim().physical.relPerm.S1RC, 0.3);
}

// One click on button 6 changes the correlation: the six G fields are disabled and the two
// constants enabled. OK must still return the G12 given at the start, although its field can no
// longer be edited.
TEST_F(UtchemPropertyDialogsTest, HuhsCorrelationSwapsTheEnabledFieldsAndKeepsTheGValues) {
  chiftrec ift;
  ift.G12 = 4.5;
  CDlgUTChemInterTension dialog(ift);
  std::vector<bool> g, constants;
  whenModal([&](QWidget* d) {
    click(d, 6);
    for (int id : {19, 20, 21, 23, 24, 25}) g.push_back(on(d, id));
    for (int id : {9, 11}) constants.push_back(on(d, id));
    click(d, IDC_KIT_OK);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(g, std::vector<bool>(6, false));
  EXPECT_EQ(constants, std::vector<bool>(2, true));
  EXPECT_EQ(dialog.record.IFT, 1);
  EXPECT_DOUBLE_EQ(dialog.record.G12, 4.5);
}

// Opens the viscosity, density and compressibility dialogs in turn for each unit system. Viscosity
// is ended with OK because its record is checked afterwards; the other two are only looked at and
// cancelled.
TEST_F(UtchemPropertyDialogsTest, FluidUnitLabelsFollowIunitAndGasFieldsNeedComponentSeven) {
  struct Case {
    int IUNIT;
    const char *compress, *density, *temperature, *slope;
  };
  // Every component is used except CH_ALCOHOL2, so the disabled density field can be put down to
  // that one alone.
  std::array<bool, 8> used{};
  used.fill(true);
  used[CH_ALCOHOL2] = false;
  for (const Case& c : {Case{1, "(1/kPa)", "(g/cm^3)", "(C)", "(kPa^-1)"},
                        Case{0, "(1/psi)", "(psi/ft)", "(F)", "(psi^-1)"}}) {
    QString compress, density, temperature, slope;
    bool gasViscosity = true, gasSlope = true, alcohol2 = true;
    chviscrec viscosity;
    viscosity.VIS4 = 0.02;
    // The flag at the end is false, which disables the two gas fields, 21 and 22. VIS4 is preset
    // to 0.02 to show that its value still survives OK.
    CDlgUTChemViscosity visc(viscosity, c.IUNIT, false);
    whenModal([&](QWidget* d) {
      temperature = text(d, 32), slope = text(d, 33);
      gasViscosity = on(d, 21), gasSlope = on(d, 22);
      click(d, IDC_KIT_OK);
    });
    ASSERT_EQ(visc.DoModal(), 1);
    CDlgUTChemCompDensity dens(chdensityrec{}, c.IUNIT, used);
    whenModal([&](QWidget* d) {
      density = text(d, 5);
      alcohol2 = on(d, 19);
      click(d, IDC_KIT_CANCEL);
    });
    dens.DoModal();
    CDlgUTChemFluidCompress comp(chcompressrec{}, c.IUNIT, used);
    whenModal([&](QWidget* d) {
      compress = text(d, 17);
      click(d, IDC_KIT_CANCEL);
    });
    comp.DoModal();
    EXPECT_EQ(compress, c.compress);
    EXPECT_EQ(density, c.density);
    EXPECT_EQ(temperature, c.temperature);
    EXPECT_EQ(slope, c.slope);
    EXPECT_FALSE(gasViscosity);
    EXPECT_FALSE(gasSlope);
    EXPECT_FALSE(alcohol2);
    EXPECT_DOUBLE_EQ(visc.record.VIS4, 0.02) << "a disabled field keeps its value";
  }
}

// Without a NAPL both lists have two choices; a NAPL adds a third. The correlation check box is
// tried in the second case alone, as it depends on that third choice.
TEST_F(UtchemPropertyDialogsTest, MassTransferChoicesFollowTheNaplsAndTheCorrelationSwapsTheConstants) {
  struct Case {
    int napls, choices;
  };
  for (const Case& c : {Case{0, 2}, Case{1, 3}}) {
    std::vector<chspeciesrec> napl(c.napls);
    CDlgUTChemOrganicMassTrans dialog(chmasstransrec{}, napl);
    int solubility = 0, trapping = 0;
    std::vector<bool> calculated, constant;
    whenModal([&](QWidget* d) {
      solubility = qobject_cast<QComboBox*>(item(d, 2572))->count();
      trapping = qobject_cast<QComboBox*>(item(d, 2880))->count();
      if (c.napls > 0) {
        // Index 2 is the third choice, and the record must hold the same number in IMASS after OK.
        dialogcontrols::choose(d, 2572, 2);
        // The first click enables 14, 16, 18 and 20 and disables 12; the second click reverses all
        // five. Reading after each click checks both directions.
        click(d, 10);
        calculated = {on(d, 14), on(d, 16), on(d, 18), on(d, 20), on(d, 12)};
        click(d, 10);
        constant = {on(d, 14), on(d, 16), on(d, 18), on(d, 20), on(d, 12)};
      }
      click(d, IDC_KIT_OK);
    });
    ASSERT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(solubility, c.choices);
    EXPECT_EQ(trapping, c.choices);
    // With no NAPL the handler never filled the two lists, so there is nothing further to compare.
    if (c.napls == 0) continue;
    EXPECT_EQ(calculated, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(constant, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(dialog.record.IMASS, 2);
  }
}

// Text that is no number leaves the coefficient as it was, without blocking the valid entry typed
// in the same row.
TEST_F(UtchemPropertyDialogsTest, TextInADiffusionCellKeepsTheCoefficientAndDispersivitiesShowALength) {
  chspeciesrec water;
  water.kind = CH_WATER;
  // Four different values, so that a column stored in the wrong place is noticed. The sheet's
  // order is not the array's: column 2 is D[3] and column 3 is D[0].
  water.D = {0.1, 0.2, 0.3, 0.4};
  CDlgUTChemDiffDisp dialog(chdisprec{}, 1, {water});
  QString units;
  whenModal([&](QWidget* d) {
    units = text(d, 29);
    typeIntoSheet(sheet(d, 1783), 1, 3, "abc");
    typeIntoSheet(sheet(d, 1783), 1, 2, "0.9");
    click(d, IDC_KIT_OK);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(units, "(m)");
  EXPECT_DOUBLE_EQ(dialog.species[0].D[0], 0.1) << "the aqueous column got text";
  EXPECT_DOUBLE_EQ(dialog.species[0].D[3], 0.9) << "the gas column, first of the four";
}

// The dialog starts with linear sorption on, so one click on check box 3 turns it off; two fields
// and the Kd table must follow at once. The unit argument 0 gives the density label in pounds and
// feet.
TEST_F(UtchemPropertyDialogsTest, UncheckingLinearSorptionDisablesItsFields) {
  chadsorbrec adsorption;
  adsorption.IADSO = 1;
  std::vector<chspeciesrec> napl(1);
  CDlgUTChemAdsorption dialog(adsorption, true, 0, napl);
  std::vector<bool> before, after;
  QString density;
  whenModal([&](QWidget* d) {
    density = text(d, 1856);
    before = {on(d, 4), on(d, 6), on(d, 1783)};
    click(d, 3);
    after = {on(d, 4), on(d, 6), on(d, 1783)};
    click(d, IDC_KIT_CANCEL);
  });
  dialog.DoModal();
  EXPECT_EQ(density, "(lbs/ft^3)");
  EXPECT_EQ(before, std::vector<bool>(3, true));
  EXPECT_EQ(after, std::vector<bool>(3, false));
}

// Each case marks some components as used, opens one page and checks which of its fields can be
// edited.
TEST_F(UtchemPropertyDialogsTest, PhasePagesEnableTheFieldsOfTheUsedComponents) {
  // The values are passed to SetActivePage as page indices, so their order has to match the order
  // of the dialog's pages.
  enum Page { BINODAL, SALINITY, PARTITION, ALCOHOL, CONCENTRATIONS };
  struct Case {
    const char* name;
    std::vector<int> usedKinds;
    Page page;
    // Control ids repeat from page to page, for example 6 on the first page and on the alcohol
    // page, so these lists hold for the case's own page only.
    std::vector<int> enabled, disabled;
  };
  const Case cases[] = {
      {"water, oil, surfactant: binodal", {CH_WATER, CH_OIL, CH_SURFACTANT}, BINODAL, {6, 9, 12, 15, 18, 21},
       {7, 10, 13, 16, 19, 22}},
      {"water, oil, surfactant: alcohol partitioning", {CH_WATER, CH_OIL, CH_SURFACTANT}, ALCOHOL, {},
       {10, 12, 21, 13, 5, 6, 20, 17}},
      {"alcohol 2 without alcohol 1", {CH_WATER, CH_OIL, CH_ALCOHOL2}, ALCOHOL, {5, 6, 20, 17, 21}, {10, 12, 13}},
      {"no calcium: salinity", {CH_WATER, CH_OIL, CH_SURFACTANT, CH_ALCOHOL1}, SALINITY, {6, 9, 12}, {15, 7}},
      {"no oil: concentrations", {CH_WATER}, CONCENTRATIONS, {}, {4, 6, 8}},
  };
  for (const Case& c : cases) {
    std::array<bool, 8> used{};
    for (int kind : c.usedKinds) used[kind] = true;
    chphaserec phase;
    // Given a value of its own so that an OK from any page, with the field enabled or not, must
    // return 2.5.
    phase.HBNS80 = 2.5;
    CDlgUtPhaseBehavior dialog(phase, used);
    QString caption;
    std::vector<int> enabled, disabled;
    whenModal([&](QWidget* d) {
      caption = d->windowTitle();
      auto* sheet = static_cast<CDlgUtPhaseBehavior*>(d);
      sheet->SetActivePage(c.page);
      QWidget* page = sheet->GetActivePage();
      // An id is noted only if it is in the expected state. The lists then equal the expected ones
      // exactly when every field is right, and a failure prints which ids are missing.
      for (int id : c.enabled)
        if (on(page, id)) enabled.push_back(id);
      for (int id : c.disabled)
        if (!on(page, id)) disabled.push_back(id);
      sheet->SetActivePage(BINODAL);
      static_cast<QDialog*>(sheet)->accept();
    });
    ASSERT_EQ(dialog.DoModal(), 1) << c.name;
    EXPECT_EQ(caption, "Surfactant/Cosolvent Phase Behavior Data");
    EXPECT_EQ(enabled, c.enabled) << c.name;
    EXPECT_EQ(disabled, c.disabled) << c.name;
    EXPECT_DOUBLE_EQ(dialog.record.HBNS80, 2.5) << c.name << ": a disabled field returns its value";
  }
}

// Diffusion's OK is all or nothing: a species that cannot be placed by its kind makes the command
// fail with a message, and none of the entries typed in the dialog may reach the simulation.
TEST_F(UtchemPropertyDialogsTest, ASpeciesOfAnUnknownKindLeavesTheSimulationAsItWas) {
  chspeciesrec odd;
  odd.kind = 42;
  odd.D = {1, 1, 1, 1};
  sim().otherSpecies.push_back(odd);
  sim().napl.push_back(chspeciesrec{});
  sim().napl.back().kind = CH_NAPL;
  // Counted after the NAPL was added, so the last check finds both a lost species and one stored
  // twice.
  const std::size_t napls = sim().napl.size();
  whenModal([](QWidget* d) {
    // Both entries are valid by themselves: 7 for a dispersivity and 0.9 for water's gas
    // coefficient, D[3]. The checks below find 0 in both places, so neither was stored ahead of
    // the failure.
    dlgSetItemText(d, 16, "7");
    typeIntoSheet(sheet(d, 1783), 1, 2, "0.9");
    click(d, IDC_KIT_OK);
  });
  EXPECT_FALSE(chDiffusionDispersionCommand());
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Unhandled error, species type not defined"});
  EXPECT_DOUBLE_EQ(sim().physical.dispersivity.ALPHAL[0], 0.0) << "the dispersivities wait for the species";
  EXPECT_DOUBLE_EQ(sim().standard[CH_WATER].D[3], 0.0);
  EXPECT_EQ(sim().napl.size(), napls);
}

}  // namespace
