// MODFLOW > Toggle Barrier and HFB Package... from the running program's menu bar: a barrier put
// between two selected neighbours is drawn and listed in the barrier table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ModflowProgramFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/packages/ui/CDlgHFBPackage.h"
#include "models/modflow/packages/ui/CDlgModflowToggleFlowBarrier.h"
#include "models/modflow/simulation/BarrierPairs.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"

namespace {

// Takes one barrier through the menu from creation to listing. The test builds a small grid and a
// simulation without barriers, selects two neighbouring cells, answers the question and the edit
// dialog that the toggle command raises, then checks the package unit, the barrier record and the
// redraw. The table dialog is opened last, to read the same barrier back as text. Handlers for the
// dialogs are set up before the command that opens them.
constexpr int kToggleBarrier = 37499, kHfbPackage = 37480;

class BarrierProgramTest : public ModflowProgramFixture {
 protected:
  // Button texts carry a mnemonic ampersand, which is removed before comparing. The first match is
  // clicked, and a missing button is reported as a failure.
  static void click(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text().remove('&') == text) return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
  }
};

TEST_F(BarrierProgramTest, ABarrierToggledOnBetweenTwoSelectedCellsIsDrawnAndListed) {
  start({"zelt"});
  gridcreaterec p;
  p.numCellsX = 4, p.numCellsY = 3, p.numCellsZ = 2;
  p.lengthX = p.lengthY = 40.0, p.lengthZ = 20.0;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  ASSERT_TRUE(mfNewSimulation());
  // Starting from unit 0 and no barriers shows that the 18 and the barrier found later come from
  // the toggle.
  mfPackages().basic->iunit[mfIunitSlots().hfb1] = 0;
  mfDeleteBarriers(mfBarrierData());
  gridcellrec* a = geGet3DCell(2, 2, 1);
  gridcellrec* b = geGet3DCell(2, 3, 1);
  tnSetCurrentModule(MODULE_3DGRID);  // before selecting: a change of module clears the selections
  seSelectGridCells({a, b}, false);

  QAction* toggle = enabledModflowItem(kToggleBarrier);
  ASSERT_TRUE(toggle);
  EXPECT_EQ(toggle->text().remove('&'), "Toggle Barrier");
  bool asked = false, edited = false;
  // OK on the question leads to the edit dialog, so the handler for the second is set up inside
  // the first, before that click.
  whenModal([&](QWidget* question) {
    asked = qobject_cast<QMessageBox*>(question) != nullptr;
      whenModal([&](QWidget* w) {
      auto* box = dynamic_cast<CToggleBoxZELT*>(kitDialogItem(w, CDlgModflowToggleFlowBarrier::IDC_BARRIER));
      auto* edit = dynamic_cast<QLineEdit*>(kitDialogItem(w, CDlgModflowToggleFlowBarrier::IDC_CHARACTERISTIC));
      ASSERT_TRUE(box && edit);
      EXPECT_FALSE(box->isChecked());
      box->click();
      edit->setFocus();
      // Selecting the old text makes the typed value replace it.
      edit->selectAll();
      QTest::keyClicks(edit, "0.5");
      click(w, "OK");
      edited = true;
        });
    click(question, "OK");
  });
  toggle->trigger();
  // The handlers write to locals of this test, so it waits for the edit to be done and for the
  // dialogs to close.
  ASSERT_TRUE(processUntil([&] { return edited && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_TRUE(asked);
  EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().hfb1], 18);
  ASSERT_TRUE(mfHasBarrier(a, b));
  EXPECT_EQ(mfFindBarrier(a, b)->hydraulicCharacteristic, 0.5);
  // The redraw rebuilds the barrier faces, which clears their dirty mark.
  EXPECT_TRUE(processUntil([] { return !gdModflowDisp.barrier.IsDirty(); }));

  QAction* table = enabledModflowItem(kHfbPackage);
  ASSERT_TRUE(table);
  std::vector<std::string> row;
  whenModal([&](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgHFBPackage*>(w);
    ASSERT_TRUE(dialog);
    // Column 0 is skipped; the cells after it hold the barrier itself.
    for (int c = 1; c < dialog->Sheet()->GetColumnCount(); ++c) row.push_back(dialog->Sheet()->GetItemText(1, c));
    click(w, "Cancel");
  });
  table->trigger();
  // The row is filled before Cancel is clicked, so a filled row alone does not mean that the
  // dialog has closed.
  ASSERT_TRUE(processUntil([&] { return !row.empty() && QApplication::activeModalWidget() == nullptr; }));
  // Cells (2, 2, 1) and (2, 3, 1) share their third index, so it is listed once, first: 1, then 2
  // 2 for one cell, 2 3 for the other, and the characteristic 0.5.
  EXPECT_EQ(row, (std::vector<std::string>{"1", "2", "2", "2", "3", "0.5"}));
}

}  // namespace
