// MODFLOW > Source/Sink Packages > Well Package... from the running program's menu bar: a flow
// typed into the well dialog reaches the store on OK and stays as it was on Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ModflowProgramFixture.h"
#include "models/modflow/packages/ui/CDlgMFSourceSink.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/tree/ModflowTreeItems.h"
#include "support/SheetTyping.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

constexpr int kFlowColumn = 6;

// threeWells prepares the store, withWellDialog opens the dialog from the menu and runs a step on
// it, and storedFlows reads the store back for comparison.
class ModflowPackagesProgramTest : public ModflowProgramFixture {
 protected:
  // A simulation on a 4 x 3 x 2 grid with three wells of flows -10, -20 and -30.
  static void threeWells() {
    // A fatal failure inside a helper returns from that helper alone; the wrapper passes it on, so
    // no simulation is made on a missing grid.
    ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 3, 2, 40.0, 40.0, 20.0}));
    ASSERT_TRUE(mfNewSimulation());
    // The outer list runs over the cells and the inner one over the values of a cell, so cell 1
    // gets -10, cell 2 gets -20 and cell 3 gets -30.
    const BcCellSeries flows = {{-10.0}, {-20.0}, {-30.0}};
    ASSERT_TRUE(mfModelData()->AddBcCells(3, {1, 2, 3}, {}, {"w1", "w2", "w3"}, {}, {}, &flows));
    // A unit other than zero marks the well package as in use.
    mfPackages().basic->iunit[mfIunitSlots().wel1] = 13;
  }
  static std::vector<double> storedFlows() {
    std::vector<BcCellSeries> values;
    EXPECT_TRUE(mfModelData()->GetWellValues(&values));
    std::vector<double> out;
    // The first series holds the flows, with one vector per cell, of which the first value is
    // taken. With no series the result is empty and the comparison in the test fails.
    if (!values.empty())
      for (const std::vector<double>& cell : values[0]) out.push_back(cell.at(0));
    return out;
  }
  // The search goes through all nested children and presses the first button whose text matches
  // exactly.
  static void click(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == text) return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
  }
  // Opens the well dialog from the menu and lets the step act on it; true once it has closed.
  bool withWellDialog(const std::function<void(CDlgMFSourceSink*)>& step) {
    QAction* item = enabledModflowItem(modflowmenu::kWellPackage);
    EXPECT_TRUE(item);
    if (!item) return false;
    EXPECT_EQ(item->text(), "Well Package...");
    bool done = false;
    // Set before the trigger. The locals are captured by reference, which holds because the wait
    // at the end keeps this function from returning early in the normal course.
    whenModal([&](QWidget* w) {
      auto* dialog = dynamic_cast<CDlgMFSourceSink*>(w);
      EXPECT_TRUE(dialog);
      if (dialog) step(dialog);
      done = true;
    });
    item->trigger();
    return processUntil([&] { return done && QApplication::activeModalWidget() == nullptr; });
  }
};

TEST_F(ModflowPackagesProgramTest, AFlowTypedInTheWellDialogReachesTheStoreOnOkOnly) {
  start({"zelt"});
  threeWells();
  // Building the grid and the wells counts as a change; clearing the flags here lets the later
  // check on PM_DATA speak for the dialog's OK alone.
  setProjectModifiedFlags(PM_ALL, 0);
  ASSERT_TRUE(withWellDialog([](CDlgMFSourceSink* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "MODFLOW Well Package");
    // Four rows are the heading and three wells, so row 2 is the second well, "w2".
    EXPECT_EQ(dialog->Sheet()->GetRowCount(), 4);
    EXPECT_EQ(dialog->Sheet()->GetItemText(2, CDlgMFSourceSink::COLUMN_NAME), "w2");
    typeIntoSheet(dialog->Sheet(), 2, kFlowColumn, "-125.5");
    EXPECT_EQ(dialog->Sheet()->GetItemText(2, kFlowColumn), "-125.5");
    click(dialog, "OK");
  }));
  EXPECT_EQ(storedFlows(), (std::vector<double>{-10.0, -125.5, -30.0}));
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0);

  // The second opening has to show the stored -125.5; the 7 typed over it goes away with Cancel,
  // and the store stays as the first OK left it.
  ASSERT_TRUE(withWellDialog([](CDlgMFSourceSink* dialog) {
    EXPECT_EQ(dialog->Sheet()->GetItemText(2, kFlowColumn), "-125.5");
    typeIntoSheet(dialog->Sheet(), 2, kFlowColumn, "7");
    click(dialog, "Cancel");
  }));
  EXPECT_EQ(storedFlows(), (std::vector<double>{-10.0, -125.5, -30.0}));
}

TEST_F(ModflowPackagesProgramTest, TheExtinctionDepthItemOpensTheEtDialogOnItsArray) {
  start({"zelt"});
  threeWells();
  // The evapotranspiration record is made if there is none, since the dialog opened below works on
  // that package.
  if (!mfPackages().evapotranspiration) { ASSERT_TRUE(mfInitializeET()); }
  QString title, shown;
  whenModal([&](QWidget* w) {
    title = w->windowTitle();
    // If item 24 is not a combo box the text stays empty and the last check fails.
    if (auto* arrays = qobject_cast<QComboBox*>(kitDialogItem(w, 24))) shown = arrays->currentText();
    static_cast<CDialogZELT*>(w)->OnCancel();
  });
  // The argument -6 selects the array the dialog opens on, here the extinction depth.
  mfEditEtPackage(-6);
  // The title doubles as the sign that the handler has run; it is empty until then.
  ASSERT_TRUE(processUntil([&] { return !title.isEmpty() && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(title, "MODFLOW ET Package");
  EXPECT_EQ(shown, "ET extinction depth");
}

}  // namespace
