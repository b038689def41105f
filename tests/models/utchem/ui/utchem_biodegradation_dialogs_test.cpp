// The UTCHEM biodegradation dialogs: species types and the chemical species' products, metabolic
// combinations and their lists, the cell rules of the cometabolism table, the kinetics controls, and
// a combination's inhibitor made through them reaching the input file.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "UtchemDialogFixture.h"
#include "models/utchem/UtchemCombinations.h"
#include "models/utchem/UtchemInputFiles.h"
#include "models/utchem/UtchemKinetics.h"
#include "models/utchem/UtchemSpecies.h"
#include "models/utchem/ui/CDlgUTChemKineticsParam.h"
#include "models/utchem/ui/CDlgUtChemSpec.h"
#include "models/utchem/ui/CDlgUtGenSpec.h"
#include "models/utchem/ui/CDlgUtMetAerobic.h"
#include "models/utchem/ui/CDlgUtMetProd.h"
#include "models/utchem/ui/CDlgUtMetaCombo.h"
#include "support/SheetTyping.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

using Grids = CDlgUtEntryGrids;

// Each test starts from its own simulation holding the three species. The usual path is to build a
// dialog from sim(), hand whenModal a callback, then call DoModal, during which the callback
// clicks, types and notes what it sees; the checks on the result follow once DoModal has returned,
// 1 for OK and 2 for Cancel. A callback has to end with one of those two buttons, since DoModal
// waits for the dialog to close.
class UtchemBiodegradationDialogsTest : public UtchemDialogFixture {
 protected:
  // toluene (chemical NAPL), oxygen (chemical) and bugs (biological): components 9, 10 and 11.
  void SetUp() override {
    // The base step creates the simulation, and add() writes into its lists, so it has to run
    // first.
    UtchemDialogFixture::SetUp();
    // The order of these calls matters: toluene(), oxygen() and bugs() below find their records by
    // position, and the component numbers 9, 10 and 11 in the input file follow from it.
    add(sim().napl, "toluene", CH_NAPL, 1);
    add(sim().otherSpecies, "oxygen", CH_OTHER, 1);
    add(sim().otherSpecies, "bugs", CH_OTHER, 2);
  }
  // The type goes to ITYPE as the dialogs use it: 0 for neither, 1 for chemical, 2 for biological.
  static void add(std::vector<chspeciesrec>& list, const char* name, int kind, int type) {
    chspeciesrec s;
    chSetSpeciesName(s, name, kind);
    s.bio.ITYPE = type;
    list.push_back(s);
  }
  // Products and combinations name a species by its id, so the reference does not depend on where
  // the record stands in its list.
  static chspeciesref ref(const chspeciesrec& s) { return {s.id}; }
  // This and the next two return references into the simulation's vectors, so fetch them anew
  // after anything that adds to or replaces a list.
  static chspeciesrec& toluene() { return sim().napl[0]; }
  static chspeciesrec& oxygen() { return sim().otherSpecies[0]; }
  static chspeciesrec& bugs() { return sim().otherSpecies[1]; }
  // The cast is unchecked: the id must belong to a sheet.
  static CSpreadSheetZELT* grid(QWidget* dialog, int id) { return static_cast<CSpreadSheetZELT*>(item(dialog, id)); }
  // Picks the species of that name in the next "Select Material" list and confirms.
  static void pickSpecies(const QString& name, QString* title = nullptr) {
    // Call this before the click that opens the list, because that click does not return until the
    // list is closed. The name is captured by value since the callback runs after this function
    // has returned; the title pointer must still be valid then.
    whenModal([name, title](QWidget* picker) {
      if (title) *title = picker->windowTitle();
      auto* list = picker->findChild<QListWidget*>();
      // Without a match nothing gets selected, yet OK is still pressed, so a misspelt name shows
      // up as a missing entry in the caller's checks.
      for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == name) list->item(i)->setSelected(true);
      click(picker, IDC_KIT_OK);
    });
  }
  // The species chosen in a choice cell of the combination grid, as its drop-down list ends.
  static void choose(CDlgUtMetaCombo& dialog, int row, int column, const std::string& name) {
    // The text is set before the notice so that the handler finds the new choice in the cell.
    // Sending the notice by hand also lets a test name a row that holds no combination.
    dialog.Grid()->SetItemText(row, column, name);
    dialog.OnGridNotify(dialog.Grid(), GRID_END_EDIT, row, column);
  }
  static bool editable(CSpreadSheetZELT* sheet, int row, int column) {
    return isEditableCell(*sheet->GetCell(row, column));
  }
  // Check boxes are toggled, never typed into: only their disabled state counts.
  static bool enabled(CSpreadSheetZELT* sheet, int row, int column) {
    return !sheet->GetCell(row, column)->IsDisabled();
  }
};

TEST_F(UtchemBiodegradationDialogsTest, ASpeciesMadeNeitherIsNoLongerAChemicalSpecies) {
  toluene().bio.RABIO = 0.25;
  toluene().bio.pairs.push_back({ref(oxygen()), 0.5});
  CDlgUtGenSpec general(sim());
  QString title;
  whenModal([&](QWidget* d) {
    title = d->windowTitle();
    CSpreadSheetZELT* table = grid(d, IDC_TABLE_GRID);
    ASSERT_EQ(table->GetRowCount(), 11) << "the header, then seven standard components and three further species";
    ASSERT_EQ(table->GetItemText(8, 0), "toluene");
    EXPECT_FALSE(editable(table, 8, 0)) << "names are read-only";
    // SetData changes the cell without the user's list closing, so the test sends the end-of-edit
    // notice itself. Entry 0 stands for neither chemical nor biological.
    dynamic_cast<CGridCellCombo*>(table->GetCell(8, 1))->SetData(0);
    general.OnGridNotify(table, GRID_END_EDIT, 8, 1);
    click(d, IDC_KIT_OK);
  });
  ASSERT_EQ(general.DoModal(), 1);
  EXPECT_EQ(title, "Properties");
  EXPECT_EQ(toluene().bio.ITYPE, 0);
  // Built after the first dialog's OK, which has already written the new type into the simulation,
  // so its list reflects the change.
  CDlgUtChemSpec chemical(sim());
  std::vector<std::string> listed;
  whenModal([&](QWidget* d) {
    for (int r = 1; r < grid(d, Grids::IDC_LEFT_GRID)->GetRowCount(); ++r)
      listed.push_back(grid(d, Grids::IDC_LEFT_GRID)->GetItemText(r, 1));
    click(d, IDC_KIT_CANCEL);
  });
  chemical.DoModal();
  // Of the three added species toluene now has type 0 and bugs has type 2, which leaves oxygen as
  // the one of type 1.
  EXPECT_EQ(listed, std::vector<std::string>{"oxygen"});
  EXPECT_EQ(toluene().bio.RABIO, 0.25) << "the rate and products stay in the record";
  EXPECT_EQ(toluene().bio.pairs.size(), 1u);
}

TEST_F(UtchemBiodegradationDialogsTest, ProductsAreAddedAtTheTopAndTheLastDeletedDisablesTheList) {
  toluene().bio.pairs.push_back({ref(oxygen()), 0.5});
  CDlgUtChemSpec dialog(sim());
  std::vector<std::string> afterAdd;
  QString pickerTitle;
  // Each flag starts at the opposite of the value expected below, so the checks fail if the
  // callback did not run.
  bool enabledBefore = false, gridAfter = true, deleteAfter = true;
  std::string header, rate;
  whenModal([&](QWidget* d) {
    CSpreadSheetZELT* right = grid(d, Grids::IDC_RIGHT_GRID);
    header = right->GetItemText(0, 1);
    enabledBefore = right->isEnabled() && item(d, Grids::IDC_DELETE)->isEnabled();
    // The picker's callback is registered inside the outer one and ahead of the click, as Add
    // opens a second modal dialog on top of the first.
    pickSpecies("bugs", &pickerTitle);
    click(d, Grids::IDC_ADD);
    for (int r = 1; r < right->GetRowCount(); ++r) afterAdd.push_back(right->GetItemText(r, 1));
    typeIntoSheet(grid(d, Grids::IDC_LEFT_GRID), 1, 2, "0.75");
    // Records() is the dialog's working list, where the typed rate arrives before OK is pressed.
    rate = std::to_string(dialog.Records()[0].RABIO);
    // The list holds bugs and oxygen by now, so two clicks empty it, and with the last entry both
    // the grid and the Delete button go off.
    click(d, Grids::IDC_DELETE);
    click(d, Grids::IDC_DELETE);
    gridAfter = right->isEnabled();
    deleteAfter = item(d, Grids::IDC_DELETE)->isEnabled();
    click(d, IDC_KIT_OK);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(header, "toluene");
  EXPECT_EQ(pickerTitle, "Select Material");
  EXPECT_TRUE(enabledBefore);
  EXPECT_EQ(afterAdd, (std::vector<std::string>{"bugs", "oxygen"})) << "no product selected: inserted at the top";
  EXPECT_EQ(rate, std::to_string(0.75));
  EXPECT_FALSE(gridAfter);
  EXPECT_FALSE(deleteAfter);
  // OK leaves the one product set up at the start, although the dialog's own list is empty;
  // copying the records back is the caller's task.
  EXPECT_TRUE(toluene().bio.pairs.size() == 1) << "the command writes back, not the dialog";
}

TEST_F(UtchemBiodegradationDialogsTest, CombinationsAreDefinedByNameAndCancelKeepsTheSimulations) {
  struct Seen {
    bool enabled = true;
    int rows = 0;
    std::string name;
  } empty, added, defined;
  CDlgUtMetaCombo dialog(sim());
  whenModal([&](QWidget* d) {
    CSpreadSheetZELT* g = grid(d, CDlgUtMetaCombo::IDC_GRID);
    const auto seen = [&] {
      // The row count leaves out the header. With the header alone there is no cell (1, 1), so the
      // name is read only when a combination exists.
      return Seen{g->isEnabled(), g->GetRowCount() - 1, g->GetRowCount() > 1 ? g->GetItemText(1, 1) : ""};
    };
    empty = seen();
    click(d, CDlgUtMetaCombo::IDC_ADD);
    added = seen();
    // Columns 2, 3 and 4 take the substrate, the electron acceptor and the biomass. The name stays
    // "not defined" until all three are chosen.
    choose(dialog, 1, 2, "toluene");
    choose(dialog, 1, 3, "oxygen");
    // With two of three parts set, a notice wrongly taken for row 1 would complete the name, which
    // is what the check after these two calls would reveal.
    choose(dialog, 0, 4, "bugs");
    choose(dialog, 2, 4, "bugs");
    EXPECT_EQ(g->GetItemText(1, 1), "not defined") << "notices naming the header or a row past the list";
    // The third part completes the combination, and its name becomes the three species joined by
    // underscores.
    choose(dialog, 1, 4, "bugs");
    choose(dialog, 1, 1, "typed over");
    defined = seen();
    click(d, IDC_KIT_CANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), 2);
  EXPECT_FALSE(empty.enabled);
  EXPECT_EQ(empty.rows, 0);
  EXPECT_TRUE(added.enabled);
  EXPECT_EQ(added.rows, 1);
  EXPECT_EQ(added.name, "not defined");
  EXPECT_EQ(defined.name, "toluene_oxygen_bugs") << "an edit of the name cell is undone";
  // The dialog still holds the combination it made after Cancel, while the simulation's list stays
  // empty, which shows that the two are separate.
  EXPECT_EQ(dialog.Combinations().size(), 1u);
  EXPECT_TRUE(sim().biology.combinations.empty()) << "Cancel";
}

TEST_F(UtchemBiodegradationDialogsTest, EachListKindHasItsTitleAndColumns) {
  chmetcomborec c;
  // The combination gets no name here: the left grid's "toluene_oxygen_bugs" is derived from these
  // three references.
  c.substrate = ref(toluene()), c.acceptor = ref(oxygen()), c.biomass = ref(bugs());
  c.products.push_back({ref(oxygen()), 0.5});
  sim().biology.combinations = {c};
  struct Case {
    int kind;
    QString title;
    std::vector<std::string> headers;
  };
  // Headers are gathered from column 1 on, so a kind with two headers has a grid of three columns.
  const Case cases[] = {
      {CH_PRODUCTS, "Metabolic Combination Products", {"products", "generation coeff."}},
      {CH_INHIBITORS, "Reaction Inhibitors", {"inhibitors", "inhibition const."}},
      {CH_NUTRIENTS, "Limiting Nutrients", {"nutrients", "half-sat. coeff.", "utilization coeff."}},
      {CH_COMPETING, "Competing Substrates", {"substrates"}},
  };
  for (const Case& k : cases) {
    CDlgUtMetProd dialog(sim(), k.kind);
    QString title;
    std::vector<std::string> headers;
    std::string combination;
    bool disabledAfterDelete = false;
    whenModal([&](QWidget* d) {
      title = d->windowTitle();
      CSpreadSheetZELT* right = grid(d, Grids::IDC_RIGHT_GRID);
      for (int c = 1; c < right->GetColumnCount(); ++c) headers.push_back(right->GetItemText(0, c));
      combination = grid(d, Grids::IDC_LEFT_GRID)->GetItemText(1, 1);
      // Products are the one list filled above, so the deletion steps make sense for this kind
      // alone; the other three open empty.
      if (k.kind == CH_PRODUCTS) {
        EXPECT_EQ(right->GetItemText(1, 1), "oxygen");
        EXPECT_EQ(dialog.OnGridNotify(right, GRID_END_EDIT, 2, 2), 0) << "a row past the list";
        click(d, Grids::IDC_DELETE);
        // Two rows are the header and the single product.
        EXPECT_EQ(right->GetRowCount(), 2) << "nothing selected: nothing deleted";
        // Moving the focus cell to row 1 is what selects the product for the next Delete.
        right->SetFocusCell(1, 2);
        click(d, Grids::IDC_DELETE);
        disabledAfterDelete = !right->isEnabled() && !item(d, Grids::IDC_DELETE)->isEnabled();
      }
      click(d, IDC_KIT_CANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(title, k.title);
    EXPECT_EQ(headers, k.headers) << k.kind;
    EXPECT_EQ(combination, "toluene_oxygen_bugs");
    if (k.kind == CH_PRODUCTS) {
      EXPECT_TRUE(disabledAfterDelete) << "the only product deleted";
    }
  }
  EXPECT_EQ(sim().biology.combinations[0].products.size(), 1u) << "Cancel";
}

TEST_F(UtchemBiodegradationDialogsTest, MovingToAnotherCombinationShowsItsEntriesAndMarksItsRow) {
  chmetcomborec first, second;
  first.inhibitors.push_back({ref(oxygen()), 0.5});
  // The second id belongs to no species of the simulation. It stands for an entry whose species
  // has since been removed.
  second.inhibitors = {{ref(bugs()), 1.5}, {chspeciesref{987654}, 2.5}};
  sim().biology.combinations = {first, second};
  CDlgUtMetProd dialog(sim(), CH_INHIBITORS);
  std::vector<std::string> shown;
  bool marked = false, unmarked = false;
  whenModal([&](QWidget* d) {
    CSpreadSheetZELT *left = grid(d, Grids::IDC_LEFT_GRID), *right = grid(d, Grids::IDC_RIGHT_GRID);
    // The first combination is current when the dialog opens, so the colour of its row's heading
    // cell is the marked colour that later rows are compared with.
    const GridColor before = left->GetCell(1, 0)->GetBackColor();
    left->SetFocusCell(0, 1);
    EXPECT_EQ(dialog.Current(), 0) << "the header row names no combination";
    // Row 2 is the second combination, index 1. The focus move alone reloads the right grid and
    // moves the mark.
    left->SetFocusCell(2, 1);
    for (int r = 1; r < right->GetRowCount(); ++r)
      shown.push_back(right->GetItemText(r, 1) + " " + right->GetItemText(r, 2));
    marked = left->GetCell(2, 0)->GetBackColor() == before;
    unmarked = left->GetCell(1, 0)->GetBackColor() != before;
    click(d, IDC_KIT_CANCEL);
  });
  dialog.DoModal();
  // The entry with the unknown id is kept with its constant 2.5; its empty name leaves just the
  // separating blank in front.
  EXPECT_EQ(shown, (std::vector<std::string>{"bugs 1.5", " 2.5"})) << "a species that is gone shows no name";
  EXPECT_TRUE(marked);
  EXPECT_TRUE(unmarked);
}

TEST_F(UtchemBiodegradationDialogsTest, AnInhibitorMadeThroughTheDialogsIsWrittenWithItsCombination) {
  CDlgUtMetaCombo define(sim());
  whenModal([&](QWidget* d) {
    click(d, CDlgUtMetaCombo::IDC_ADD);
    choose(define, 1, 2, "toluene");
    choose(define, 1, 3, "oxygen");
    choose(define, 1, 4, "bugs");
    click(d, IDC_KIT_OK);
  });
  ASSERT_EQ(define.DoModal(), 1);
  // The dialog edits a list of its own, so the test stores it as the command would. This has to
  // precede the next dialog, which takes its combinations from the simulation.
  sim().biology.combinations = define.Combinations();
  CDlgUtMetProd inhibitors(sim(), CH_INHIBITORS);
  whenModal([&](QWidget* d) {
    pickSpecies("oxygen");
    click(d, Grids::IDC_ADD);
    typeIntoSheet(grid(d, Grids::IDC_RIGHT_GRID), 1, 2, "0.5");
    click(d, IDC_KIT_OK);
  });
  ASSERT_EQ(inhibitors.DoModal(), 1);
  sim().biology.combinations = inhibitors.Combinations();
  // The process id in the folder's name keeps test programs running at the same time out of each
  // other's files.
  const auto folder = std::filesystem::temp_directory_path() / ("zelt-utchem-bio-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(chWriteInputFiles(sim(), (folder / "bio.uts").string(), nullptr));
  // The name passed in ends in .uts, but the cards are read from the .utc file written beside it.
  std::ifstream input(folder / "bio.utc");
  std::vector<std::string> lines;
  for (std::string line; std::getline(input, line);) lines.push_back(line);
  std::filesystem::remove_all(folder);
  const auto marker = std::find(lines.begin(), lines.end(), "*----ISUB  IEA   IBS   IHB  BSIHB");
  // Both checks must stop the test before the line after the marker is read, since neither end()
  // nor a place past it may be dereferenced.
  ASSERT_NE(marker, lines.end());
  ASSERT_NE(marker + 1, lines.end());
  // Toluene is substrate 9, oxygen acceptor 10 and bugs biomass 11; the inhibitor is oxygen again,
  // 10, with the typed 0.5 written to six decimals. The comparison includes the blanks, so a
  // change of column width fails it too.
  EXPECT_EQ(*(marker + 1), "     9   10   11  10   0.500000");
}

TEST_F(UtchemBiodegradationDialogsTest, CometabolismValuesOpenAsTheirRowChoosesThem) {
  // One default combination gives the table its single data row.
  sim().biology.combinations.resize(1);
  CDlgUtMetAerobic dialog(sim());
  std::vector<bool> unchecked, checked, consuming;
  whenModal([&](QWidget* d) {
    CSpreadSheetZELT* table = grid(d, IDC_TABLE_GRID);
    const auto states = [&] {
      std::vector<bool> open;
      // Column c lands at index c - 1 of the list compared below.
      for (int c = 1; c <= 7; ++c) open.push_back(enabled(table, 1, c));
      return open;
    };
    unchecked = states();
    dynamic_cast<CGridCellCheckbox*>(table->GetCell(1, 1))->SetData(1);
    // A check box reports a changed cell, while the choice list further down reports the end of an
    // edit; the handler is sent the notice that fits each cell.
    dialog.OnGridNotify(table, GRID_CELL_CHANGED, 1, 1);
    checked = states();
    dynamic_cast<CGridCellCombo*>(table->GetCell(1, 3))->SetData(1);
    dialog.OnGridNotify(table, GRID_END_EDIT, 1, 3);
    consuming = states();
    click(d, IDC_KIT_OK);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(unchecked, (std::vector<bool>{true, false, false, false, false, false, false}));
  // Ticking column 1 opens columns 2 and 3. Choosing entry 1 in column 3 then opens the remaining
  // four, 4 to 7.
  EXPECT_EQ(checked, (std::vector<bool>{true, true, true, false, false, false, false}));
  EXPECT_EQ(consuming, std::vector<bool>(7, true));
  // This dialog's OK writes to the simulation itself, with no copying by the test.
  EXPECT_EQ(sim().biology.combinations[0].ICOMET, 1);
  EXPECT_EQ(sim().biology.combinations[0].IRLIM, 1);
}

TEST_F(UtchemBiodegradationDialogsTest, MassTransferControlsOpenOnlyUnderTheAutomaticModelAndKeepTheirValues) {
  using K = CDlgUTChemKineticsParam;
  struct Case {
    int IBKIN, IMTVAR;
  };
  // Two cases use another kinetics model, once with each mass transfer choice, and two use model
  // 4, the automatic one, so the enabled state and the shown field are tested independently.
  for (const Case& c : {Case{0, 1}, Case{3, 2}, Case{4, 1}, Case{4, 2}}) {
    // The last two values are DAMX 2.5 and EFMIN 0.25, both given in each case so that the hidden
    // one can be checked as well.
    K dialog(chkineticsrec{c.IBKIN, 0, c.IMTVAR, 2.5, 0.25});
    bool radios = false, effectiveness = false, efminShown = false, damxShown = false, valueEnabled = false;
    QString label;
    whenModal([&](QWidget* d) {
      radios = item(d, K::IDC_DAMKOHLER)->isEnabled() && item(d, K::IDC_EFFECTIVENESS)->isEnabled();
      effectiveness = qobject_cast<QAbstractButton*>(item(d, K::IDC_EFFECTIVENESS))->isChecked();
      efminShown = item(d, K::IDC_EFMIN)->isVisible();
      damxShown = item(d, K::IDC_DAMX)->isVisible();
      // Of the two value fields the one that belongs to IMTVAR is examined, as the other is
      // hidden.
      valueEnabled = item(d, c.IMTVAR == 2 ? K::IDC_EFMIN : K::IDC_DAMX)->isEnabled();
      label = qobject_cast<QLabel*>(item(d, K::IDC_VALUE_LABEL))->text();
      click(d, IDC_KIT_OK);
    });
    ASSERT_EQ(dialog.DoModal(), 1);
    const bool automatic = c.IBKIN == 4;
    EXPECT_EQ(radios, automatic) << c.IBKIN;
    EXPECT_EQ(valueEnabled, automatic) << c.IBKIN;
    EXPECT_EQ(effectiveness, c.IMTVAR == 2);
    // Which field shows depends on IMTVAR alone: the case of model 3 with choice 2 shows the
    // effectiveness field, but disabled.
    EXPECT_EQ(efminShown, c.IMTVAR == 2);
    EXPECT_EQ(damxShown, c.IMTVAR != 2);
    EXPECT_EQ(label, c.IMTVAR == 2 ? "Effectiveness factor" : "Damkohler number");
    EXPECT_EQ(dialog.record.IBKIN, c.IBKIN);
    EXPECT_EQ(dialog.record.IMTVAR, c.IMTVAR);
    EXPECT_EQ(dialog.record.DAMX, 2.5) << "disabled values are stored as they were";
    EXPECT_EQ(dialog.record.EFMIN, 0.25);
  }
}

}  // namespace
