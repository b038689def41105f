// The MODFLOW menu's flow-package command in the running program: its text follows the simulation's
// flow package and it opens that package's dialog at layer 1.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>

#include "RunningProgramFixture.h"
#include "app/frame/ui/CommandActions.h"
#include "core/shell/CurrentModule.h"
#include "base/text/FormatReal.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "support/SheetTyping.h"
#include "uikit/ui/KitControl.h"
#include "wingui/events/EventWait.h"

namespace {

constexpr int kNewSimulation = 37485, kFlowPackage = 37483;

class ModflowFlowPackageProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    processUntil([] { return commandsAccepted(); });
    // Deleting the simulation and closing the program go as on an unmodified project.
    setProjectModifiedFlags(PM_ALL, 0);
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
    RunningProgramFixture::TearDown();
  }
  // The item of the 3D Grid module's MODFLOW menu, brought up to date as opening the menu does, once
  // it is enabled and the program takes commands.
  QAction* enabledModflowItem(int id) {
    tnSetCurrentModule(MODULE_3DGRID);
    QAction* item = nullptr;
    processUntil([&] {
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "MODFLOW") {
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && item->isEnabled() && commandsAccepted();
    });
    return item && item->isEnabled() ? item : nullptr;
  }
  static bool commandsAccepted() { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }
  void newSimulationFromMenu() {
    gridcreaterec p;
    p.numCellsX = 5, p.numCellsY = 4, p.numCellsZ = 2;
    p.lengthX = p.lengthY = 100.0, p.lengthZ = 20.0;
    p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    QAction* item = enabledModflowItem(kNewSimulation);
    ASSERT_TRUE(item);
    whenModal([](QWidget* dialog) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 1))->click(); });  // the new simulation's options
    item->trigger();
    ASSERT_TRUE(processUntil([] { return mfSimulation() != nullptr && commandsAccepted(); }));
    setProjectModifiedFlags(PM_MODFLOW, 0);
  }
  // Triggers the flow-package item, which must read text, and waits until the program is free again.
  void runFlowPackage(const QString& text) {
    QAction* item = enabledModflowItem(kFlowPackage);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), text);
    item->trigger();
    ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget() && commandsAccepted(); }));
  }
  static QWidget* control(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }
  static void click(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(control(dialog, id))->click(); }
};

TEST_F(ModflowFlowPackageProgramTest, LpfOpensAtLayerOneWithHarmonicMeanAndCancelChangesNothing) {
  start({"zelt"});
  newSimulationFromMenu();
  const mfbcfrec before = *mfBcfRecord();
  QString title, layer, interblock;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    layer = qobject_cast<QLineEdit*>(control(dialog, 1853))->text();
    interblock = qobject_cast<QComboBox*>(control(dialog, 46))->currentText();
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
  newSimulationFromMenu();
  setProjectModifiedFlags(PM_ALL, 0);
  mfrealarray3d before;
  std::vector<double> constants;
  mfGetPackageArray3D(kArrayVerticalAnisotropy, before, constants, -1, 0);
  QString sheetTitle, buttonText;
  whenModal([&](QWidget* dialog) {
    click(dialog, 1028);
    buttonText = qobject_cast<QAbstractButton*>(control(dialog, 54))->text();
    whenModal([&](QWidget* sheet) {
      sheetTitle = sheet->windowTitle();
      auto* grid = dynamic_cast<CSpreadSheetZELT*>(control(sheet, 1783));
      ASSERT_NE(grid, nullptr);
      typeIntoSheet(grid, 1, 1, "7.25");
      typeIntoSheet(grid, 2, 1, "abc");
      EXPECT_EQ(grid->GetItemText(2, 1), ouFormatReal(before[0][0][1], -1, 15, 0));
      click(sheet, 1);
    });
    click(dialog, 54);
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
  newSimulationFromMenu();
  whenModal([&](QWidget* dialog) {
    qobject_cast<QComboBox*>(control(dialog, 46))->setCurrentIndex(2);
    click(dialog, 1);
  });
  runFlowPackage("LPF Package...");
  EXPECT_EQ(mfBcfRecord()->layers[0].averaging, 2);
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 2);
}

TEST_F(ModflowFlowPackageProgramTest, BcfOpensItsOwnDialogAndOkMarksTheModelModified) {
  start({"zelt"});
  newSimulationFromMenu();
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
  newSimulationFromMenu();
  mfSimulation()->usesLpf = false;
  mfSimulation()->usesHuf = true;
  QString warning;
  whenModal([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (box) warning = box->text();
    static_cast<QDialog*>(dialog)->done(0);
  });
  runFlowPackage("HUF Package...");
  EXPECT_EQ(warning, "HUF is not initialized");

  mfhufrec* huf = mfNewHUFData(2);
  huf->units.resize(2);
  huf->units[0].name = "upper", huf->units[1].name = "lower";
  QString dialogTitle;
  whenModal([&](QWidget* dialog) {
    dialogTitle = dialog->windowTitle();
    qobject_cast<QListWidget*>(control(dialog, 1041))->setCurrentRow(0);
    click(dialog, 17);
    click(dialog, 1);
  });
  runFlowPackage("HUF Package...");
  EXPECT_EQ(dialogTitle, "HUF Package");
  ASSERT_EQ(mfGetHUFData()->units.size(), 1u);
  EXPECT_EQ(mfGetHUFData()->units[0].name, "lower");
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 2);
  mfHufChanged() = false;
}

}  // namespace
