// "Sources/Sinks..." of the MODFLOW menu in the running program: two selected cells, New on the
// well page, OK, and the wells are in the store.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenuBar>
#include <QPushButton>

#include "RunningProgramFixture.h"
#include "app/frame/ui/CommandActions.h"
#include "core/shell/CurrentModule.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/packages/ui/CDlgMFSourceSinks.h"
#include "models/modflow/packages/ui/CDlgMFSourceSinksTab.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"
#include "wingui/events/EventWait.h"

namespace {

constexpr int kNewSimulation = 37485, kSourcesSinks = 37490;

class ModflowSourcesSinksProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    seClearSelectedGridCells(false);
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
};

TEST_F(ModflowSourcesSinksProgramTest, NewWellsOnTheSelectedCellsReachTheStoreOnOk) {
  start({"zelt"});
  newSimulationFromMenu();
  seSelectGridCells({ge3DGrid().cells[0], ge3DGrid().cells[6]}, false);
  QAction* item = enabledModflowItem(kSourcesSinks);
  ASSERT_TRUE(item);
  whenModal([](QWidget* w) {
    auto* sheet = dynamic_cast<CDlgMFSourceSinks*>(w);
    ASSERT_NE(sheet, nullptr);
    for (QPushButton* b : sheet->Page(0)->findChildren<QPushButton*>())
      if (b->text() == "New") b->click();
    for (QPushButton* b : w->findChildren<QPushButton*>())
      if (b->text() == "OK") b->click();
  });
  item->trigger();
  ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget() && commandsAccepted(); }));
  std::vector<int> ids;
  ASSERT_TRUE(mfModelData()->GetBcCellIds(3, &ids));
  EXPECT_EQ(ids, (std::vector<int>{1, 7}));
  std::vector<std::string> names;
  mfModelData()->GetBcNames(3, &names);
  EXPECT_EQ(names, (std::vector<std::string>{"w0", "w1"}));
}

}  // namespace
