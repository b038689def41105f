// MODFLOW > New Simulation... and Delete Simulation from the running program's menu bar.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenuBar>
#include <QMessageBox>

#include "RunningProgramFixture.h"
#include "uikit/ui/KitControl.h"
#include "app/frame/ui/CommandActions.h"
#include "core/shell/CurrentModule.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "wingui/events/EventWait.h"

namespace {

constexpr int kNewSimulation = 37485, kDeleteSimulation = 37477;

class ModflowSimulationProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
    mfSetServices({});
    daDelete3DGridData(0);
    RunningProgramFixture::TearDown();
  }
  // The item of the MODFLOW menu of the 3D Grid module's menu bar, brought up to date as opening
  // the menu does, once it is enabled and the program takes commands; null when it never is.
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
      return item && item->isEnabled() && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0;
    });
    return item && item->isEnabled() ? item : nullptr;
  }
  // Answers the next message box with its standard button, keeping its text.
  static void answerNext(QMessageBox::StandardButton button, QString* text) {
    whenModal([button, text](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      if (!box) {
        dialog->close();
        return;
      }
      *text = box->text();
      for (QAbstractButton* b : box->buttons())
        if (box->standardButton(b) == button) b->click();
    });
  }
  static bool commandsAccepted() { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }
  static void build10x10x3() {
    gridcreaterec p;
    p.numCellsX = 10, p.numCellsY = 10, p.numCellsZ = 3;
    p.lengthX = p.lengthY = 100.0, p.lengthZ = 30.0;
    p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }
};

TEST_F(ModflowSimulationProgramTest, NewSimulationEnablesDeleteWhichAsksToSaveFirst) {
  start({"zelt"});
  build10x10x3();

  QAction* item = enabledModflowItem(kNewSimulation);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->text(), "New Simulation...");
  QString options;
  whenModal([&options](QWidget* dialog) {
    options = dialog->windowTitle();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 1))->click();
  });
  item->trigger();
  ASSERT_TRUE(processUntil([] { return mfSimulation() != nullptr && commandsAccepted(); }));
  EXPECT_EQ(options, "MODFLOW Global/Basic Package");
  ASSERT_TRUE(mfPackages().basic);
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 2);

  QString asked;
  item = enabledModflowItem(kDeleteSimulation);
  ASSERT_TRUE(item);
  answerNext(QMessageBox::Cancel, &asked);
  item->trigger();
  ASSERT_TRUE(processUntil([&] { return !asked.isEmpty() && commandsAccepted(); }));
  EXPECT_EQ(asked, "Do you want to save your changes?");
  EXPECT_TRUE(mfSimulation());
  EXPECT_TRUE(mfPackages().basic);

  asked.clear();
  item = enabledModflowItem(kDeleteSimulation);
  ASSERT_TRUE(item);
  answerNext(QMessageBox::No, &asked);
  item->trigger();
  ASSERT_TRUE(processUntil([] { return mfSimulation() == nullptr && commandsAccepted(); }));
  EXPECT_EQ(asked, "Do you want to save your changes?");
  EXPECT_FALSE(mfPackages().basic);
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 0);
}

TEST_F(ModflowSimulationProgramTest, CancelledOptionsAfterNewLeaveNoSimulation) {
  bool asked = false;
  start({"zelt"});
  build10x10x3();
  QAction* item = enabledModflowItem(kNewSimulation);
  ASSERT_TRUE(item);
  whenModal([&asked](QWidget* dialog) {
    asked = true;
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2))->click();
  });
  item->trigger();
  ASSERT_TRUE(processUntil([&] { return asked && commandsAccepted(); }));
  EXPECT_FALSE(mfSimulation());
  EXPECT_FALSE(mfPackages().basic || mfPackages().river);
}

}  // namespace
