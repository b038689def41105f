// MT3D > Check Simulation... in the running program: Run Check lists the transport check's report,
// one warning standing for a layer whose active cells all have zero porosity. The program also
// offers the species and parameter imports from a super file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>

#include "ModflowProgramFixture.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/checker/ui/CDlgModelChecker.h"
#include "models/mt3d/SuperFileListImport.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/simulation/TransportLifecycle.h"

namespace {

constexpr int kCheckSimulation = 37557, kRunCheck = 1798, kMt3dCheckerProgramLines = 3;

class Mt3dCheckerProgramTest : public ModflowProgramFixture {
 protected:
  void TearDown() override {
    if (CDlgModelChecker* window = mcCurrentModelChecker()) window->close();
    processUntil([] { return !mcCurrentModelChecker(); });
    mtDeleteSimulation();
    ModflowProgramFixture::TearDown();
  }
  // The MT3D menu's item, brought up to date as opening the menu does, once it is enabled.
  QAction* enabledMt3dItem(int id) {
    tnSetCurrentModule(MODULE_3DGRID);
    QAction* item = nullptr;
    processUntil([&] {
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "MT3D") {
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && item->isEnabled() && commandsAccepted();
    });
    return item && item->isEnabled() ? item : nullptr;
  }
};

TEST_F(Mt3dCheckerProgramTest, RunCheckListsTheBasicTransportSectionWithTheZeroPorosityLayer) {
  start({"zelt", "-dm", "3dgrid"});
  EXPECT_TRUE(mtHasSpeciesSuperFileReader() && mtHasParameterSuperFileReader())
      << "Define Species and Define Parameters enable Import...";
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({4, 2, 2, 40.0, 20.0, 20.0}));
  mtNewSimulation();
  ASSERT_TRUE(mtSimulation().exists);
  for (gridcellrec* cell : ge3DGrid().cells) {
    mtcellrec& t = *mtCellRecord(cell);
    t.prsity = cell->k() == 2 ? 0.0 : 0.3;
    t.htop = t.dz = 10.0;
  }
  QAction* item = enabledMt3dItem(kCheckSimulation);
  ASSERT_NE(item, nullptr);
  item->trigger();
  ASSERT_TRUE(processUntil([] { return mcCurrentModelChecker() && mcCurrentModelChecker()->isVisible(); }));
  CDlgModelChecker* window = mcCurrentModelChecker();
  EXPECT_EQ(window->Model(), 4);
  qobject_cast<QAbstractButton*>(kitDialogItem(window, kRunCheck))->click();
  auto* lines = qobject_cast<QListWidget*>(kitDialogItem(window, kMt3dCheckerProgramLines));
  ASSERT_NE(lines, nullptr);
  ASSERT_GE(lines->count(), 2);
  EXPECT_EQ(lines->item(0)->text(), "BASIC TRANSPORT PACKAGE:");
  EXPECT_EQ(lines->item(1)->text(), " Warning:  Porosity values are all zero in layer #2.");
}

}  // namespace
