// The barrier table and the barrier between two selected cells on screen: the rows in pair order,
// the check on OK, Reset, and the toggle with its question when the package is off.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <set>
#include <string>

#include "PackageFixture.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/packages/ui/BarrierCommands.h"
#include "models/modflow/packages/ui/CDlgHFBPackage.h"
#include "models/modflow/packages/ui/CDlgModflowToggleFlowBarrier.h"
#include "models/modflow/simulation/BarrierPairs.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

// The background the table gives a cell it rejects; the tests compare it exactly.
constexpr GridColor kYellow = gridRgb(255, 255, 0);
const char* const kBadRows =
    "Out of range i, j, and k values as well as invalid flow barrier data are highlighted in yellow and need to be "
    "corrected.";

// The grid has 5 rows, 4 columns and 2 layers, which sets the ranges the table accepts: i to 5, j
// to 4 and k to 2. The package starts with its record present and no barriers.
class BarrierDialogsTest : public PackageFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    PackageFixture::SetUp();
    newSimulation(4, 5, 2);  // 5 rows, 4 columns
    ASSERT_TRUE(mfInitializeBarrier());
  }
  void TearDown() override {
    // The selected cells belong to the fixture's grid, so the selection is emptied before the base
    // class tears down.
    seClearSelectedGridCells(false);
    PackageFixture::TearDown();
  }
  static void click(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == text) return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
  }
  // Goes through the real editing path: F2 opens the cell's editor, the one visible line edit is
  // that editor, and Return hands the text to the sheet. Events are then processed so that the
  // sheet is settled before the next cell is focused.
  static void typeInto(CSpreadSheetZELT* sheet, int row, int column, const QString& text) {
    sheet->SetFocusCell(row, column);
    sheet->setFocus();
    QTest::keyClick(sheet, Qt::Key_F2);
    QLineEdit* edit = nullptr;
    for (QLineEdit* e : sheet->findChildren<QLineEdit*>())
      if (e->isVisible()) edit = e;
    ASSERT_NE(edit, nullptr) << "no editor on " << row << ", " << column;
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
  }
  static std::vector<std::string> row(const CSpreadSheetZELT* sheet, int r) {
    std::vector<std::string> texts;
    for (int c = 1; c < sheet->GetColumnCount(); ++c) texts.push_back(sheet->GetItemText(r, c));
    return texts;
  }
  // Flattens the barriers to five numbers each, k, i1, j1, i2, j2, walking the linked list of one
  // layer after another. The tests can so compare stored order and cell order at once.
  static std::vector<int> barrierCells() {
    std::vector<int> out;
    for (int k = 1; k <= mfNumHFBLayerEntries(); ++k)
      for (const mfbarrierrec* b = mfHFBLayerEntry(k)->first.get(); b; b = b->next.get())
        out.insert(out.end(), {b->cell1->k(), b->cell1->i(), b->cell1->j(), b->cell2->i(), b->cell2->j()});
    return out;
  }
  static CDlgHFBPackage* hfb(QWidget* w) { return dynamic_cast<CDlgHFBPackage*>(w); }
};

TEST_F(BarrierDialogsTest, TheTableListsPairsInOrderAndOkStoresTheEditedRowsWithTheLowerRowFirst) {
  // Both the order of the pairs and the order inside a pair are put to the test: the barrier added
  // second belongs in the first row, and its cells are given as (2, 1), (1, 1) but listed as (1,
  // 1), (2, 1).
  mfAddNewBarrier(geGet3DCell(2, 3, 1), geGet3DCell(2, 4, 1), 0.25, nullptr);
  mfAddNewBarrier(geGet3DCell(2, 1, 1), geGet3DCell(1, 1, 1), 0.5, nullptr);
  whenModal([](QWidget* w) {
    CSpreadSheetZELT* sheet = hfb(w)->Sheet();
    // One header row and two barriers.
    ASSERT_EQ(sheet->GetRowCount(), 3);
    EXPECT_EQ(row(sheet, 1), (std::vector<std::string>{"1", "1", "1", "2", "1", "0.5"}));
    EXPECT_EQ(row(sheet, 2), (std::vector<std::string>{"1", "2", "3", "2", "4", "0.25"}));
    // Row 2 becomes (5, 2)-(4, 2).
    typeInto(sheet, 2, CDlgHFBPackage::COLUMN_I1, "5");
    typeInto(sheet, 2, CDlgHFBPackage::COLUMN_J1, "2");
    typeInto(sheet, 2, CDlgHFBPackage::COLUMN_I2, "4");
    typeInto(sheet, 2, CDlgHFBPackage::COLUMN_J2, "2");
    click(w, "OK");
  });
  CDlgHFBPackage dialog;
  // DoModal returns 1 for OK and 2 for Cancel.
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(barrierCells(), (std::vector<int>{1, 1, 1, 2, 1, 1, 4, 2, 5, 2}));
  // While row 2 was being typed it passed through pairs that are no neighbours, such as (5, 3)-(2,
  // 4), without a message: the check waits for OK.
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BarrierDialogsTest, BadRowsAreMarkedYellowAndKeepTheDialogOpen) {
  mfAddNewBarrier(geGet3DCell(2, 3, 1), geGet3DCell(2, 4, 1), 0.25, nullptr);
  // Columns 1 to 5 are k, i1, j1, i2, j2. A value out of range marks its own cell alone. In the
  // last case each value is in range, but (2, 3) and (4, 3) lie two rows apart, so no single cell
  // is to blame and all five are marked.
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> edits;
    std::vector<int> yellow;
  } cases[] = {
      {"k = 0", {{1, "0"}}, {1}},
      {"i1 past the rows", {{2, "6"}}, {2}},
      {"j2 = 0", {{5, "0"}}, {5}},
      {"not neighbours", {{3, "3"}, {4, "4"}, {5, "3"}}, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    whenModal([&c, this](QWidget* w) {
      CSpreadSheetZELT* sheet = hfb(w)->Sheet();
      for (const auto& [column, text] : c.edits) typeInto(sheet, 1, column, text);
      click(w, "OK");
      EXPECT_TRUE(w->isVisible());
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, kBadRows);
      std::vector<int> yellow;
      for (int col = 1; col <= 5; ++col)
        if (sheet->GetCell(1, col)->GetBackColor() == kYellow) yellow.push_back(col);
      EXPECT_EQ(yellow, c.yellow);
      // The refused OK leaves the modal loop running, so the handler must cancel or DoModal would
      // not return.
      click(w, "Cancel");
    });
    CDlgHFBPackage dialog;
    EXPECT_EQ(dialog.DoModal(), 2);
    // Neither the refused OK nor the Cancel may reach the stored barrier.
    EXPECT_EQ(barrierCells(), (std::vector<int>{1, 2, 3, 2, 4}));
  }
}

// Each dialog shows its own caption and button labels: the table's help button has no dots.
TEST_F(BarrierDialogsTest, EachDialogShowsItsCaptionAndButtons) {
  auto buttons = [](QWidget* dialog) {
    std::set<std::string> texts;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) texts.insert(button->text().toStdString());
    return texts;
  };
  // Caption and buttons are set up by the constructors, so neither dialog has to be shown or run
  // here.
  CDlgHFBPackage table;
  CDlgModflowToggleFlowBarrier toggle(false, 0.0);
  struct Case {
    QWidget* dialog;
    const char* caption;
    std::set<std::string> buttons;
  } cases[] = {
      {&table, "MODFLOW - Horizontal Flow Barrier Package", {"Reset", "Help", "OK", "Cancel"}},
      {&toggle, "Horizontal Flow Barrier", {"Help...", "OK", "Cancel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.dialog->windowTitle().toStdString(), c.caption);
    EXPECT_EQ(buttons(c.dialog), c.buttons);
  }
}

TEST_F(BarrierDialogsTest, ResetEmptiesThePackageOnOkOnly) {
  mfAddNewBarrier(geGet3DCell(2, 3, 1), geGet3DCell(2, 4, 1), 0.25, nullptr);
  // Cancel goes first because the OK pass empties the store. After Reset the sheet is down to its
  // header row, whichever button follows.
  for (const char* button : {"Cancel", "OK"}) {
    whenModal([button](QWidget* w) {
      click(w, "Reset");
      EXPECT_EQ(hfb(w)->Sheet()->GetRowCount(), 1);
      click(w, button);
    });
    mfEditHFBPackage();
  }
  // Reset takes away the barriers, not the package: the record stays, with one entry for each of
  // the two layers.
  ASSERT_TRUE(mfBarrierData());
  EXPECT_EQ(mfBarrierData()->numBarriers, 0);
  EXPECT_EQ(mfNumHFBLayerEntries(), 2);
}

TEST_F(BarrierDialogsTest, ToggleAsksToSwitchThePackageOnThenAddsChangesAndRemovesTheBarrier) {
  mfDeleteBarriers(mfBarrierData());
  // A reference into the IUNIT table, so the checks below see the entry the toggle writes.
  int& unit = mfPackages().basic->iunit[mfIunitSlots().hfb1];
  unit = 0;
  gridcellrec* a = geGet3DCell(2, 2, 1);
  gridcellrec* b = geGet3DCell(2, 3, 1);
  seSelectGridCells({a, b}, false);
  ASSERT_TRUE(mfCanToggleBarrier());

  // Answers are queued before the call that asks. Cancel must leave the package as it was, with
  // the entry at 0 and no record made.
  ui.queueAnswer(IDCANCEL);
  mfToggleBarrier();
  EXPECT_EQ(unit, 0);
  EXPECT_FALSE(mfBarrierData());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The MODFLOW Barrier Package has not been initialized.  Do you want to continue?");

  // This handler serves the barrier dialog, which follows once the question is answered with OK.
  // The pair has no barrier yet, so the box starts clear and the characteristic is locked until
  // the box is checked.
  whenModal([](QWidget* w) {
    auto* box = dynamic_cast<CToggleBoxZELT*>(kitDialogItem(w, CDlgModflowToggleFlowBarrier::IDC_BARRIER));
    auto* edit = dynamic_cast<QLineEdit*>(kitDialogItem(w, CDlgModflowToggleFlowBarrier::IDC_CHARACTERISTIC));
    ASSERT_TRUE(box && edit);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->text().toDouble(), 0.0);
    box->click();
    EXPECT_TRUE(edit->isEnabled());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "0.5");
    click(w, "OK");
  });
  // Cleared first, so the dirty flag found afterwards comes from the toggle; it is what gets the
  // barriers drawn again.
  gdModflowDisp.barrier.SetDirty(false);
  ui.queueAnswer(IDOK);
  mfToggleBarrier();
  EXPECT_EQ(unit, 18);
  // The cells are asked for in the opposite order to the selection: a barrier belongs to the pair,
  // whichever cell is named first.
  ASSERT_TRUE(mfHasBarrier(b, a));
  EXPECT_EQ(mfFindBarrier(a, b)->hydraulicCharacteristic, 0.5);
  EXPECT_TRUE(gdModflowDisp.barrier.IsDirty());

  // The package is now on, so no answer is queued and the dialog comes straight up with the stored
  // barrier. Clearing the box and pressing OK removes it but keeps the record, now with no
  // barriers.
  whenModal([](QWidget* w) {
    auto* box = dynamic_cast<CToggleBoxZELT*>(kitDialogItem(w, CDlgModflowToggleFlowBarrier::IDC_BARRIER));
    auto* edit = dynamic_cast<QLineEdit*>(kitDialogItem(w, CDlgModflowToggleFlowBarrier::IDC_CHARACTERISTIC));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(edit->text().toDouble(), 0.5);
    box->click();
    click(w, "OK");
  });
  mfToggleBarrier();
  EXPECT_FALSE(mfHasBarrier(a, b));
  EXPECT_EQ(mfBarrierData()->numBarriers, 0);
}

TEST_F(BarrierDialogsTest, ToggleChangesNothingUnlessTwoNeighboursOfOneLayerAreSelected) {
  // Each case breaks one condition: the number of cells, a shared side, the same layer or direct
  // adjacency. The last holds valid neighbour pairs but one cell too many, so the pair would be
  // ambiguous.
  struct Case {
    const char* name;
    std::vector<gridcellrec*> cells;
  } cases[] = {
      {"one cell", {geGet3DCell(2, 2, 1)}},
      {"diagonal", {geGet3DCell(2, 2, 1), geGet3DCell(3, 3, 1)}},
      {"two layers", {geGet3DCell(2, 2, 1), geGet3DCell(2, 2, 2)}},
      {"apart in a row", {geGet3DCell(2, 1, 1), geGet3DCell(2, 3, 1)}},
      {"a third cell beside two neighbours", {geGet3DCell(2, 2, 1), geGet3DCell(2, 3, 1), geGet3DCell(2, 4, 1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seClearSelectedGridCells(false);
    seSelectGridCells(c.cells, false);
    EXPECT_FALSE(mfCanToggleBarrier());
    mfToggleBarrier();  // a dialog would stop the test here
    EXPECT_EQ(mfBarrierData()->numBarriers, 0);
  }
}

// Toggle Barrier wants exactly two neighbours of one layer; HFB Package... wants the package on.
TEST_F(BarrierDialogsTest, TheBarrierCommandsAreEnabledByTheirRules) {
  constexpr int kToggleBarrier = 37499, kHfbPackage = 37480;
  mfInstallBarrierCommands();
  int& unit = mfPackages().basic->iunit[mfIunitSlots().hfb1];
  // The toggle follows the selection alone and is enabled with the package off, since it offers to
  // switch it on. The table follows the IUNIT entry: in the last case the record exists, but the
  // entry is 0 and the command stays disabled.
  struct Case {
    const char* name;
    std::vector<gridcellrec*> cells;
    int unit;
    bool record, toggle, table;
  } cases[] = {
      {"two neighbours, package on", {geGet3DCell(2, 2, 1), geGet3DCell(2, 3, 1)}, 18, true, true, true},
      {"two neighbours, package off", {geGet3DCell(2, 2, 1), geGet3DCell(3, 2, 1)}, 0, false, true, false},
      {"three cells", {geGet3DCell(2, 2, 1), geGet3DCell(2, 3, 1), geGet3DCell(3, 3, 1)}, 18, true, false, true},
      {"nothing selected, package off with its record", {}, 0, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seClearSelectedGridCells(false);
    seSelectGridCells(c.cells, false);
    unit = c.unit;
    // Brings the record to what the case asks for, whatever the case before left: the second case
    // deletes it and the third has to create it again.
    if (!c.record) {
      mfDeleteBarriers(mfBarrierData());
    } else if (!mfBarrierData()) {
      ASSERT_TRUE(mfInitializeBarrier());
    }
    // A command whose rule gives no answer counts as disabled.
    EXPECT_EQ(cmUpdateCommand(kToggleBarrier).enabled.value_or(false), c.toggle);
    EXPECT_EQ(cmUpdateCommand(kHfbPackage).enabled.value_or(false), c.table);
  }
  // Handlers and rules are registered outside the fixture and would outlive this test, so both are
  // removed for both commands.
  cmRemoveCommandHandler(kToggleBarrier);
  cmRemoveCommandHandler(kHfbPackage);
  cmRemoveCommandRules(kToggleBarrier);
  cmRemoveCommandRules(kHfbPackage);
}

}  // namespace
