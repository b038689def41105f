// File > Open of a UTCHEM super file in the running program: the run's grid is built, the ortho view
// switched on, the UTCHEM menu enabled and the solution listed beside the run shown in its folder.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>

#include "ModflowProgramFixture.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemInputFiles.h"
#include "models/utchem/UtchemMenu.h"
#include "models/utchem/UtchemSimulation.h"
#include "platform/process/FakeProgram.h"

namespace {

// A command id, handed to triggerWhenAccepted in the way a choice from the menu would send it.
constexpr int kFileOpen = 37447;

class UtchemImportProgramTest : public ModflowProgramFixture {
 protected:
  // The simulation is reached through global functions, so it would outlive a test that stopped at
  // a failed ASSERT. It is deleted before the base fixture takes the program down.
  void TearDown() override {
    chDeleteSimulation();
    ModflowProgramFixture::TearDown();
  }
};

TEST_F(UtchemImportProgramTest, FileOpenOfASuperFileBuildsTheGridAndShowsTheSolution) {
  FakeProgramFolder dir;
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 1, 30.0, 20.0, 10.0}));
  // The super file is written by the program itself from a simulation on a 3 x 2 x 1 grid, so the
  // import reads the format the program really produces. The simulation must still exist when
  // chWriteSimulation runs.
  ASSERT_TRUE(chNewSimulation(true));
  chSetSuperFilePath(dir.folder() + "run.uts");
  ASSERT_TRUE(chWriteSimulation());
  dir.file("run.dss", "DATA conc.dat\n");
  // ND and NC are both 6, one for each of the 3 * 2 * 1 cells, followed by six values for the
  // single time step. A different test grid needs a different count here.
  dir.file("conc.dat",
           "DATASET\nOBJTYPE \"grid3d\"\nBEGSCL\nND 6\nNC 6\nNAME \"conc\"\nTS 0 0.0\n1\n2\n3\n4\n5\n6\nENDDS\n");
  // Simulation, grid and ortho mode are all reset, so that whatever the checks find after File >
  // Open can have come from the files alone.
  chDeleteSimulation();
  daDelete3DGridData(0);
  orSetOrthoMode(0);
  ASSERT_FALSE(ge3DGrid().exists());

  // Static, so that the captureless lambda below can read it when the dialog comes up.
  static std::string superFile;
  superFile = dir.folder() + "run.uts";
  ASSERT_TRUE(processUntil([this] { return commandsAccepted(); }));
  whenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(superFile));
    // QFileDialog declares accept() as protected, while it is public in QDialog; the cast to the
    // base makes the call possible and still reaches the override.
    static_cast<QDialog*>(dialog)->accept();
  });
  triggerWhenAccepted(kFileOpen);
  std::vector<ETreeItem*> folders;
  // The condition is polled, so the list is emptied before each search. Waiting for the modal
  // widget to go as well keeps the checks from running while the dialog is still closing.
  ASSERT_TRUE(processUntil([&folders] {
    folders.clear();
    ptFindItemsOfKind(ptGetModuleRoot(MK_GRID3D), TI_SOLUTION, folders);
    return chSimulationExists() && !folders.empty() && !QApplication::activeModalWidget();
  }));
  EXPECT_EQ(chGetGridCounts().cells(), 6);
  EXPECT_EQ(orGetOrthoMode(), 1);
  EXPECT_EQ(folders[0]->GetName(), "run (UTCHEM)");
  EXPECT_EQ(chGetSuperFilePath(), superFile);
  tnSetCurrentModule(MODULE_3DGRID);
  QAction* general = nullptr;
  // An item's enabled state is refreshed when its menu is updated, so each poll updates the UTCHEM
  // menu before looking at General Options.
  ASSERT_TRUE(processUntil([&] {
    for (QAction* menu : app->frame()->menuBar()->actions())
      if (menu->menu() && menu->text().remove('&') == "UTCHEM") {
        app->frame()->actions().updateMenu(menu->menu());
        general = findMenuItem(menu->menu(), CH_CMD_GENERAL_OPTIONS);
      }
    return general && general->isEnabled();
  }));
}

}  // namespace
