// The WASH123D menu in the running program: New Simulation enables the commands it has, File > Save
// writes the simulation's input files beside the project, Material Properties opens the materials
// editor on its WASH123D page, Delete Simulation disables the menu again.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMenuBar>
#include <QTabWidget>
#include <filesystem>

#include "RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "models/wash123d/WashMenu.h"
#include "models/wash123d/WashSimulation.h"
#include "platform/process/FakeProgram.h"
#include "support/ModalDialogs.h"
#include "wingui/events/EventWait.h"

namespace {

constexpr int kFileSave = 37450;

class WashProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
    setProjectModifiedFlags(PM_ALL, 0);
    wsSimulation.reset();
    RunningProgramFixture::TearDown();
  }
  // The WASH123D menu's item, brought up to date as opening the menu does, once the program takes
  // commands.
  QAction* washItem(int id) {
    tnSetCurrentModule(MODULE_3DMESH);
    QAction* item = nullptr;
    processUntil([&] {
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "WASH123D") {
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0;
    });
    return item;
  }
  // The commands that reach a handler follow the simulation; Chemicals and Time Control wait for
  // 3D transport and a transient run, the others for their dialogs.
  void expectEnabling(bool simulation) {
    for (int id : wsMenuCommands()) {
      QAction* item = washItem(id);
      ASSERT_TRUE(item) << id;
      const bool handled = id == WS_CMD_DELETE_SIMULATION || id == WS_CMD_CHECK_SIMULATION ||
                           id == WS_CMD_MATERIAL_PROPERTIES || id == WS_CMD_RUN || id == WS_CMD_READ_SOLUTION;
      EXPECT_EQ(item->isEnabled(), id == WS_CMD_NEW_SIMULATION || (simulation && handled)) << id;
    }
  }
};

TEST_F(WashProgramTest, TheMenuMakesSavesEditsAndDeletesTheSimulation) {
  start({"zelt", "-dm", "3dmesh"});
  ASSERT_NO_FATAL_FAILURE(expectEnabling(false));
  washItem(WS_CMD_NEW_SIMULATION)->trigger();
  ASSERT_TRUE(processUntil([] { return wsSimulationExists(); }));
  ASSERT_NO_FATAL_FAILURE(expectEnabling(true));

  FakeProgramFolder dir;
  daSetProjectName(dir.folder(), "site");
  whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  triggerWhenAccepted(kFileSave);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  const std::filesystem::path model = std::filesystem::path(dir.folder()) / "site_WASH123D";
  for (const char* extension : {".wss", ".glb", ".3dm", ".3bc"})
    EXPECT_TRUE(std::filesystem::exists(model / (std::string("site") + extension))) << extension;
  EXPECT_EQ(wsSimulation->name, (model / "site").string());

  static QString page;
  page.clear();
  whenModal([](QWidget* editor) {
    if (auto* tabs = editor->findChild<QTabWidget*>()) page = tabs->tabText(tabs->currentIndex());
    static_cast<QDialog*>(editor)->reject();
  });
  washItem(WS_CMD_MATERIAL_PROPERTIES)->trigger();
  ASSERT_TRUE(processUntil([] { return !page.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(page, "WASH 3D Flow");

  washItem(WS_CMD_DELETE_SIMULATION)->trigger();
  ASSERT_TRUE(processUntil([] { return !wsSimulation; }));
  ASSERT_NO_FATAL_FAILURE(expectEnabling(false));
}

}  // namespace
