// "Sources/Sinks..." from its command on two selected cells: the river page shows their rivers,
// New on the well page names the wells, a typed flow rate reaches the store on OK.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "PackageFixture.h"
#include "core/commands/CommandRouter.h"
#include "core/project/ProjectState.h"
#include "edit/selection/GridSelections.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/packages/ui/CDlgMFSourceSinks.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/packages/ui/CDlgMFSourceSinksTab.h"
#include "models/modflow/packages/ui/SourcesSinksCommand.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

constexpr int kCommand = 37490;

// Every test here follows one order: it builds a simulation, selects cells, hands its dialog steps
// to whenModal and only then calls mfEditSourcesSinks. The steps must be queued first because the
// sheet is modal and the call does not return until it closes. What OK or Cancel left in the store
// is therefore checked after that call.
class SourcesSinksSheetTest : public PackageFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    PackageFixture::SetUp();
    mfInstallSourcesSinksCommand();
  }
  // The grid selection and the project's modified flags live outside the fixture object, so they
  // are reset here to keep one test's selection out of the next.
  void TearDown() override {
    seClearSelectedGridCells(false);
    setProjectModifiedFlags(PM_ALL, 0);
    PackageFixture::TearDown();
  }
  // Edits a cell by keyboard, as a user would. The ASSERT inside leaves only this helper, so the
  // calling test goes on after a missing editor and fails later on the stored value.
  static void typeInto(CSpreadSheetZELT* sheet, int row, int column, const QString& text) {
    sheet->SetFocusCell(row, column);
    sheet->setFocus();
    QTest::keyClick(sheet, Qt::Key_F2);
    QLineEdit* edit = nullptr;
    // The sheet can own line edits that are not showing, so only a visible one is taken as the
    // open editor.
    for (QLineEdit* e : sheet->findChildren<QLineEdit*>())
      if (e->isVisible()) edit = e;
    ASSERT_NE(edit, nullptr) << "no editor on " << row << ", " << column;
    // Selecting everything first makes the typed text replace the cell's old content instead of
    // being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
  }
};

// Grid cells are indexed from 0 but their ids start at 1, so cells[0] and cells[2] are the ids 1
// and 3 found in the store at the end. Cell 2 has a river too but is not selected, which shows
// that OK leaves other cells' entries alone.
TEST_F(SourcesSinksSheetTest, TheCommandEditsTheSelectedCellsAndOkStoresThePages) {
  transient(3, 2, 2, 1);
  // A steady simulation makes the pages offer plain value columns. Without this line the value
  // column would be hidden, as in the transient test below, and there would be nothing to type
  // into.
  mfSimulation()->steadyState = 1;
  addCells(0, {1, 2, 3}, {"a", "b", "c"});
  seSelectGridCells({ge3DGrid().cells[0], ge3DGrid().cells[2]}, false);
  whenModal([](QWidget* w) {
    auto* sheet = dynamic_cast<CDlgMFSourceSinks*>(w);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Tabs()->currentIndex(), 3);
    // Row 0 is the header, so two selected cells give three rows.
    EXPECT_EQ(sheet->Page(3)->Table()->GetRowCount(), 3);
    EXPECT_EQ(sheet->Page(3)->Table()->GetItemText(2, 1), "3");
    CDlgMFSourceSinksTab* well = sheet->Page(0);
    sheet->Tabs()->setCurrentIndex(0);
    QApplication::processEvents();
    for (QPushButton* b : well->findChildren<QPushButton*>())
      if (b->text() == "New") b->click();
    CSpreadSheetZELT* table = well->Table();
    ASSERT_EQ(table->GetRowCount(), 3);
    EXPECT_EQ(table->GetItemText(1, 1), "w0");
    EXPECT_EQ(table->GetItemText(2, 1), "w1");
    EXPECT_FALSE(table->isColumnHidden(well->ValueColumn(0)));
    EXPECT_TRUE(table->isColumnHidden(well->CurveColumn(0)));
    // Row 2 is the second selected cell, id 3. Row 1 is left untouched and is stored as 0, hence
    // the expected pair 0, -4.5.
    typeInto(table, 2, well->ValueColumn(0), "-4.5");
    dynamic_cast<QDialog*>(w)->accept();
  });
  // The menu reaches the command's handler; the frame's gate is not up in a test.
  ASSERT_TRUE(cmCommandIsHandled(kCommand));
  mfEditSourcesSinks();
  // The store numbers the packages differently from the sheet's pages: wells are page 0 but
  // package 3, rivers are page 3 but package 0.
  EXPECT_EQ(storedIds(3), (std::vector<int>{1, 3}));
  EXPECT_EQ(stored(3, 0, 0), (std::vector<double>{0, -4.5}));
  // Rivers of the selected cells are put back after the untouched ones, so the order turns from 1,
  // 2, 3 into 2, 1, 3. The values move with their cells: 110 stays with cell 2, 100 with cell 1
  // and 120 with cell 3.
  EXPECT_EQ(storedIds(0), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(stored(0, 1, 0), (std::vector<double>{110, 100, 120}));
}

TEST_F(SourcesSinksSheetTest, ATransientSimulationShowsCurveButtonsInPlaceOfValues) {
  transient(3, 2, 2, 2);
  seSelectGridCells({ge3DGrid().cells[0]}, false);
  whenModal([](QWidget* w) {
    auto* sheet = dynamic_cast<CDlgMFSourceSinks*>(w);
    ASSERT_NE(sheet, nullptr);
    CDlgMFSourceSinksTab* head = sheet->Page(1);
    sheet->Tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    head->OnEditCommand(0);
    CSpreadSheetZELT* table = head->Table();
    EXPECT_FALSE(table->isColumnHidden(head->CurveColumn(0)));
    // The head page has a single quantity, so for index 1 both the curve and the value column stay
    // hidden.
    EXPECT_TRUE(table->isColumnHidden(head->CurveColumn(1)));
    EXPECT_TRUE(table->isColumnHidden(head->ValueColumn(1)));
    EXPECT_EQ(table->GetItemText(0, head->CurveColumn(0)), "Head");
    dynamic_cast<QDialog*>(w)->reject();
  });
  mfEditSourcesSinks();
  // Cancel stores nothing.
  EXPECT_TRUE(storedIds(5).empty());
}

// The two packages carry different options so that one sheet shows both outcomes: the layer
// column, value column 3, is hidden for recharge and open for typing on the ET page.
TEST_F(SourcesSinksSheetTest, TheEtPageTypesItsLayerWithTheEtOptionTwoAndRechargeShowsNoneWithOptionOne) {
  transient(3, 2, 2, 1);
  mfSimulation()->steadyState = 1;
  // Both records have to be initialised before their options are set through the package pointers
  // further down.
  ASSERT_TRUE(mfInitializeRecharge());
  ASSERT_TRUE(mfInitializeET());
  mfPackages().basic->iunit[mfIunitSlots().rch1] = 18;
  mfPackages().basic->iunit[mfIunitSlots().evt1] = 17;
  mfPackages().recharge->option = 1;
  mfPackages().evapotranspiration->option = 2;
  // Indices 1 and 4 are the cell ids 2 and 5. Each layer has 3 x 2 = 6 cells, so both lie in the
  // first layer.
  seSelectGridCells({ge3DGrid().cells[1], ge3DGrid().cells[4]}, false);
  whenModal([](QWidget* w) {
    auto* sheet = dynamic_cast<CDlgMFSourceSinks*>(w);
    ASSERT_NE(sheet, nullptr);
    CDlgMFSourceSinksTab* recharge = sheet->Page(kRechargePage);
    EXPECT_EQ(recharge->Table()->GetRowCount(), 3);
    EXPECT_FALSE(recharge->Table()->isColumnHidden(recharge->ValueColumn(0)));
    EXPECT_TRUE(recharge->Table()->isColumnHidden(recharge->ValueColumn(3))) << "no layer with the recharge option 1";
    CDlgMFSourceSinksTab* et = sheet->Page(kEtPage);
    sheet->Tabs()->setCurrentIndex(kEtPage);
    QApplication::processEvents();
    CSpreadSheetZELT* table = et->Table();
    ASSERT_EQ(table->GetRowCount(), 3);
    EXPECT_EQ(table->GetItemText(0, et->ValueColumn(3)), "Layer");
    ASSERT_FALSE(table->isColumnHidden(et->ValueColumn(3)));
    // The two edits go to different rows on purpose: layer 2 to cell 5 in row 2, and 3.5 to cell 2
    // in row 1. A mix-up of rows or columns would show in the checks below.
    typeInto(table, 2, et->ValueColumn(3), "2");
    typeInto(table, 1, et->ValueColumn(1), "3.5");
    dynamic_cast<QDialog*>(w)->accept();
  });
  mfEditSourcesSinks();
  BcCellSeries layers, depths;
  // The first argument is the same index that ValueColumn takes, and the results follow the order
  // of the ids asked for, so layers[1] belongs to cell 5 and depths[0] to cell 2.
  ASSERT_TRUE(mfModelData()->GetArealValues(3, {2, 5}, &layers));
  ASSERT_TRUE(mfModelData()->GetArealValues(1, {2, 5}, &depths));
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[1][0], 2.0);
  EXPECT_EQ(depths[0][0], 3.5);
}

}  // namespace
