// The MODFLOW menu's flow-package command in the running program: its text follows the simulation's
// flow package and it opens that package's dialog at layer 1.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>

#include "ModflowProgramFixture.h"
#include "base/text/FormatReal.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "support/SheetTyping.h"

namespace {

// Opens the flow-package dialog from the menu for LPF, BCF and HUF in turn and checks which dialog
// comes up and what its buttons store. A test makes a simulation, sets the flags that choose the
// package, queues a whenModal action and then calls runFlowPackage(), which triggers the item and
// waits for the dialogs to close. Sheets opened from a dialog are handled by a second whenModal
// queued inside the first action. In these dialogs and sheets button 1 accepts and button 2
// cancels.
constexpr int kModflowFlowPackageProgramFlowPackage = 37483;

class ModflowFlowPackageProgramTest : public ModflowProgramFixture {
 protected:
  // Triggers the flow-package item, which must read text, and waits until the program is free again.
  void runFlowPackage(const QString& text) {
    // Null if the item did not become enabled, in which case the test stops before reading its
    // text.
    QAction* item = enabledModflowItem(kModflowFlowPackageProgramFlowPackage);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), text);
    item->trigger();
    // An open sheet or dialog counts as a modal widget, so this returns after the nested ones have
    // closed too.
    ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget() && commandsAccepted(); }));
  }
  static QWidget* control(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }
  static void click(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(control(dialog, id))->click(); }
};

TEST_F(ModflowFlowPackageProgramTest, LpfOpensAtLayerOneWithHarmonicMeanAndCancelChangesNothing) {
  start({"zelt"});
  newSimulationFromMenu({5, 4, 2, 100.0, 100.0, 20.0});
  // A copy and not a reference, so it keeps the averaging from before the dialog for the
  // comparison below.
  const mfbcfrec before = *mfBcfRecord();
  QString title, layer, interblock;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    layer = qobject_cast<QLineEdit*>(control(dialog, 1853))->text();
    interblock = qobject_cast<QComboBox*>(control(dialog, 46))->currentText();
    // The choice is changed before Cancel; without that, an unchanged record would prove nothing.
    qobject_cast<QComboBox*>(control(dialog, 46))->setCurrentIndex(2);
    click(dialog, 2);
  });
  runFlowPackage("LPF Package...");
  EXPECT_EQ(title, "LPF Package");
  EXPECT_EQ(layer, "1");
  EXPECT_EQ(interblock, "Harmonic Mean");
  EXPECT_EQ(mfBcfRecord()->layers[0].averaging, before.layers[0].averaging);
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 0);
}

// The anisotropy button opens the sheet of that array; on OK a typed number is stored, a typed word
// leaves the old value, and the project is marked modified.
TEST_F(ModflowFlowPackageProgramTest, LpfArrayButtonOpensTheSheetAndOkStoresTypedValues) {
  start({"zelt"});
  newSimulationFromMenu({5, 4, 2, 100.0, 100.0, 20.0});
  // Clears what creating the simulation may have marked, so the flag checked at the end comes from
  // the sheet.
  setProjectModifiedFlags(PM_ALL, 0);
  mfrealarray3d before;
  std::vector<double> constants;
  mfGetPackageArray3D(kArrayVerticalAnisotropy, before, constants, -1, 0);
  QString sheetTitle, buttonText;
  whenModal([&](QWidget* dialog) {
    click(dialog, 1028);
    buttonText = qobject_cast<QAbstractButton*>(control(dialog, 54))->text();
    // Queued before button 54 is clicked, because the sheet has to be worked and closed before the
    // dialog's own Cancel can follow.
    whenModal([&](QWidget* sheet) {
      sheetTitle = sheet->windowTitle();
      auto* grid = dynamic_cast<CSpreadSheetZELT*>(control(sheet, 1783));
      ASSERT_NE(grid, nullptr);
      // The sheet counts from 1 and its first index runs along the array's last: (1, 1) is
      // [0][0][0] and (2, 1) is [0][0][1].
      typeIntoSheet(grid, 1, 1, "7.25");
      typeIntoSheet(grid, 2, 1, "abc");
      // The word is replaced by the old value's text as soon as it is entered, before the sheet is
      // accepted.
      EXPECT_EQ(grid->GetItemText(2, 1), ouFormatReal(before[0][0][1], -1, 15, 0));
      click(sheet, 1);
    });
    click(dialog, 54);
    // The dialog itself is cancelled, yet 7.25 is expected in the array: the sheet's OK stores its
    // values independently of the dialog that opened it.
    click(dialog, 2);
  });
  runFlowPackage("LPF Package...");
  EXPECT_EQ(buttonText, "Vertical Anisotropy (Kh/Kv)...");
  EXPECT_EQ(sheetTitle, "Vertical Anisotropy (Kh/Kv)");
  mfrealarray3d after;
  mfGetPackageArray3D(kArrayVerticalAnisotropy, after, constants, -1, 0);
  EXPECT_DOUBLE_EQ(after[0][0][0], 7.25);
  EXPECT_DOUBLE_EQ(after[0][0][1], before[0][0][1]);
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0);
}

TEST_F(ModflowFlowPackageProgramTest, LpfOkStoresTheLayersChoice) {
  start({"zelt"});
  newSimulationFromMenu({5, 4, 2, 100.0, 100.0, 20.0});
  whenModal([&](QWidget* dialog) {
    // The same change as in the cancelled case above, this time accepted with button 1.
    qobject_cast<QComboBox*>(control(dialog, 46))->setCurrentIndex(2);
    click(dialog, 1);
  });
  runFlowPackage("LPF Package...");
  EXPECT_EQ(mfBcfRecord()->layers[0].averaging, 2);
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 2);
}

TEST_F(ModflowFlowPackageProgramTest, BcfOpensItsOwnDialogAndOkMarksTheModelModified) {
  start({"zelt"});
  newSimulationFromMenu({5, 4, 2, 100.0, 100.0, 20.0});
  // With LPF off and HUF not turned on, the item falls to BCF.
  mfSimulation()->usesLpf = false;
  QString title;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    click(dialog, 39);
    click(dialog, 1);
  });
  runFlowPackage("BCF Package...");
  EXPECT_EQ(title, "MODFLOW Block Centered Flow Package");
  EXPECT_EQ(mfBcfRecord()->layers[0].layerType, 2);
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 2);
}

TEST_F(ModflowFlowPackageProgramTest, HufWarnsWithoutDataAndOkKeepsTheDeletedUnit) {
  start({"zelt"});
  newSimulationFromMenu({5, 4, 2, 100.0, 100.0, 20.0});
  mfSimulation()->usesLpf = false;
  mfSimulation()->usesHuf = true;
  QString warning;
  // If something other than a message box came up, warning stays empty and the check below fails;
  // done(0) closes the dialog either way, so the wait can end.
  whenModal([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (box) warning = box->text();
    static_cast<QDialog*>(dialog)->done(0);
  });
  runFlowPackage("HUF Package...");
  EXPECT_EQ(warning, "HUF is not initialized");

  // With HUF data in place the same command opens the package dialog instead of the warning.
  mfhufrec* huf = mfNewHUFData(2);
  huf->units.resize(2);
  huf->units[0].name = "upper", huf->units[1].name = "lower";
  QString dialogTitle;
  whenModal([&](QWidget* dialog) {
    dialogTitle = dialog->windowTitle();
    // The row must be selected before button 17 deletes it: "upper" goes and "lower" moves to
    // index 0.
    qobject_cast<QListWidget*>(control(dialog, 1041))->setCurrentRow(0);
    click(dialog, 17);
    click(dialog, 1);
  });
  runFlowPackage("HUF Package...");
  EXPECT_EQ(dialogTitle, "HUF Package");
  // Stops the test if the count is wrong, so that units[0] below is there to read.
  ASSERT_EQ(mfGetHUFData()->units.size(), 1u);
  EXPECT_EQ(mfGetHUFData()->units[0].name, "lower");
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 2);
  // Cleared by hand so that the change made here does not outlast the test.
  mfHufChanged() = false;
}

// The unit list as the dialog opens, a unit added there, and its top edited in the sheet that
// "Top..." opens: OK keeps both.
TEST_F(ModflowFlowPackageProgramTest, HufListsItsUnitsAndKeepsANewUnitsTop) {
  start({"zelt"});
  newSimulationFromMenu({5, 4, 2, 100.0, 100.0, 20.0});
  mfSimulation()->usesLpf = false;
  mfSimulation()->usesHuf = true;
  mfhufrec* huf = mfNewHUFData(2);
  huf->units.resize(1);
  huf->units[0].name = "upper";
  huf->units[0].number = 1;
  QStringList listed;
  QString sheetTitle;
  whenModal([&](QWidget* dialog) {
    auto* list = qobject_cast<QListWidget*>(control(dialog, 1041));
    // Read before button 124 adds a unit, so the list holds just the one set up above.
    for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
    click(dialog, 124);
    whenModal([&](QWidget* sheet) {
      sheetTitle = sheet->windowTitle();
      auto* grid = dynamic_cast<CSpreadSheetZELT*>(control(sheet, 1783));
      ASSERT_NE(grid, nullptr);
      typeIntoSheet(grid, 1, 1, "42.5");
      click(sheet, 1);
    });
    // No row is selected after the unit is added, yet the 42.5 ends up in the second unit: the
    // sheet works on the new one.
    click(dialog, 53);
    click(dialog, 1);
  });
  runFlowPackage("HUF Package...");
  EXPECT_EQ(listed, QStringList{"upper"});
  EXPECT_EQ(sheetTitle, "Edit Top");
  ASSERT_EQ(mfGetHUFData()->units.size(), 2u);
  const mfhufunitrec& added = mfGetHUFData()->units[1];
  // The new unit is named after its place in the list, the second.
  EXPECT_EQ(added.name, "unit_2");
  EXPECT_EQ(added.arrays[kHufTop].at(0, 0), 42.5);
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 2);
  mfHufChanged() = false;
}

}  // namespace
