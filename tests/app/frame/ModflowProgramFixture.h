#pragma once
// The running program with a 3D grid and a MODFLOW simulation, made the way the tests of the MODFLOW
// menu need them; TearDown clears what they leave so the next test starts without a simulation.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenuBar>

#include "RunningProgramFixture.h"
#include "app/frame/ui/CommandActions.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"
#include "wingui/events/EventWait.h"

// The ids of the MODFLOW menu's commands that several program tests run.
namespace modflowmenu {
inline constexpr int kWellPackage = 37647, kOutputControl = 37487, kSourcesSinks = 37490;
}

// The cell counts and lengths of a test grid.
struct TestGridSize {
  int cellsX, cellsY, cellsZ;
  double lengthX, lengthY, lengthZ;
};

inline void buildTestGrid(const TestGridSize& size) {
  gridcreaterec p;
  p.numCellsX = size.cellsX, p.numCellsY = size.cellsY, p.numCellsZ = size.cellsZ;
  p.lengthX = size.lengthX, p.lengthY = size.lengthY, p.lengthZ = size.lengthZ;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
}

class ModflowProgramFixture : public RunningProgramFixture {
 protected:
  static constexpr int kNewSimulation = 37485;

  void TearDown() override {
    processUntil([] { return commandsAccepted(); });
    seClearSelectedGridCells(false);
    // Deleting the simulation and closing the program go as on an unmodified project.
    setProjectModifiedFlags(PM_ALL, 0);
    mfDeleteSimulation(true);
    mfModelData().reset();
    mfSetServices({});
    daDelete3DGridData(0);
    RunningProgramFixture::TearDown();
  }
  static bool commandsAccepted() { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }
  // The item of the 3D Grid module's MODFLOW menu (or one of its submenus), brought up to date as
  // opening the menu does, once it is enabled and the program takes commands; null when it never is.
  QAction* enabledModflowItem(int id) {
    tnSetCurrentModule(MODULE_3DGRID);
    QAction* item = nullptr;
    processUntil([&] {
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "MODFLOW") {
          app->frame()->actions().updateMenu(menu->menu());
          for (QAction* sub : menu->menu()->actions())
            if (sub->menu()) app->frame()->actions().updateMenu(sub->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && item->isEnabled() && commandsAccepted();
    });
    return item && item->isEnabled() ? item : nullptr;
  }
  // A grid of the size and MODFLOW > New Simulation on it, its options answered with OK; the
  // simulation is left unmodified.
  void newSimulationFromMenu(const TestGridSize& size) {
    ASSERT_NO_FATAL_FAILURE(buildTestGrid(size));
    ASSERT_NO_FATAL_FAILURE(newSimulationOnTheGridFromMenu());
  }
  // MODFLOW > New Simulation on the grid there is, its options answered with OK.
  void newSimulationOnTheGridFromMenu() {
    QAction* item = enabledModflowItem(kNewSimulation);
    ASSERT_TRUE(item);
    whenModal([](QWidget* dialog) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 1))->click(); });
    item->trigger();
    ASSERT_TRUE(processUntil([] { return mfSimulation() != nullptr && commandsAccepted(); }));
    setProjectModifiedFlags(PM_MODFLOW, 0);
  }
};

// The program started in the 3D Grid module on a 3 x 3 x 1 grid with an unmodified simulation made
// without the menu; TearDown also restores the saved MODFLOW settings the dialogs may have changed.
class ModflowSettingsProgramFixture : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt", "-dm", "3dgrid"});
    ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 3, 1, 30.0, 30.0, 10.0}));
    ASSERT_TRUE(mfNewSimulation());
    setProjectModifiedFlags(PM_ALL, 0);
  }
  void TearDown() override {
    mfDeleteSimulation(false);
    daDelete3DGridData(0);
    mfLoadModflowSettings(2);
    RunningProgramFixture::TearDown();
  }
};
